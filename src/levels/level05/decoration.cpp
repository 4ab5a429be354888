/*
 * Scrolls the star panels, sends garbage across the view and reacts to the two wall decorations'
 * animations and taps. Panels and garbage both move by a fixed step in each update and are tested
 * against a left limit made from a border curve. A panel that has passed it is laid behind the
 * rightmost one, while a piece of garbage returns to its pool. Generate takes a piece from that
 * pool, lets Init set up its flight and then schedules itself again.
 */
#include "levels/level05/decoration.h"

#include <cmath>

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

constexpr float kLeastScale = 0.75f;
constexpr int kLowestY = -75;
constexpr int kHighestY = 274;
constexpr float kGarbageZ = 0.1f;
constexpr float kLeastPause = 4;
constexpr float kLongestPause = 7;

/// The limits of a border are the curve's own x plus its anchors' extremes.
float LeftOf(const BezierCurve& curve, const Rect& rect) {
  return curve.node().Position().x + rect.x;
}
float RightOf(const BezierCurve& curve, const Rect& rect) {
  return curve.node().Position().x + rect.x + rect.width;
}

}  // namespace

// The stars.

void Level_05_StarsMove::Describe(TypeBuilder<Level_05_StarsMove>& type) {
  type.Field("list_Stars", &Level_05_StarsMove::list_Stars)
      .Field("bezierBorder", &Level_05_StarsMove::bezierBorder)
      .Field("speed", &Level_05_StarsMove::speed);
}

void Level_05_StarsMove::OnStart() {
  // The rect is taken once here. A later move of the curve's node still shifts the limit, because
  // LeftOf reads the node's x at each call, but later changes to the anchors do not.
  borderRect = UsefulFeatures::BezierCurveToRect(*bezierBorder);
}

float Level_05_StarsMove::LeftLimit() const { return LeftOf(*bezierBorder, borderRect); }

SpriteRenderControllier* Level_05_StarsMove::GetLastStar() const {
  SpriteRenderControllier* last = nullptr;
  for (const Ref<SpriteRenderControllier>& star : list_Stars) {
    if (!last || star->node().Position().x > last->node().Position().x) last = star.get();
  }
  return last;
}

void Level_05_StarsMove::OnUpdate() {
  // All panels move before any is tested. Wrapping one inside this loop could place it against a
  // panel that has not yet moved this frame, leaving a seam one step wide.
  for (const Ref<SpriteRenderControllier>& star : list_Stars) {
    star->node().MoveBy({-speed, 0, 0});
  }
  SpriteRenderControllier* gone = nullptr;
  for (const Ref<SpriteRenderControllier>& star : list_Stars) {
    const float right = star->node().Position().x + std::abs(star->Size().x) / 2;
    // With several panels past the limit, the last in list order is kept; the others wait for
    // later frames, one wrap a frame.
    if (right < LeftLimit()) gone = star.get();
  }
  if (!gone) return;

  // A panel was found, so the list is not empty and GetLastStar cannot return null here. The two
  // half widths make the edges touch: a last panel at 900, 400 wide, and a wrapped one 300 wide
  // give 900 + 200 + 150 = 1250.
  SpriteRenderControllier& last = *GetLastStar();
  gone->node().SetX(last.node().Position().x + std::abs(last.Size().x) / 2 +
                    std::abs(gone->Size().x) / 2);
  // The old signs are dropped before new ones are drawn, separately for x and y, so the size of
  // the scale stays the same through any number of wraps.
  const Vec2 scale = glm::abs(gone->Scale());
  gone->SetScale({scale.x * static_cast<float>(UsefulFeatures::GetSign()),
                  scale.y * static_cast<float>(UsefulFeatures::GetSign())});
}

// The garbage.

void Level_05_Asteroid::Describe(TypeBuilder<Level_05_Asteroid>& type) {
  using Self = Level_05_Asteroid;
  type.Base<ObjectPoolItemList>()
      .Field("script_SpriteRender", &Self::script_SpriteRender)
      .Field("list_AsteroidForms", &Self::list_AsteroidForms)
      .Field("list_AsteroidColors", &Self::list_AsteroidColors);
}

void Level_05_Asteroid::OnStart() {
  SpriteTexturesController::ChangeSpriteRenderTexture(script_SpriteRender->selfSprite);
}

// Pieces are reused, so this has to overwrite what the last flight left: speeds, border, scale,
// texture and position. The angle is not reset and carries on from the last flight.
void Level_05_Asteroid::Init(float newSpeed, float newAngularSpeed, BezierCurve& curve) {
  speed = newSpeed;
  angularSpeed = newAngularSpeed;
  bezierBorder = curve;
  borderRect = UsefulFeatures::BezierCurveToRect(curve);
  // Set outright rather than multiplied onto the old scale, so a reused piece does not shrink from
  // flight to flight.
  script_SpriteRender->SetScale(Vec2(1) * Random::Range(kLeastScale, 1));
  // A form "A" and a colour "Red" give "Level05_Garbage_A_Red"; form and colour are picked
  // independently, so a texture is needed for every pair.
  script_SpriteRender->SetTextureByName("Level05_Garbage_" + Random::Pick(list_AsteroidForms) +
                                        "_" + Random::Pick(list_AsteroidColors));
  // Placed last because it reads the size, after scale and texture are set. With the right limit
  // at 700 and a width of 120 the middle goes to 760, so the left edge starts on the limit.
  node().SetPosition({RightOf(curve, borderRect) + std::abs(script_SpriteRender->Size().x) / 2,
                      static_cast<float>(Random::Int(kLowestY, kHighestY)), kGarbageZ});
}

void Level_05_Asteroid::OnUpdate() {
  // Without a border, before the first Init, the piece stays where it is.
  if (!bezierBorder) return;
  node().MoveBy({-speed, 0, 0});
  node().SetLocalAngle(node().LocalAngle() + angularSpeed);
  const float right = node().Position().x + std::abs(script_SpriteRender->Size().x) / 2;
  if (right < LeftOf(*bezierBorder, borderRect)) ObjectPool->addObject(*this, ObjectPrefabId);
}

void Level_05_AsteroidMove::Describe(TypeBuilder<Level_05_AsteroidMove>& type) {
  using Self = Level_05_AsteroidMove;
  type.Base<ObjectPoolControllerList>()
      .Field("speedRange", &Self::speedRange)
      .Field("angularSpeedRange", &Self::angularSpeedRange)
      .Field("bezierBorder", &Self::bezierBorder)
      .Method("Generate", &Self::Generate);
}

void Level_05_AsteroidMove::Generate() {
  auto& piece = getObject<Level_05_Asteroid>();
  // The parent is set before Init, which then sets the position, so a change of parent cannot
  // disturb the entry point.
  piece.node().SetParent(&node());
  piece.Init(Random::Range(speedRange.x, speedRange.y),
             Random::Range(angularSpeedRange.x, angularSpeedRange.y), *bezierBorder);
  // The call goes by name and has to match the one registered in Describe. The pause does not wait
  // for the current piece to leave, so several may be in flight.
  CallAfter("Generate", Random::Range(kLeastPause, kLongestPause));
}

// The decorations.

void Level_05_DecorationDisplay::Describe(TypeBuilder<Level_05_DecorationDisplay>& type) {
  type.Base<GamesMainDecoration>();
}

void Level_05_DecorationHand::Describe(TypeBuilder<Level_05_DecorationHand>& type) {
  type.Base<GamesMainDecoration>();
}

void Level_05_DecorationDisplay::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "InterferenceStart") {
    SpriteTexturesController::ChangeSkeletonTexture(skeletonAnimation);
    // The sound loops until the InterferenceStop event fades it, so the animation needs both
    // events.
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_DisplayInterference,
                                                {.isLoop = true});
  } else if (e.name == "InterferenceStop") {
    AudioController::Instance().FadeSoundOut(SOUND_TYPE::Common_DisplayInterference, 0, 1);
  }
}

void Level_05_DecorationHand::PlayTapAnimation() {
  if (!IsCanTaoAnimation()) return;
  skeletonAnimation->Play(0, "Robot_Hide");
  // Queued on the same track, so the hand returns after the hide has played instead of cutting it
  // off.
  skeletonAnimation->Queue(0, "Robot_Show");
}

}  // namespace orlo
