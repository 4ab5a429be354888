#pragma once

namespace orlo {

/// Level 1, the night farm: count the stars, then load them into the cart.
void RegisterLevel01();

}  // namespace orlo
