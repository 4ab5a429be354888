#pragma once

#include "engine/animation/skeleton.h"
#include "engine/render/sprite_renderer.h"

namespace orlo {

/// The celebration of a won level (the template "MegaWin"): a fanfare, confetti, and a star that
/// grows in before turning rays. It is hidden until `Show`, and then stays.
class MegaWin_General : public Component {
 public:
  static void Describe(TypeBuilder<MegaWin_General>& type);

  Ref<Node> particleGO;
  /// These two grow from the scales that they have in the scene.
  Ref<SpriteRenderer> spriteStar;
  Ref<Skeleton> skeletonAnimation;

  void Show();

  void OnStart() override;

 private:
  void SetShown(bool isShown);
};

}  // namespace orlo
