#pragma once

namespace orlo {

/// Makes the components of the level framework known to scene files.
void RegisterLevelsCommon();

}  // namespace orlo
