#pragma once

namespace orlo {

/// Makes the components of the toys room known to scene files.
void RegisterToysRoom();

}  // namespace orlo
