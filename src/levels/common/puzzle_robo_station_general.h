#pragma once

#include "levels/common/puzzle_general.h"

namespace orlo {

class Puzzle_HologramController;

/// An assembly level whose objects are built under a hologram and then put to use, the last one
/// included, before the next round begins or the level is won.
class Puzzle_RoboStationGeneral : public Puzzle_General {
 public:
  static void Describe(TypeBuilder<Puzzle_RoboStationGeneral>& type);

  Ref<Puzzle_HologramController> script_HologramController;
  /// Where each object is assembled.
  Ref<Node> puzzleObjectShowPos;

 protected:
  /// Puts the finished object to use or, without one, goes on to `RestartLevel`.
  void StartLevel() override;
  /// The last object is still to be used, so this does not win yet.
  void OnGameComplete() override { StartLevel(); }
  void ObjectToCollectShowShadow(float delay, float time) override;
  void ObjectToCollectHideShadow(float time) override;

  /// Uses the finished object. An override must lead back into `RestartLevel` in the end.
  virtual void SetObjectToPlayPosition() {}
  virtual void SetTaskNumber();
  /// Lays out the next object or, when all rounds are done, wins the level.
  virtual void RestartLevel();
};

}  // namespace orlo
