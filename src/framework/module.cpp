#include "framework/module.h"

namespace orlo {

void RegisterFramework() {}

}  // namespace orlo
