#pragma once

namespace orlo {

/// Makes the engine's own components known to scene files.
void RegisterEngineTypes();

}  // namespace orlo
