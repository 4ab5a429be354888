#pragma once

#include "framework/input/games_touchable_object.h"
#include "levels/common/game_list.h"

namespace orlo {

class BezierCurve;
class Level_01_CartShineController;
class Level_01_Star;
class Level_01_StarController;

/// The cart that numbered stars are loaded into.
class Level_01_Cart : public GamesTouchableObject {
 public:
  /// Which stars it wants.
  enum class LEVEL_TASK { none = -1, all_number };

  static void Describe(TypeBuilder<Level_01_Cart>& type);

  Ref<Level_01_CartShineController> script_CartShineController;
  LEVEL_TASK CurrentTask = LEVEL_TASK::none;

  /// Asks for the stars and lights up; it is the same at every difficulty.
  void GenerateTask(GAME_DIFFICULTY gameDifficulty);
  /// Whether the star's middle lies in the drop area. The right and bottom edges are outside.
  bool IsStarIntersect(const Level_01_Star& star) const;
  /// Carries the star over the rim and down inside, then returns it to its pool.
  void AddStar(Level_01_Star& star);

  void OnStart() override;

 private:
  /// One straight leg of the carry; answers its seconds.
  float StarMove(Level_01_Star& star, Vec2 pos, void (Level_01_Cart::*onComplete)(Level_01_Star&));
  void OnMoveStarToBagMiddleComplete(Level_01_Star& star);
  void OnMoveStarToBagDownComplete(Level_01_Star& star);

  Ref<Level_01_StarController> script_StarController;
  /// An outline, and the drop area around it as it was at the start.
  Ref<BezierCurve> intersectNumberArea;
  Rect intersectNumberRect;
  /// The upper point also gives the star its depth, between the cart's back and front.
  Ref<Node> pointStarUpperPos, pointStarDownPos;
};

}  // namespace orlo
