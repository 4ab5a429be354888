#pragma once

#include <vector>

#include "engine/base/event.h"
#include "levels/level10/task_manager.h"

namespace orlo {

class Skeleton;

/// A fly or a bug; a tap squashes it and it falls away.
class Level_10_InsectMain : public GamesTouchableObject {
 public:
  enum class INSECT_TYPE { Bug = 0, Fly = 1 };
  using actionInsectMain = Callback<void(Level_10_InsectMain&)>;

  static void Describe(TypeBuilder<Level_10_InsectMain>& type);

  actionInsectMain OnInsectDestroy;
  Ref<Skeleton> skeletonAnimation;
  INSECT_TYPE selfInsecrType = INSECT_TYPE::Bug;
  Vec3 centerPoint;
  bool isDead = false;

  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  virtual void OnMoveToStartComplete() {}
  virtual void MoveToStart(Vec3 /*pos*/) {}
  void FallDown();
  void OnFallDownComplete();

  void OnCreate() override;
};

/// Comes up from below onto a plant and eats from time to time.
class Level_10_Bug : public Level_10_InsectMain {
 public:
  static void Describe(TypeBuilder<Level_10_Bug>& type);

  void SetStartPos();
  void MoveToStart(Vec3 pos) override;
  void OnMoveToStartComplete() override;
  void StartEatTimer();
  void Eat();
  void OnTouchDown(WatchTouchableObjects& watchObj) override;
};

/// Flies in to a landing point and hovers there.
class Level_10_Fly : public Level_10_InsectMain {
 public:
  static void Describe(TypeBuilder<Level_10_Fly>& type);

  void SetStartPos();
  void MoveToStart(Vec3 pos) override;
};

/// Task 3: flies and bugs settle on the garden; the child taps each away.
class Level_10_InsectsController : public Level_10_TaskManager {
 public:
  static void Describe(TypeBuilder<Level_10_InsectsController>& type);

  Ref<Node> flyPointsContainerGO;
  Template<Level_10_Fly> prefab_Fly;
  Template<Level_10_Bug> prefab_Bug;
  std::vector<Ref<Node>> list_FlyPoints;
  std::vector<Ref<Level_10_InsectMain>> list_Insects;

  std::vector<Ref<Level_10_InsectMain>>& List_Insects() { return list_Insects; }

  void Show();
  void GeneateFly(int count);
  void GeneateBug(int count);
  Level_10_InsectMain& GeneateInsect(const Level_10_InsectMain& prefab, Vec3 pos);
  void OnInsectDestroy(Level_10_InsectMain& insect);

  void OnCreate() override;
};

}  // namespace orlo
