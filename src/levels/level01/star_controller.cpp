/*
 * Takes stars from the pool for a round, numbers them in the order of their first taps and puts
 * them back one by one. The list of stars in play and the next free number hold the state of the
 * round. Numbering is complete when that number has passed the size of the list, so it has to be
 * over before stars are taken back.
 */
#include "levels/level01/star_controller.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "levels/level01/cart.h"
#include "levels/level01/star.h"

namespace orlo {
namespace {

constexpr float kSecondsBetweenStars = 0.15f;
/// Lets the last number be heard before the next task.
constexpr float kAfterCountingSeconds = 1;

int DrawStarCount(GAME_DIFFICULTY difficulty) {
  switch (difficulty) {
    case GAME_DIFFICULTY::FIRST:
      return Random::Int(3, 4);
    case GAME_DIFFICULTY::EASY:
      return Random::Int(3, 5);
    case GAME_DIFFICULTY::NORMAL:
      return Random::Int(5, 7);
    default:
      return Random::Int(7, 9);
  }
}

}  // namespace

void Level_01_StarController::Describe(TypeBuilder<Level_01_StarController>& type) {
  type.Base<ObjectPoolControllerList>()
      .Field("script_Cart", &Level_01_StarController::script_Cart)
      .Field("pointContainerGoArr", &Level_01_StarController::pointContainerGoArr);
}

void Level_01_StarController::GenerateStars(GAME_DIFFICULTY gameDifficulty) {
  number = 1;
  const int count = DrawStarCount(gameDifficulty);
  std::vector<Node*> anchors = List_StarPosGo();
  // A group with too few anchors gives fewer stars, which is why later checks use the list's size
  // and not this count.
  for (int i = 0; i < count && !anchors.empty(); ++i) {
    const auto anchor = anchors.begin() + Random::Index(anchors.size());
    auto& star = getObject<Level_01_Star>();
    star.node().SetPosition((*anchor)->Position());
    star.node().SetParent(&node());
    // A star from the pool still has its last number, and with that OnTouch would never hand it a
    // new one.
    star.script_StarNumber->SetNumber(Level_01_StarNumber::kNone);
    star.Show(kSecondsBetweenStars * i);
    list_Stars.push_back(star);
    // No two stars of a round share a place.
    anchors.erase(anchor);
  }
}

std::vector<Node*> Level_01_StarController::List_StarPosGo() const {
  return UsefulFeatures::GetChildrenListObject(*Random::Pick(pointContainerGoArr));
}

void Level_01_StarController::OnStarTouch(Level_01_Star& touchStar) {
  number = touchStar.OnTouch(number);
  // With four stars the fourth number handed out leaves 5 here.
  if (number == std::ssize(list_Stars) + 1) {
    CallAfter("OnTouchComplete", kAfterCountingSeconds, &Level_01_StarController::OnTouchComplete);
  }
}

void Level_01_StarController::HideStar(Level_01_Star& star) {
  // Must come before the star goes back, or its tweens would run on in the pool.
  Tween::StopSubtree(star.node());
  std::erase(list_Stars, &star);
  star.ReserToDefault();
  addObject(star);
  // Comes last, when the star is already in the pool and the list is empty, so the receiver finds
  // the round cleared.
  if (list_Stars.empty()) OnStarControllerFallComplete();
}

}  // namespace orlo
