#pragma once

namespace orlo {

/// Makes the components of level 8 known to scene files.
void RegisterLevel08();

}  // namespace orlo
