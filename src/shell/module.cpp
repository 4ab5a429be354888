#include "shell/module.h"

namespace orlo {

void RegisterShell() {}

}  // namespace orlo
