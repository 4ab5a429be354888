#pragma once

#include <vector>

#include "engine/animation/tween_setup.h"
#include "engine/scene/node.h"

namespace orlo {

class ParticleEmitter;
class SpriteRenderer;

/// The light that calls the stars into the cart: swaying beams, a glow and sparkles. It is off at
/// the start, and each change begins from the brightness that it has reached.
class Level_01_CartShineController : public Component {
 public:
  static void Describe(TypeBuilder<Level_01_CartShineController>& type);

  /// Comes up, and then pulses.
  void Show();
  void Hide();

  void OnStart() override;

 private:
  void Idle();
  void SwayBeams();
  TweenSetup<float> FadeBeams(float to, float speed);
  TweenSetup<float> FadeShine(float to, float speed);
  TweenSetup<float> ValueUpdate(float from, float to, float speed);
  void OnColorUpdateBeam(float val);
  void OnColorUpdateShine(float val);

  Ref<SpriteRenderer> spriteShine;
  /// At least one. They fade together.
  std::vector<Ref<SpriteRenderer>> spriteBeamArr;
  std::vector<Ref<Node>> spriteBeamArrGo;
  Ref<ParticleEmitter> particleStars;
  /// Of full brightness, each second.
  float shineSpeed = 0.5f;
};

}  // namespace orlo
