/*
 * Asks for the stars, tests whether one was dropped in the cart and carries it inside.
 * GenerateTask sets CurrentTask, which also tells the level that loading has begun. AddStar starts
 * a chain of two tweens: the first ends above the cart, the second shrinks the star's number on
 * the way down, and its end gives the star back to the star controller.
 */
#include "levels/level01/cart.h"

#include "engine/animation/bezier_curve.h"
#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "levels/common/task_manager.h"
#include "levels/level01/cart_shine.h"
#include "levels/level01/star.h"
#include "levels/level01/star_controller.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kCarrySpeed = 300;

}  // namespace

void Level_01_Cart::Describe(TypeBuilder<Level_01_Cart>& type) {
  type.Base<GamesTouchableObject>()
      .Field("script_StarController", &Level_01_Cart::script_StarController)
      .Field("script_CartShineController", &Level_01_Cart::script_CartShineController)
      .Field("intersectNumberArea", &Level_01_Cart::intersectNumberArea)
      .Field("pointStarUpperPos", &Level_01_Cart::pointStarUpperPos)
      .Field("pointStarDownPos", &Level_01_Cart::pointStarDownPos);
}

// Measured once, so the drop area does not follow the outline if that moves later.
void Level_01_Cart::OnStart() { intersectNumberRect = intersectNumberArea->Bounds(); }

void Level_01_Cart::GenerateTask(GAME_DIFFICULTY) {
  CurrentTask = LEVEL_TASK::all_number;
  // The task must be set before the voice is requested, because the voice is looked up for the
  // current task.
  GamesTaskMeneger::SetTask(2, 1);
  AudioController::Instance().PlayVoice(GamesTaskMeneger::GetTutorialVoice(),
                                        {.isAddToStack = true});
  script_CartShineController->Show();
}

bool Level_01_Cart::IsStarIntersect(const Level_01_Star& star) const {
  const Vec2 at = star.node().Position();
  const Vec2 min = intersectNumberRect.Min();
  const Vec2 max = intersectNumberRect.Max();
  // For an area from 0 to 100 on both axes, x = 0 and y = 100 are inside, while x = 100 and y = 0
  // are outside.
  return at.x >= min.x && at.x < max.x && at.y > min.y && at.y <= max.y;
}

void Level_01_Cart::AddStar(Level_01_Star& star) {
  StarMove(star, pointStarUpperPos->Position(), &Level_01_Cart::OnMoveStarToBagMiddleComplete);
}

float Level_01_Cart::StarMove(Level_01_Star& star, Vec2 pos,
                              void (Level_01_Cart::*onComplete)(Level_01_Star&)) {
  Tween::MoveTo(star.node(), Axes::XY(pos)).Speed(kCarrySpeed).OnComplete(this, onComplete, star);
  // The same speed drives the tween, so this is its duration: 150 units take half a second.
  return glm::distance(Vec2(star.node().Position()), pos) / kCarrySpeed;
}

void Level_01_Cart::OnMoveStarToBagMiddleComplete(Level_01_Star& star) {
  // The tween moved only x and y. Setting the whole position brings in the depth before the star
  // goes down.
  star.node().SetPosition(pointStarUpperPos->Position());
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_NumberHide);
  // The leg is started first because its duration is also the time in which the number shrinks.
  const float seconds =
      StarMove(star, pointStarDownPos->Position(), &Level_01_Cart::OnMoveStarToBagDownComplete);
  star.script_StarNumber->Minimaze(seconds);
}

void Level_01_Cart::OnMoveStarToBagDownComplete(Level_01_Star& star) {
  script_StarController->HideStar(star);
}

}  // namespace orlo
