/*
 * Draws the lines of a constellation and the rubber line as polylines of two points, each made
 * when first needed. A joined line is animated by tweens on its own node, which change either its
 * alpha or its second point, and its flags tell the owner what stage it has reached. The rubber
 * line keeps its first point at a star, while the second follows a node that the touch controller
 * drags. Both report back through callbacks, which the owner uses to judge and count lines.
 */
#include "levels/level06/line.h"

#include "engine/animation/tween.h"
#include "engine/scene/describe.h"
#include "levels/common/scene_root.h"
#include "levels/level06/star.h"
#include "media/audio_controller.h"
#include "media/pictures/sprite_textures_controller.h"

namespace orlo {
namespace {

/// In world units; drawn lines and the rubber line alike.
constexpr float kLineWidth = 7;
constexpr float kFadeSeconds = 1;
/// Units a second at which a tapped line grows.
constexpr float kDrawSpeed = 400;
constexpr std::uint8_t kOpaque = 255;
/// The rubber line starts this much in front of its star.
constexpr float kTrayInFront = 1;
/// The sparkle is in front of the stars.
constexpr float kSparkleInFront = 0.1f;

/// A line of two points at the origin, on a node of its own under `parent` at depth `z`.
Polyline& MakeVectorLine(Node& parent, float z, const Sprite& texture, Rgba8 color) {
  Node& drawing = Node::Create("LineVector", &parent);
  // Keeps x and y and sets only the depth.
  drawing.SetPosition({Vec2(drawing.Position()), z});
  Polyline& line = drawing.AddComponent<Polyline>();
  line.points = {Vec3(0), Vec3(0)};
  line.width = kLineWidth;
  line.isWelded = true;
  line.sprite = texture;
  line.SetColor8(color);
  SpriteTexturesController::ChangeTextures(drawing);
  return line;
}

// Works on a copy and changes only the alpha, so a fade keeps whatever tint the line has.
Rgba8 WithAlpha(Rgba8 color, std::uint8_t alpha) {
  color[3] = alpha;
  return color;
}

}  // namespace

// A line.

void Level_06_Line::Describe(TypeBuilder<Level_06_Line>& type) {
  using Self = Level_06_Line;
  type.Field("lineVectorTexture", &Self::lineVectorTexture)
      .Field("starsParticles", &Self::starsParticles)
      .Method("OnColorUpdate", &Self::OnColorUpdate)
      .Method("OnHideComplete", &Self::OnHideComplete)
      .Method("OnShowMovingLineUpdate", &Self::OnShowMovingLineUpdate)
      .Method("OnShowMovingLineComplete", &Self::OnShowMovingLineComplete);
}

Polyline& Level_06_Line::LineVector() {
  if (!lineVector) {
    // White with alpha 0, so that making the line shows nothing.
    lineVector = MakeVectorLine(node(), node().Position().z, lineVectorTexture, {255, 255, 255, 0});
  }
  return *lineVector;
}

void Level_06_Line::CreateLine(Level_06_Star& _from, Level_06_Star& _to) {
  // Stars are appended, so this is to be called once a line; a second call would leave four stars
  // for CheckStars to match.
  list_ConnectStars.emplace_back(_from);
  list_ConnectStars.emplace_back(_to);
  node().SetPosition(_from.node().Position());
  Polyline& line = LineVector();
  line.SetColor8(WithAlpha(line.Color8(), 0));
  line.points = {_from.node().Position(), _to.node().Position()};
}

// Compares stars by identity. For a line joining A and B, the pair B, A matches, and A, C does
// not.
bool Level_06_Line::CheckStars(const Level_06_Star& _from, const Level_06_Star& _to) const {
  const auto has = [&](const Level_06_Star& star) {
    return std::ranges::count(list_ConnectStars, &star,
                              [](const Ref<Level_06_Star>& each) { return each.get(); }) > 0;
  };
  return has(_from) && has(_to);
}

void Level_06_Line::OnColorUpdate(float val) {
  Polyline& line = LineVector();
  // The cast drops the fraction, so 127.9 becomes 127; values must stay within 0 to 255.
  line.SetColor8(WithAlpha(line.Color8(), static_cast<std::uint8_t>(val)));
}

void Level_06_Line::ShowAlpha() {
  // Counts as shown from the start of the fade, not from its end.
  isLineShow = true;
  // An older fade or pulse on this node would go on writing the same alpha.
  Tween::Stop(node());
  Tween::Value(node(), 0.0f, 255.0f)
      .Time(kFadeSeconds)
      .Ease(Ease::InOutSine)
      .OnUpdate(this, &Level_06_Line::OnColorUpdate);
}

void Level_06_Line::HideAlpha() {
  Tween::Stop(node());
  Tween::Value(node(), 255.0f, 0.0f)
      .Time(kFadeSeconds)
      .Ease(Ease::InOutSine)
      .OnUpdate(this, &Level_06_Line::OnColorUpdate)
      .OnComplete(this, &Level_06_Line::OnHideComplete);
}

void Level_06_Line::OnHideComplete() {
  // Cleared before the callback, so that a listener already finds the line hidden.
  isLineShow = false;
  OnLineHideComplete(*this);
}

void Level_06_Line::ShowMovingLine(Vec3 _from, Vec3 _to, bool isLineImmidiatly) {
  isLineShowInProgress = true;
  Polyline& line = LineVector();
  // Starts with no length, so full alpha shows no stretch of line before it grows.
  line.points = {_from, _from};
  line.SetColor8(WithAlpha(line.Color8(), kOpaque));
  if (isLineImmidiatly) {
    line.points[1] = _to;
    // No tween runs here: the sound and OnLineShowComplete come before this method returns.
    return OnShowMovingLineComplete(_to);
  }
  // The time depends on the length: 200 units take about half a second.
  Tween::Value(node(), _from, _to)
      .Speed(kDrawSpeed)
      .Ease(Ease::InOutSine)
      .OnUpdate(this, &Level_06_Line::OnShowMovingLineUpdate)
      .OnComplete(this, [this, _to] { OnShowMovingLineComplete(_to); });
}

void Level_06_Line::OnShowMovingLineUpdate(Vec3 pos) { LineVector().points[1] = pos; }

void Level_06_Line::OnShowMovingLineComplete(Vec3 endPos) {
  isLineShow = true;
  if (starsParticles) {
    // Depth comes from the first star and x and y from the line's end: with that star at z 5, the
    // sparkle sits at 4.9. CreateLine must have run, or there is no first star.
    const float z = list_ConnectStars.front()->node().Position().z - kSparkleInFront;
    starsParticles->SetPosition({Vec2(endPos), z});
    starsParticles->SetActive(true);
  }
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_StarTap);
  OnLineShowComplete(*this);
}

void Level_06_Line::TutorialStart() {
  // A repeated call would restart the pulse from nothing.
  if (isTutorialShow) return;
  isTutorialShow = true;
  Tween::Stop(node());
  Tween::Value(node(), 0.0f, 255.0f)
      .Time(kFadeSeconds)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong)
      .OnUpdate(this, &Level_06_Line::OnColorUpdate);
}

void Level_06_Line::TutorialStop() {
  // Without this check, stopping the hint would also blank a line that is not pulsing, such as one
  // already drawn.
  if (!isTutorialShow) return;
  isTutorialShow = false;
  Tween::Stop(node());
  OnColorUpdate(0);
}

// The rubber line.

void Level_06_LineTray::Describe(TypeBuilder<Level_06_LineTray>& type) {
  type.Base<GamesTouchableObject>().Field("lineVectorTexture",
                                          &Level_06_LineTray::lineVectorTexture);
}

Polyline& Level_06_LineTray::LineVector() {
  if (!lineVector) {
    // Under this node the whole line would be dragged along with the finger, so the parent holds
    // it; the node itself serves only when it has no parent.
    Node* parent = node().Parent() ? node().Parent() : &node();
    lineVector = MakeVectorLine(*parent, node().Position().z, lineVectorTexture, {255, 255, 0, 0});
  }
  return *lineVector;
}

void Level_06_LineTray::SetEndStar(Level_06_Star* star) {
  // The radar shows once while the finger stays at one star. Passing null clears the star, so a
  // return to it shows the radar again.
  if (endStar.get() == star) return;
  endStar = star ? Ref<Level_06_Star>(*star) : Ref<Level_06_Star>();
  if (star) star->ShowRadar();
}

void Level_06_LineTray::Show(Level_06_Star& _star) {
  beginStar = _star;
  isLineShow = true;
  const Vec3 at = _star.node().Position();
  node().SetPosition(at);
  Polyline& line = LineVector();
  // With the star at z 5, the line starts at z 4.
  const Vec3 start{Vec2(at), at.z - kTrayInFront};
  line.points = {start, start};
  line.SetColor8({255, 255, 0, kOpaque});

  TouchableObjectController& touches = GamesMainTouchableController::SceneTouches();
  // Registered after the node has moved to the star, since the depth given here is read from the
  // node.
  touches.AddMovingObjectToList(std::make_shared<WatchTouchableObjects>(
      node(), touchType::touchTestBy_none, this, true, node().Position().z));
}

void Level_06_LineTray::Hide() {
  // Both stars are kept, so they can still be read once the line is unseen.
  isLineShow = false;
  LineVector().SetColor8({255, 255, 0, 0});
}

void Level_06_LineTray::OnUpdate() {
  if (isLineShow) LineVector().points[1] = node().Position();
}

Vec3 Level_06_LineTray::OnMovePos(Vec3 newPos, WatchTouchableObjects&) {
  // The listener hears of the new position before it is returned, and cannot alter it.
  OnLineTrayMove(newPos);
  return newPos;
}

void Level_06_LineTray::OnTouchUp(WatchTouchableObjects&) { OnLineTrayTouchUp(); }

}  // namespace orlo
