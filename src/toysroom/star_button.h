#pragma once

#include <vector>

#include "engine/render/label.h"
#include "toysroom/toys_room.h"

namespace orlo {

class BezierCurve;
class ParticleEmitter;
class SpriteRenderer;

/// A star in flight: in from the left edge to the star button, or along a curve into the box.
class ToysRoom_StarCollect : public Component {
 public:
  using actionStarCollect = Callback<void(ToysRoom_StarCollect&)>;

  static void Describe(TypeBuilder<ToysRoom_StarCollect>& type);

  actionStarCollect OnStarCollectShowComplete;
  Ref<SpriteRenderer> spriteStar;
  Ref<ParticleEmitter> particleSystem;
  Ref<BezierCurve> curvePath;

  bool IsPlayFinalSound() const { return isPlayFinalSound; }
  void SetIsPlayFinalSound(bool play) { isPlayFinalSound = play; }

  void Show(Vec3 _to, float delay);
  void Show(BezierCurve& _path);
  void Rotate(float delay, float time, float angle);
  void OnShowUpdateX(float x);
  void OnShowUpdateY(float y);
  void OnShowPathUpdate(float val);
  void OnShowStart();
  void OnShowComplete();
  void Init() {}

 private:
  bool isPlayFinalSound = true;
};

/// Shows the balance; each tap spends a star into the box.
class ToysRoom_Buttons_Star : public ToysRoom_Buttons {
 public:
  static void Describe(TypeBuilder<ToysRoom_Buttons_Star>& type);

  Template<ToysRoom_StarCollect> prefab_StarCollect;
  Ref<Label> textMesh;
  Ref<Node> collectStartPoint;

  int StarsCount() const { return starsCount; }

  void StartScene() override;
  void Init() override;
  void OnStarCollectShowComplete(ToysRoom_StarCollect& star);
  void AddStar();
  void OnScaleAddComplete();
  void OnScaleAddOutComplete();
  void StarDecrease();
  void OnCountUpdate();

 private:
  int starsCount = 0;
  std::vector<Ref<ToysRoom_StarCollect>> list_StarCollect;
};

}  // namespace orlo
