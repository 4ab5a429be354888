/*
 * Renders a scene object into an image, either through one camera or from a pair of renders over
 * black and over white. `Init` poses the animation, passes its two reports on as this component's
 * own and starts a routine that renders a tick later, stores the image and then reports it. `Init`
 * has to run before `Size` or `SetStartState` is used, because it sets the height and the start
 * position they rely on.
 */
#include "levels/level04/puzzle/image_capture.h"

#include "engine/scene/describe.h"
#include "engine/scene/routine.h"

namespace orlo {
namespace {

/// No atlas has more detail than this.
constexpr float kMostPixelsPerUnit = 2;

}  // namespace

void ClasicPuzzle_ImageStruct::Describe(TypeBuilder<ClasicPuzzle_ImageStruct>& type) {
  using Self = ClasicPuzzle_ImageStruct;
  type.Field("name", &Self::name)
      .Field("planetType", &Self::planetType)
      .Field("imageID", &Self::imageID)
      .Field("script_PuzzleImageCapture", &Self::script_PuzzleImageCapture)
      .Field("sprite", &Self::sprite);
}

void ClasicPuzzle_ImageCapture::Describe(TypeBuilder<ClasicPuzzle_ImageCapture>& type) {
  using Self = ClasicPuzzle_ImageCapture;
  type.Field("mainCam", &Self::mainCam)
      .Field("blackCam", &Self::blackCam)
      .Field("whiteCam", &Self::whiteCam)
      .Field("script_PuzzleAnimation", &Self::script_PuzzleAnimation)
      .Field("isTransparent", &Self::isTransparent)
      .Field("screenWidth", &Self::screenWidth);
}

void ClasicPuzzle_ImageCapture::Init() {
  if (std::exchange(isInit, true)) return OnPuzzleImageCaptureComplete(*this);

  startPos = node().Position();
  // `orthographicSize` is half the view's height, hence the doubling; the cast drops a fraction of
  // a unit.
  screenHeight = static_cast<int>(2 * mainCam->orthographicSize);
  ClasicPuzzle_Animation& animation = *script_PuzzleAnimation;
  animation.SetAnimationPosition();
  animation.OnPuzzleAnimationAnimationComplete = {
      this, [this] { OnPuzzleImageCaptureAnimationComplete(*this); }};
  animation.OnPuzzleAnimationHideComplete = {this,
                                             [this] { OnPuzzleImageCaptureHideComplete(*this); }};
  StartRoutine("Capture", Capture());
}

void ClasicPuzzle_ImageCapture::SetStartState() {
  node().SetPosition(startPos);
  script_PuzzleAnimation->SetStartPos();
}

Routine ClasicPuzzle_ImageCapture::Capture() {
  co_await Wait::NextTick();  // By then every start has swapped in its real pictures.
  // Stored before the report, so that a listener can fetch the picture from inside its callback.
  textureTransparentBackground =
      std::make_shared<Image>(isTransparent ? CaptureTranparent() : CaptureSimple());
  OnPuzzleImageCaptureComplete(*this);
}

Image ClasicPuzzle_ImageCapture::RenderCamToTexture(const Camera& cam) const {
  // At 1.5 screen pixels a unit, a picture of 400 by 300 units is rendered at 600 by 450.
  const float pixelsPerUnit = std::min(Screen::Height() / Screen::kViewHeight, kMostPixelsPerUnit);
  const glm::ivec2 pixels(glm::round(Vec2(Size()) * pixelsPerUnit));
  return cam.Capture(pixels.x, pixels.y);
}

Image ClasicPuzzle_ImageCapture::CaptureSimple() const {
  Image picture = RenderCamToTexture(*mainCam);
  // Pixels are four bytes with alpha last, so the loop starts at 3 and touches alpha alone.
  for (std::size_t alpha = 3; alpha < picture.pixels.size(); alpha += 4)
    picture.pixels[alpha] = 255;
  return picture;
}

Image ClasicPuzzle_ImageCapture::CaptureTranparent() const {
  return CalculateOutputTexture(RenderCamToTexture(*blackCam), RenderCamToTexture(*whiteCam));
}

Image ClasicPuzzle_ImageCapture::CalculateOutputTexture(const Image& textureBlack,
                                                        const Image& textureWhite) {
  Image picture(textureBlack.width, textureBlack.height);
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color overBlack = textureBlack.At(x, y);
      // Over white, a channel gains 1 - alpha compared with black. Red of 0.3 over black and 0.7
      // over white gives alpha 0.6, and 0.3 / 0.6 restores the colour's own 0.5. Where alpha is 0
      // there is no colour to restore, and the test below avoids dividing by it.
      const float alpha = 1 - (textureWhite.At(x, y).r - overBlack.r);
      if (alpha > 0) picture.Set(x, y, (overBlack * (1 / alpha)).WithAlpha(alpha));
    }
  }
  return picture;
}

}  // namespace orlo
