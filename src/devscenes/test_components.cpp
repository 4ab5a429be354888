/*
 * Tries out parts of the engine in small components: touch, skeletons, screen capture, cutting up
 * a sprite and throwing. Each works through references that its `Describe` makes known by name,
 * and these are checked for null before use. The two that make pictures, from a camera or from a
 * sprite, read pixels back, turn them into textures and show them through a `Particles` material.
 */
#include "devscenes/test_components.h"

#include <algorithm>
#include <cmath>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/log.h"
#include "engine/input/input.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/core/vesk_utils.h"
#include "levels/common/scene_root.h"
#include "levels/level10/garden.h"

namespace orlo {
namespace {

constexpr float kFrozenAt = 1;
constexpr float kFadeSeconds = 5;
// Scale for each pixel, so 500 pixels become a scale of 50: a plane at scale 1 is taken to be ten
// units wide.
constexpr float kPlaneScale = 0.1f;
// After a growth step, the plant's new clip has begun before its renderers are dressed again.
constexpr float kChangeAfterGrowth = 0.1f;

/// A sprite's pixels, one a unit, drawn and read back, row 0 at the bottom.
Image PixelsOf(Sprite picture, glm::ivec2 size) {
  Atlas::ShowPicture(picture);
  const RenderTarget target(size.x, size.y);
  {
    // The canvas maps one unit to one pixel from the picture's lower left corner, so a smaller
    // `size` takes only that part of it. The inner block ends the canvas before the target is
    // read.
    const Vec2 corner = picture.bounds.Min();
    Canvas canvas(Rect::Between(corner, corner + Vec2(size)), Rect::Between({}, size));
    Gpu::Clear(kClear);
    canvas.DrawSprite(picture, Mat4(1), kWhite);
  }
  return target.Read();
}

}  // namespace

void TestGarbageBoom::Describe(TypeBuilder<TestGarbageBoom>& type) {
  type.Base<touchableItem>().Field("boogGO", &TestGarbageBoom::boogGO);
}

void TestGarbageBoom::Boom() {
  if (boogGO) {
    // Freed before the item is destroyed, so that it no longer hangs below the node that goes.
    boogGO->SetParent(nullptr);
    boogGO->SetActive(true);
  }
  Destroy(node());
}

void TestMeshRenderer::Describe(TypeBuilder<TestMeshRenderer>& type) {
  type.Field("script_Plant", &TestMeshRenderer::script_Plant)
      .Field("list_Mesh", &TestMeshRenderer::list_Mesh)
      .Field("list_Skeleton", &TestMeshRenderer::list_Skeleton)
      .Method("Change", &TestMeshRenderer::Change);
}

void TestMeshRenderer::OnUpdate() {
  if (Input::WentDown(Key::Space)) {
    Change();
  } else if (Input::WentDown(Key::G)) {
    if (script_Plant) script_Plant->OnGorw(false);
    // Names the method as `Describe` does. It is scheduled even when there is no plant to grow.
    CallAfter("Change", kChangeAfterGrowth);
  }
}

void TestMeshRenderer::Change() {
  // Only the first entry counts: when it is empty, nothing passes even if later ones are set.
  if (list_Mesh.empty() || !list_Mesh.front()) return;
  const Color dressed = list_Mesh.front()->color;
  for (const Ref<Skeleton>& skeleton : list_Skeleton) {
    if (skeleton) skeleton->color = dressed;
  }
}

void TestScreenShot::Describe(TypeBuilder<TestScreenShot>& type) {
  type.Field("selfRenderer", &TestScreenShot::selfRenderer)
      .Field("cam", &TestScreenShot::cam)
      .Field("skeletonAnimation", &TestScreenShot::skeletonAnimation)
      .Method("SetScreen", &TestScreenShot::SetScreen);
}

void TestScreenShot::OnStart() {
  SetAnim();
  // A frame later, when the frozen pose has been drawn.
  CallAfter("SetScreen", 0, &TestScreenShot::SetScreen);
}

void TestScreenShot::SetAnim() {
  if (!skeletonAnimation) return;
  skeletonAnimation->Queue(0, "Animaton1", {.loop = false});
  // The track is given its animation before its time is set; a time scale of 0 then keeps the pose
  // there.
  skeletonAnimation->SetTrackTime(0, kFrozenAt);
  skeletonAnimation->timeScale = 0;
}

void TestScreenShot::SetScreen() {
  if (!cam || !selfRenderer) return;
  const std::shared_ptr<Texture> shot = GetScreenShot(*cam, 500, 500);
  if (!shot) return;
  selfRenderer->node().SetLocalScale(
      {shot->Width() * kPlaneScale, 1, shot->Height() * kPlaneScale});
  selfRenderer->material = Material::Named("Particles", shot);
}

std::shared_ptr<Texture> TestScreenShot::GetScreenShot(Camera& captureCam, int imgH, int imgW) {
  // Halved in whole numbers: 500 gives 250, a view 500 units high and so one unit a pixel. The
  // camera keeps this size afterwards.
  captureCam.orthographicSize = static_cast<float>(imgH / 2);
  return Texture::FromImage(captureCam.Capture(imgW, imgH), "ScreenShot");
}

void TestSkeleton::Describe(TypeBuilder<TestSkeleton>& type) {
  type.Field("skeletonAnimation", &TestSkeleton::skeletonAnimation)
      .Method("FadeOut", &TestSkeleton::FadeOut)
      .Method("OnFadeUpdate", &TestSkeleton::OnFadeUpdate);
}

void TestSkeleton::OnStart() {
  if (!skeletonAnimation) return;
  skeletonAnimation->started.Add(this, [this](const Playback&) { OnStarted(); });
  skeletonAnimation->completed.Add(this, [this](const Playback&) { OnCompleted(); });
}

void TestSkeleton::HandleEvent() { Log::Info("Play a footstep sound!"); }

void TestSkeleton::FadeOut() {
  Tween::Value(node(), 1.0f, 0.0f).Time(kFadeSeconds).OnUpdate(this, &TestSkeleton::OnFadeUpdate);
}

void TestSkeleton::OnFadeUpdate(float val) {
  if (skeletonAnimation) skeletonAnimation->SetAllSlotsAlpha(val);
}

void TestSprite::Describe(TypeBuilder<TestSprite>& type) {
  type.Field("sprite", &TestSprite::sprite).Field("prefab_plane", &TestSprite::prefab_plane);
}

// Needs `sprite` to be set, which `OnStart` checks first. A picture of 100 x 60 stays so at scale
// 2 and gives 50 x 30 at scale 0.5; fractions are cut off.
glm::ivec2 TestSprite::PictureSize() const {
  const Vec2 own = sprite->sprite.bounds.Size();
  const Vec2 shown = sprite->WorldBounds().Size();
  // The shown size grows with the node's scale; reading past the picture would read nothing.
  return {static_cast<int>(std::min(shown.x, own.x)), static_cast<int>(std::min(shown.y, own.y))};
}

std::vector<Color> TestSprite::GetBloc(glm::ivec2 blockSize, glm::ivec2 blockNum,
                                       glm::ivec2 imageSize, const std::vector<Color>& imgArr) {
  std::vector<Color> block;
  block.reserve(static_cast<std::size_t>(blockSize.x * blockSize.y));
  for (int row = blockNum.y * blockSize.y; row < blockNum.y * blockSize.y + blockSize.y; ++row) {
    for (int column = blockNum.x * blockSize.x; column < blockNum.x * blockSize.x + blockSize.x;
         ++column) {
      // With blocks of 8 x 8 in an image 64 wide, block {1, 2} starts at row 16, column 8, which
      // is index 16 * 64 + 8 = 1032. `at` throws past the end of the pixels, but a column past the
      // right edge would read from the next row.
      block.push_back(imgArr.at(static_cast<std::size_t>(row * imageSize.x + column)));
    }
  }
  return block;
}

void TestSprite::OnStart() {
  if (!sprite || !sprite->sprite || !prefab_plane) return;
  const glm::ivec2 size = PictureSize();
  // A side under 8 pixels would give blocks of size 0, and the code below divides by
  // `blockSize.x`.
  if (size.x < kBlocks || size.y < kBlocks) return;
  const Image image = PixelsOf(sprite->sprite, size);
  std::vector<Color> pixels;
  pixels.reserve(static_cast<std::size_t>(size.x * size.y));
  // Row by row, the order that `GetBloc` counts on.
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) pixels.push_back(image.At(x, y));
  }
  // Whole pixels only: 100 / 8 gives 12, so the last 4 columns or rows belong to no block.
  const glm::ivec2 blockSize = size / kBlocks;
  const Vec2 corner = -Vec2(size) * 0.5f;
  for (int x = 0; x < kBlocks; ++x) {
    for (int y = 0; y < kBlocks; ++y) {
      Image piece(blockSize.x, blockSize.y);
      const std::vector<Color> colors = GetBloc(blockSize, {x, y}, size, pixels);
      for (int i = 0; i < std::ssize(colors); ++i) {
        piece.Set(i % blockSize.x, i / blockSize.x, colors[i]);
      }
      TexturePtr texture = Texture::FromImage(std::move(piece), "Block");
      texture->filter = Texture::Filter::Point;
      Node& plane = Instantiate(*prefab_plane);
      plane.SetLocalScale({-kPlaneScale * blockSize.x, 1, kPlaneScale * blockSize.y});
      if (auto* renderer = plane.Get<Renderer>()) {
        renderer->material = Material::Named("Particles", texture);
      }
      // Places the plane by its centre, around the origin: for a picture 64 wide the corner is at
      // -32 and the centres run from -28 to 28. The plane keeps its own z.
      plane.SetPosition({corner.x + blockSize.x * (x + 0.5f), corner.y + blockSize.y * (y + 0.5f),
                         plane.Position().z});
    }
  }
}

void Level_10_Test::Describe(TypeBuilder<Level_10_Test>& type) {
  type.Base<GamesTouchableObject>()
      .Field("obj", &Level_10_Test::obj)
      .Field("seflRigidbody2D", &Level_10_Test::seflRigidbody2D);
}

void Level_10_Test::OnStart() {
  if (!GamesMainTouchableController::instance || !obj) return;
  TouchableObjectController& touches = GamesMainTouchableController::SceneTouches();
  touches.isSetAboveTouchWhenMoving = false;
  touches.AddWatchObject(*obj, this, touchType::touchTestBy_collider, true);
}

void Level_10_Test::OnTouchDown(WatchTouchableObjects& watchObj) {
  // The first touch makes a body if none was set, and both the record looked up by `obj` and the
  // one passed in are given it. Later touches reuse it.
  if (!seflRigidbody2D) {
    seflRigidbody2D = &node().AddComponent<RigidBody>();
    if (GamesMainTouchableController::instance && obj) {
      if (WatchRecord record = GamesMainTouchableController::SceneTouches().GetWatchObject(*obj)) {
        record->SelfRigidbody2D = seflRigidbody2D;
      }
    }
    watchObj.SelfRigidbody2D = seflRigidbody2D;
  }
  // With no gravity, spin or speed of its own, the body does not pull away from the finger that
  // holds it.
  seflRigidbody2D->gravityScale = 0;
  seflRigidbody2D->drag = 0;
  seflRigidbody2D->isRotationFrozen = true;
  seflRigidbody2D->velocity = {};
}

void Level_10_Test::OnTouchUp(WatchTouchableObjects& watchObj) {
  if (!seflRigidbody2D) return;
  seflRigidbody2D->isRotationFrozen = false;
  seflRigidbody2D->gravityScale = kThrownGravityScale;
  seflRigidbody2D->angularVelocity =
      static_cast<float>(VeskUtils::RandomRange(50, 150) * UsefulFeatures::GetSign());
  seflRigidbody2D->drag = 1;
  const Vec3 speed = watchObj.VelocityMovement;
  // Each axis is limited by itself: (900, -300) becomes (700, -300), so a fast throw can change
  // direction.
  seflRigidbody2D->velocity = {std::clamp(speed.x, -kMostSpeed, kMostSpeed),
                               std::clamp(speed.y, -kMostSpeed, kMostSpeed)};
}

}  // namespace orlo
