#include "media/module.h"

namespace orlo {

void RegisterMedia() {}

}  // namespace orlo
