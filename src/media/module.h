#pragma once

namespace orlo {

/// Makes the components of the media services known to scene files.
void RegisterMedia();

}  // namespace orlo
