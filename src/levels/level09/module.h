#pragma once

namespace orlo {

/// Makes the components of level 9 known to scene files.
void RegisterLevel09();

}  // namespace orlo
