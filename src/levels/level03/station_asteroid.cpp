/*
 * Throws the ship's cargo out piece by piece at the station. StartLoading creates the pieces with
 * staggered delays; each grows, falls and tumbles by its own tweens, reports back when it is below
 * the view, and destroys itself. The controller keeps the pieces still on their way in a list, and
 * its completion callback fires when that runs empty.
 */
#include "levels/level03/station_asteroid.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr int kMostThrows = 6;
constexpr float kFirstThrowDelay = 0.25f;
constexpr float kThrowInterval = 0.5f;

constexpr float kFallSpeed = 200;
constexpr float kGrowSeconds = 0.5f;
constexpr float kSoundDelay = 0.5f;
constexpr float kTumble = 2 * 360;
constexpr float kLeastTumbleSpeed = 10, kMostTumbleSpeed = 11;

}  // namespace

void Level_03_StationAsteroid::SetGarbageImg(std::string_view) {
  // The requested picture is ignored in favour of one fixed choice. The piece starts at no size
  // and stays unseen until Move lets it grow.
  Level_03_GarbageMain::SetGarbageImg(kRealPicture);
  node().SetLocalScale({0, 0, 1});
}

void Level_03_StationAsteroid::Move(float delay) {
  // A picture 120 high in a view of 1080 falls to y = -600, where its top has just left the view.
  Tween::MoveTo(node(), {.y = -(UsefulFeatures::CameraSize().y + PictureSize().y) / 2})
      .Delay(delay)
      .Speed(kFallSpeed)
      .Ease(Ease::InSine)
      .OnStart(this, &Level_03_StationAsteroid::OnMoveStart)
      .OnComplete(this, &Level_03_StationAsteroid::OnMoveComplete);
  Tween::ScaleTo(node(), {.x = 1, .y = 1}).Delay(delay).Time(kGrowSeconds).Ease(Ease::InSine);
}

void Level_03_StationAsteroid::OnMoveStart() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_03_StationThrow,
                                              {.delay = kSoundDelay});
  Tween::RotateBy(node(), {.z = kTumble * UsefulFeatures::GetSign()})
      .Speed(Random::Range(kLeastTumbleSpeed, kMostTumbleSpeed));
}

void Level_03_StationAsteroid::OnMoveComplete() {
  // Reports while the piece still exists, as the controller looks it up by address. The tumble has
  // its own length and may still be running, so it is stopped before the node goes.
  OnStationAsteroidMoveComplete(*this);
  Tween::Stop(node());
  Destroy(node());
}

void Level_03_StationAsteroidController::Describe(
    TypeBuilder<Level_03_StationAsteroidController>& type) {
  type.Field("prefab_StationAsteroid", &Level_03_StationAsteroidController::prefab_StationAsteroid);
}

void Level_03_StationAsteroidController::StartLoading(
    const std::vector<Level_03_GarbageStruct>& cargo, Vec3 from) {
  // Without pieces no fall would ever report, and the station would wait for good.
  if (cargo.empty()) return OnStationAsteroidControllerComplete();
  for (int i = 0; i < std::min<int>(cargo.size(), kMostThrows); ++i) {
    Level_03_StationAsteroid& piece = Instantiate(*prefab_StationAsteroid);
    piece.OnStationAsteroidMoveComplete = {
        this, &Level_03_StationAsteroidController::OnStationAsteroidMoveComplete};
    piece.node().SetPosition(from);
    piece.Init(cargo[i]);
    // Six pieces start at 0.25, 0.75 and so on up to 2.75 seconds; further cargo is not shown. The
    // first delay also keeps the list from running empty while it is being filled.
    piece.Move(kFirstThrowDelay + kThrowInterval * i);
    list_StationAsteroids.emplace_back(piece);
  }
}

void Level_03_StationAsteroidController::OnStationAsteroidMoveComplete(
    Level_03_StationAsteroid& piece) {
  std::erase(list_StationAsteroids, &piece);
  if (list_StationAsteroids.empty()) OnStationAsteroidControllerComplete();
}

}  // namespace orlo
