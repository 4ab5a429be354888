/*
 * Runs a station's visit as a chain of callbacks. Show places the station beyond the view, and the
 * front layer drifts it in; AddShip then docks the ship, has the cargo thrown out, plays the
 * closing animation and reports to the level. After that the ship leaves while the station sinks
 * and returns to its pool. Each step starts the next, so AddShip must come after Show and needs a
 * ship that outlives the visit.
 */
#include "levels/level03/station.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level03/general.h"
#include "levels/level03/ship.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr float kDepth = -6;
/// Its foot is this far below the view, so that no gap can show.
constexpr float kFootOverlap = 2;
/// From the docking point.
constexpr Vec3 kHatch(10, -35, -0.5f);

constexpr float kManoeuvreSpeed = 100;
constexpr float kFlyOutSpeed = 200;
constexpr float kFlyOutBeyondEdge = 250;
constexpr float kCompleteSeconds = 1.5f;
constexpr float kSinkSeconds = 1;

}  // namespace

void Level_03_Station::Describe(TypeBuilder<Level_03_Station>& type) {
  type.Base<ObjectPoolItemList>()
      .Field("skeletonAnimation", &Level_03_Station::skeletonAnimation)
      .Field("script_StationAsteroidController",
             &Level_03_Station::script_StationAsteroidController)
      .Field("pointShipGO", &Level_03_Station::pointShipGO)
      .Field("selfPolygonCollider2D", &Level_03_Station::selfPolygonCollider2D)
      .Field("script_objectSizeGetter", &Level_03_Station::script_objectSizeGetter);
}

void Level_03_Station::OnStart() {
  SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation);
  script_StationAsteroidController->OnStationAsteroidControllerComplete = {
      this, &Level_03_Station::OnStationAsteroidControllerComplete};
}

void Level_03_Station::Show() {
  skeletonAnimation->Play(0, "Wait", {.loop = true});
  SpriteTexturesController::ChangeTexturesAllChild(node());

  const Vec2 view = UsefulFeatures::CameraSize();
  const Vec2 size = script_objectSizeGetter->ObjectRect().Size();
  // For a view of 1920 by 1080 and a station of 600 by 400 the centre is (1260, -342): the left
  // edge touches the view's right edge at 960, and the foot lies at -542. The offset is then taken
  // off because the node need not be at the picture's centre.
  const Vec2 center((view.x + size.x) / 2, (size.y - view.y) / 2 - kFootOverlap);
  node().SetPosition({center - script_objectSizeGetter->Offset(), kDepth});
}

void Level_03_Station::AddShip(Level_03_Ship& visitor, std::vector<Level_03_GarbageStruct> cargo) {
  ship = visitor;
  list_GarbageStruct = std::move(cargo);
  MoveToStation();
}

void Level_03_Station::MoveToStation() {
  Tween::MoveTo(ship->node(), Axes::XY(pointShipGO->Position()))
      .Speed(kManoeuvreSpeed)
      .Ease(Ease::InOutSine)
      .OnComplete(this, &Level_03_Station::OnMoveToStationComplete);
}

void Level_03_Station::OnMoveToStationComplete() {
  // The flame stays out until a new speed factor reaches it, normally when the flight picks up
  // again.
  ship->SetShipSpeed(Level_03_ShipFire::kOff);
  PlayAnimation();
}

void Level_03_Station::PlayAnimation() {
  // Must come before StartLoading: an empty cargo completes inside that call, and this loop would
  // then replace the "Complete" animation.
  skeletonAnimation->Play(0, "Loading", {.loop = true});
  script_StationAsteroidController->StartLoading(list_GarbageStruct,
                                                 pointShipGO->Position() + kHatch);
}

void Level_03_Station::OnStationAsteroidControllerComplete() {
  skeletonAnimation->Play(0, "Complete");
  CallAfter("OnPlayAnimationComplete", kCompleteSeconds,
            &Level_03_Station::OnPlayAnimationComplete);
}

void Level_03_Station::OnPlayAnimationComplete() {
  // The level is told first, so LeaveStation reads the round count as it stands after the level's
  // handler.
  Level_03_General::Instance().OnStationActionComplete();
  LeaveStation();
}

void Level_03_Station::LeaveStation() {
  Hide();
  if (GamesDifficultyAnalysis::GetRoundPlayCount() ==
      Level_03_General::Instance().ROUND_PLAY_COUNT) {
    // Only x is given, so the ship leaves at its docking height. In a view 1920 wide it heads for
    // 1210.
    Tween::MoveTo(ship->node(), {.x = UsefulFeatures::CameraSize().x / 2 + kFlyOutBeyondEdge})
        .Speed(kFlyOutSpeed)
        .Ease(Ease::InSine)
        .OnComplete(this, &Level_03_Station::OnLeaveStationComplete);
  } else {
    Tween::MoveTo(ship->node(), Axes::XY(ship->StartPos()))
        .Speed(kManoeuvreSpeed)
        .Ease(Ease::InOutSine)
        .OnComplete(this, &Level_03_Station::OnLeaveStationComplete);
  }
}

void Level_03_Station::Hide() {
  // The distance from the node up to the picture's top. With a height of 400, an offset of 20 and
  // a view 1080 high it is 220, so the node sinks to -760 and the top ends at -540, the view's
  // lower edge.
  const float top =
      script_objectSizeGetter->ObjectRect().height / 2 + script_objectSizeGetter->Offset().y;
  Tween::Value(node(), node().Position().y, -UsefulFeatures::CameraSize().y / 2 - top)
      .Time(kSinkSeconds)
      .Ease(Ease::InSine)
      .OnUpdate(this, &Level_03_Station::OnHideMoveUpdate)
      .OnComplete(this, &Level_03_Station::OnHideStationComplete);
}

}  // namespace orlo
