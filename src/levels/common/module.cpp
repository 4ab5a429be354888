#include "levels/common/module.h"

namespace orlo {

void RegisterLevelsCommon() {}

}  // namespace orlo
