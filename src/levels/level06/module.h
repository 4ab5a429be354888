#pragma once

namespace orlo {

/// Makes the components of level 6 known to scene files.
void RegisterLevel06();

}  // namespace orlo
