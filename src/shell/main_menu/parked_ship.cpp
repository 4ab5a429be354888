/*
 * Lets one passenger at a time out of the parked ship. A touch opens the cabin and creates a
 * random passenger, who later calls back to have it closed; the end of the closing animation makes
 * the ship touchable again. A passenger that never calls back would leave the ship locked.
 */
#include "shell/main_menu/parked_ship.h"

#include <utility>

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "levels/common/scene_root.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr char kOpen[] = "Ship_Cabine_Open";
constexpr char kClose[] = "Ship_Cabine_Close";

}  // namespace

void MainMenu_Ship::Describe(TypeBuilder<MainMenu_Ship>& type) {
  type.Base<GamesTouchableObject>()
      .Field("shipAnimation", &MainMenu_Ship::shipAnimation)
      .Field("list_ShipObjectPrefab", &MainMenu_Ship::list_ShipObjectPrefab);
}

void MainMenu_Ship::OnStart() {
  shipAnimation->completed.Add(this, &MainMenu_Ship::OnAnimationComplete);
  SpriteTexturesController::ChangeSkeletonTexture(shipAnimation);
}

void MainMenu_Ship::OnTouchDown(WatchTouchableObjects&) {
  if (std::exchange(isPlayAnim, true)) return;
  shipAnimation->Play(0, kOpen);
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Menu_Ship_Open);
  AddObjects().PlayAnimation();
}

MainMenu_ShipObject& MainMenu_Ship::AddObjects() {
  auto& passenger = Instantiate(*Random::Pick(list_ShipObjectPrefab), node().Parent());
  passenger.SetPosition(node());
  // Set before the caller starts the passenger's animation, which can lead to this callback.
  passenger.OnMainMenuBearCloseCabine = {this, &MainMenu_Ship::OnMainMenuBearCloseCabine};
  GamesMainTouchableController::SceneTouches().AddWatchObject(passenger);
  return passenger;
}

void MainMenu_Ship::OnMainMenuBearCloseCabine() {
  shipAnimation->Play(0, kClose);
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Menu_Ship_Close);
}

void MainMenu_Ship::OnAnimationComplete(const Playback& entry) {
  // The opening animation also ends up here, but must not unlock the ship while the passenger is
  // out.
  if (entry.Name() == kClose) isPlayAnim = false;
}

}  // namespace orlo
