#pragma once

namespace orlo {

/// Level 7, the asteroid sums: drag each numbered drone onto the asteroid whose sum it shows.
void RegisterLevel07();

}  // namespace orlo
