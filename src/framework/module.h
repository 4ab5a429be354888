#pragma once

namespace orlo {

/// Makes the components of the framework known to scene files.
void RegisterFramework();

}  // namespace orlo
