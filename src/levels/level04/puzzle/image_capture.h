#pragma once

#include <memory>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "levels/common/collectibles.h"
#include "levels/level04/puzzle/picture_animation.h"

namespace orlo {

/// A thing of the scene that has its picture taken, once, to be cut up for the puzzle. The picture
/// has as many pixels as it will cover on the screen, so it is sharp on any of them.
class ClasicPuzzle_ImageCapture : public Component {
 public:
  using actionPuzzleImageCapture = Callback<void(ClasicPuzzle_ImageCapture&)>;

  static void Describe(TypeBuilder<ClasicPuzzle_ImageCapture>& type);

  /// The picture is ready.
  actionPuzzleImageCapture OnPuzzleImageCaptureComplete;
  actionPuzzleImageCapture OnPuzzleImageCaptureAnimationComplete;
  actionPuzzleImageCapture OnPuzzleImageCaptureHideComplete;

  Ref<ClasicPuzzle_Animation> script_PuzzleAnimation;

  /// The first call takes the picture in the next tick; later calls report at once.
  void Init();
  /// Null until it is taken.
  std::shared_ptr<const Image> TextureTransparentBackground() const {
    return textureTransparentBackground;
  }
  /// The picture's size in units; known from `Init` on.
  glm::ivec2 Size() const { return {screenWidth, screenHeight}; }

  /// Back to where it was captured, and to the start of its animation.
  void SetStartState();
  void PlayAnimation() { script_PuzzleAnimation->PlayAnimation(); }
  /// A pixel is as transparent as its two renders, over black and over white, differ.
  static Image CalculateOutputTexture(const Image& textureBlack, const Image& textureWhite);
  void HideAnimation(float hideTime, float delay) {
    script_PuzzleAnimation->HideAnimation(hideTime, delay);
  }

 private:
  Routine Capture();
  Image RenderCamToTexture(const Camera& cam) const;
  Image CaptureSimple() const;
  Image CaptureTranparent() const;

  /// Takes the opaque picture; its view's height is the height of both kinds.
  Ref<Camera> mainCam;
  /// For a transparent picture: the same view over black and over white.
  Ref<Camera> blackCam, whiteCam;
  bool isTransparent = true;
  int screenWidth = 0;

  int screenHeight = 0;
  std::shared_ptr<const Image> textureTransparentBackground;
  bool isInit = false;
  Vec3 startPos;
};

/// One of the pictures that a puzzle may use.
struct ClasicPuzzle_ImageStruct {
  static void Describe(TypeBuilder<ClasicPuzzle_ImageStruct>& type);

  std::string name;
  PLANET_TYPE planetType = PLANET_TYPE::none;
  /// Different for each picture.
  int imageID = 0;
  /// The source of its pixels is one of these two.
  Ref<ClasicPuzzle_ImageCapture> script_PuzzleImageCapture;
  Sprite sprite;
  /// The pixels, as read for the round.
  std::shared_ptr<const Image> colorArr;
};

}  // namespace orlo
