#pragma once

namespace orlo {

/// Makes the components of level 5 known to scene files.
void RegisterLevel05();

}  // namespace orlo
