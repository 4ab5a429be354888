#pragma once

namespace orlo {

/// Makes the components of the shell known to scene files.
void RegisterShell();

}  // namespace orlo
