#include "app/modules.h"

#include "framework/module.h"
#include "levels/common/module.h"
#include "levels/level01/module.h"
#include "levels/level02/module.h"
#include "levels/level03/module.h"
#include "levels/level04/module.h"
#include "media/module.h"
#include "shell/module.h"

namespace orlo {

void RegisterModules() {
  RegisterFramework();
  RegisterMedia();
  RegisterLevelsCommon();
  RegisterShell();
  RegisterLevel01();
  RegisterLevel02();
  RegisterLevel03();
  RegisterLevel04();
}

}  // namespace orlo
