#pragma once

namespace orlo {

/// Makes the components of level 2 known to scene files, and its atlases to the loading screen.
void RegisterLevel02();

}  // namespace orlo
