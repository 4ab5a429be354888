#pragma once

#include <vector>

#include "engine/base/event.h"
#include "levels/common/game_list.h"
#include "levels/common/object_pool.h"

namespace orlo {

class Level_01_Cart;
class Level_01_Star;

/// The pool of stars. It puts a round's stars in the sky, hands out their numbers and takes them
/// back.
class Level_01_StarController : public ObjectPoolControllerList {
 public:
  static void Describe(TypeBuilder<Level_01_StarController>& type);

  /// A moment after each tap that finds all of the round's stars numbered.
  Callback<> OnStarControllerShowNumberComplete;
  /// The round's last star has been taken back.
  Callback<> OnStarControllerFallComplete;

  Ref<Level_01_Cart> script_Cart;

  /// The round's stars that have not been taken back yet.
  const std::vector<Ref<Level_01_Star>>& List_Stars() const { return list_Stars; }

  /// Lets the stars pop up one after another: more of them, the harder the round.
  void GenerateStars(GAME_DIFFICULTY gameDifficulty);
  /// Gives the star the next number, unless it has one.
  void OnStarTouch(Level_01_Star& touchStar);
  /// Returns the star to the pool.
  void HideStar(Level_01_Star& star);

 private:
  /// The anchors of a group drawn at random.
  std::vector<Node*> List_StarPosGo() const;
  void OnTouchComplete() { OnStarControllerShowNumberComplete(); }

  /// Groups of anchors. A round's stars take their places from one group.
  std::vector<Ref<Node>> pointContainerGoArr;
  std::vector<Ref<Level_01_Star>> list_Stars;
  /// The next number to hand out.
  int number = 1;
};

}  // namespace orlo
