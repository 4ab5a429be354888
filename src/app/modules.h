#pragma once

namespace orlo {

/// Makes every component of the game known to scene files.
void RegisterModules();

}  // namespace orlo
