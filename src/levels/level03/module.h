#pragma once

namespace orlo {

/// Level 3: flying through the garbage.
void RegisterLevel03();

}  // namespace orlo
