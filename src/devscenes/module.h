#pragma once

namespace orlo {

/// Makes the components of the developers' own scenes known to scene files. No scene of the
/// game uses them.
void RegisterDevScenes();

}  // namespace orlo
