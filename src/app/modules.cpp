#include "app/modules.h"

#include "devscenes/module.h"
#include "framework/module.h"
#include "levels/common/module.h"
#include "media/module.h"
#include "shell/module.h"
#include "toysroom/module.h"

// `RegisterLevels`, made by the build from the folders in src/levels.
#include "app/levels.inc"

namespace orlo {

void RegisterModules() {
  RegisterFramework();
  RegisterMedia();
  RegisterLevelsCommon();
  RegisterShell();
  RegisterLevels();
  RegisterToysRoom();
  RegisterDevScenes();
}

}  // namespace orlo
