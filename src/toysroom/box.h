#pragma once

#include <vector>

#include "engine/base/event.h"
#include "engine/scene/routine.h"
#include "framework/input/object_size_getter.h"
#include "shell/popups/popup_main_container.h"

namespace orlo {

class BezierCurve;
class ToysRoom_StarCollect;

/// One slot of the box: a star flies in along one of its three curves, then a mask fills it.
class ToysRoom_BoxStar : public Component {
 public:
  enum class FILL_STATUS { none = 0, progress = 1, fill = 2 };
  using actionBoxStar = Callback<>;

  static void Describe(TypeBuilder<ToysRoom_BoxStar>& type);

  actionBoxStar OnBoxStarFillComplete;
  Ref<objectSizeGetter> script_objectSizeGetter;
  Ref<Node> maskTransform;
  Template<ToysRoom_StarCollect> prefab_StarCollect;
  /// By path number, 0 to 2.
  std::vector<Ref<BezierCurve>> list_StarPath;
  float maskShowSize = 8.5f;

  FILL_STATUS FillStatus() const { return fillStatus; }

  void Init(FILL_STATUS status);
  void AddStar(Vec3 _from, int pathID);
  BezierCurve& GeneratePath(Vec3 _from, int pathID);
  void OnStarCollectShowComplete(ToysRoom_StarCollect& star);
  void Fill();
  void OnFillScaleUpdate(float val);
  void OnFillComplete();
  void FillOut(float time);

 private:
  FILL_STATUS fillStatus = FILL_STATUS::none;
};

/// The row of one to three slots, centred on its node.
class ToysRoom_BoxStarController : public Component {
 public:
  using actionBoxStarController = Callback<>;

  static void Describe(TypeBuilder<ToysRoom_BoxStarController>& type);

  actionBoxStarController OnBoxStarControllerFillComplete;
  Template<ToysRoom_BoxStar> prefab_BoxStar;

  const std::vector<Ref<ToysRoom_BoxStar>>& List_BoxStar() const { return list_BoxStar; }

  void GenerateStars();
  bool AddStar(Vec3 _from);
  int GetEmptyStars() const;
  void OnBoxStarFillComplete();
  void Init() { GenerateStars(); }
  void FillOut();

 private:
  std::vector<Ref<ToysRoom_BoxStar>> list_BoxStar;
  std::vector<int> list_PathId;
};

/// The box: it takes the stars, and opens the gift when it is full.
class ToysRoom_BoxController : public Component {
 public:
  using actionBoxController = Callback<>;

  static void Describe(TypeBuilder<ToysRoom_BoxController>& type);

  actionBoxController OnBoxControllerToysRecive;
  Ref<PopUp_MainContainer> script_PopUp_MainContainer;
  Ref<ToysRoom_BoxStarController> script_BoxStarController;

  void Init();
  bool AddStar(Vec3 _from) { return script_BoxStarController->AddStar(_from); }
  void OnBoxStarControllerFillComplete();
  Routine OnToysRoomPopUpWithDelay(float delay);
  void OnPopUpToysRoomTouch(PopUp_Controller& self);
  void OnPopUpToysRoomApply(PopUp_Controller& self);
};

}  // namespace orlo
