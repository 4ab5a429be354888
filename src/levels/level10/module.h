#pragma once

namespace orlo {

/// Makes the components of level 10 known to scene files.
void RegisterLevel10();

}  // namespace orlo
