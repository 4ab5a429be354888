#pragma once

#include <vector>

#include "engine/base/math.h"
#include "engine/render/image.h"
#include "engine/scene/node.h"
#include "framework/input/games_touchable_object.h"
#include "framework/input/touchable_item.h"

namespace orlo {

class Camera;
class Level_10_Plant;
class MeshRenderer;
class Renderer;
class RigidBody;
class Skeleton;
class SpriteRenderer;
class Texture;

/// A piece of garbage that bursts open when pressed, to show what it hid.
class TestGarbageBoom : public touchableItem {
 public:
  static void Describe(TypeBuilder<TestGarbageBoom>& type);

  void touchDown() override { Boom(); }
  /// Frees and shows `boogGO`, and destroys the item.
  void Boom();

  Ref<Node> boogGO;
};

/// Dresses a plant's skeletons as a mesh renderer is dressed. What a renderer alone changes of the
/// material it shares is its colour, so that is what passes from the first mesh renderer to each
/// skeleton: at the start, at Space, and 0.1 s after G has grown the plant a step.
class TestMeshRenderer : public Component {
 public:
  static void Describe(TypeBuilder<TestMeshRenderer>& type);

  void OnStart() override { Change(); }
  void OnUpdate() override;
  /// Nothing passes without a mesh renderer.
  void Change();

  Ref<Level_10_Plant> script_Plant;
  std::vector<Ref<MeshRenderer>> list_Mesh;
  std::vector<Ref<Skeleton>> list_Skeleton;
};

/// Freezes a skeleton at 1 s into "Animaton1", captures the camera's view and shows the
/// capture on `selfRenderer`.
class TestScreenShot : public Component {
 public:
  static void Describe(TypeBuilder<TestScreenShot>& type);

  void OnStart() override;
  void SetAnim();
  void SetScreen();
  /// What the camera sees, `imgW` x `imgH` pixels, with half the height as its view's.
  static std::shared_ptr<Texture> GetScreenShot(Camera& captureCam, int imgH, int imgW);

  Ref<Renderer> selfRenderer;
  Ref<Camera> cam;
  Ref<Skeleton> skeletonAnimation;
};

/// Listens to a skeleton and can fade it out.
class TestSkeleton : public Component {
 public:
  static void Describe(TypeBuilder<TestSkeleton>& type);

  void OnStart() override;
  void HandleEvent();
  /// All slots go from opaque to clear in 5 s.
  void FadeOut();
  void OnFadeUpdate(float val);

  Ref<Skeleton> skeletonAnimation;

 private:
  void OnStarted() {}
  void OnCompleted() {}
};

/// Cuts a sprite's picture into 8 x 8 blocks and lays each out again as a textured plane.
class TestSprite : public Component {
 public:
  static void Describe(TypeBuilder<TestSprite>& type);

  static constexpr int kBlocks = 8;

  void OnStart() override;
  /// The colours of one block, row by row, read from an image of `imageSize` stored row by row.
  static std::vector<Color> GetBloc(glm::ivec2 blockSize, glm::ivec2 blockNum, glm::ivec2 imageSize,
                                    const std::vector<Color>& imgArr);
  /// The picture's size in pixels: its shown size, but never past the picture's own edge.
  glm::ivec2 PictureSize() const;

  Ref<SpriteRenderer> sprite;
  Template<> prefab_plane;
};

/// A thing to throw: held still while dragged, let go with the finger's speed and a spin.
class Level_10_Test : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<Level_10_Test>& type);

  static constexpr float kMostSpeed = 700;
  static constexpr float kThrownGravityScale = 100;

  void OnStart() override;
  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  void OnTouchUp(WatchTouchableObjects& watchObj) override;

  Ref<Node> obj;
  Ref<RigidBody> seflRigidbody2D;
};

}  // namespace orlo
