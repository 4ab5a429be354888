#pragma once

namespace orlo {

/// Makes the components of level 4, the planet picture puzzle, known to scene files.
void RegisterLevel04();

}  // namespace orlo
