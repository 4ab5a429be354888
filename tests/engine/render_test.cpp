#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/skeleton.h"
#include "engine/platform/resources.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/render/frame.h"
#include "engine/render/gpu.h"
#include "engine/render/label.h"
#include "engine/render/line_drawer.h"
#include "engine/render/mesh.h"
#include "engine/render/polyline.h"
#include "engine/render/sprite_mask.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/describe.h"
#include "support/stage.h"
#include "support/temporary_folder.h"

namespace orlo {
namespace {

testing::AssertionResult IsAbout(Color seen, Color wanted) {
  const Color off = seen - wanted;
  if (std::abs(off.r) + std::abs(off.g) + std::abs(off.b) < 0.03f)
    return testing::AssertionSuccess();
  return testing::AssertionFailure() << "saw " << seen.r << ", " << seen.g << ", " << seen.b;
}

using Seen = std::pair<Vec2, Color>;

/// Each place in the shot has about its colour.
void ExpectColors(const Image& shot, std::span<const Seen> seen) {
  for (const auto& [at, color] : seen) {
    EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, at), color)) << "at " << at.x << ", " << at.y;
  }
}

TEST(Render, DrawsByOrderThenDepthThenAgeAndBlendsInOneCall) {
  Stage stage;
  stage.AddResource("Templates/Square.json",
                    R"({"scale": 100, "SpriteRenderer": {"sprite": "White"}})");
  stage.Load(R"([
    {"template": "Square", "position": [0, 0, 50], "scale": 2000, "SpriteRenderer": {"color": "#0000ff"}},
    {"template": "Square", "position": [-400, 0, 9], "SpriteRenderer": {"color": "#ff0000", "sortingOrder": 1}},
    {"template": "Square", "position": [-400, 0, 0]},
    {"template": "Square", "position": [-200, 0, 0], "SpriteRenderer": {"color": "#ff0000"}},
    {"template": "Square", "position": [-200, 0, 1]},
    {"template": "Square", "position": [0, 200]},
    {"template": "Square", "position": [0, 200], "SpriteRenderer": {"color": "#ff0000"}},
    {"template": "Square", "position": [200, 0], "SpriteRenderer": {"color": [1, 0, 0, 0.5]}},
    {"template": "Square", "position": [400, 0], "SpriteRenderer": {"color": "#00ff00", "material": "Additive"}},
    {"template": "Square", "position": [0, -200], "SpriteRenderer": {"color": [1, 1, 1, 0]}}])");
  const Image shot = stage.Shot();
  const Seen expected[] = {{{-400, 0}, {1, 0, 0}}, {{-200, 0}, {1, 0, 0}},
                           {{0, 200}, {1, 0, 0}},  {{200, 0}, {0.5f, 0, 0.5f}},
                           {{400, 0}, {0, 1, 1}},  {{0, -200}, {0, 0, 1}}};
  ExpectColors(shot, expected);

  const auto callsBefore = Gpu::DrawCalls();
  stage.Shot();
  EXPECT_EQ(Gpu::DrawCalls() - callsBefore, 1);
}

TEST(Render, WhatStandsStillIsKeptAndCopiedWithWhatMovesUnderAndOverItDrawnInOrder) {
  Stage stage;
  stage.Load(R"([
    {"position": [0, 0, 10], "scale": 2000, "SpriteRenderer": {"sprite": "White", "color": "#0000ff"}},
    {"name": "Mover", "scale": 40, "SpriteRenderer": {"sprite": "White", "color": "#ff0000"}},
    {"position": [0, 0, -1], "scale": 200, "SpriteRenderer": {"sprite": "White", "color": [1, 1, 1, 0.5]}},
    {"name": "Still", "position": [400, 200, -1], "scale": 100, "SpriteRenderer": {"sprite": "White", "color": "#00ff00"}},
    {"name": "Over", "position": [0, 0, -2], "scale": 20, "SpriteRenderer": {"sprite": "White", "color": "#ffffff"}}])");
  Node& mover = stage["Mover"];
  const Color blue{0, 0, 1}, red{1, 0, 0}, green{0, 1, 0};
  // Long enough still for all to be kept, then the red square moves in under the veil and on
  // under the white dot above it.
  constexpr int kStill = 40;
  for (int frame = 0; frame < kStill + 20; ++frame) {
    SCOPED_TRACE(frame);
    const float x = -395.0f + float(std::max(frame - kStill, 0)) * 30;
    mover.SetPosition({x, 0, 0});
    const std::int64_t callsBefore = Gpu::DrawCalls();
    const Image shot = stage.Shot();
    const Seen seen[] = {{{x, 15}, std::abs(x) < 100 ? Color{1, 0.5f, 0.5f} : red},
                         {{0, 0}, kWhite},
                         {{-60, 60}, {0.5f, 0.5f, 1}},
                         {{400, 200}, green},
                         {{-600, -300}, blue}};
    ExpectColors(shot, seen);
    // Kept: one call copies what stands still, one draws the square.
    if (frame == kStill + 2) {
      EXPECT_EQ(Gpu::DrawCalls() - callsBefore, 2);
    }
  }
  // A change to what is kept shows at once.
  stage.Get<SpriteRenderer>("Still").color = red;
  EXPECT_TRUE(IsAbout(Stage::ColorAt(stage.Shot(), {400, 200}), red));
}

TEST(Render, WhatMovesUnderTheClearPartOfAStillPictureLeavesItKeptAndWhatItHidesIsNotDrawn) {
  Stage stage;
  // A frame: clear inside, opaque green round a square hole; and one of its corners, drawn alone.
  Image frame(64, 64);
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool isHole = x >= 16 && x < 48 && y >= 16 && y < 48;
      frame.Set(x, y, isHole ? Color{0, 0, 0, 0} : Color{0, 1, 0, 1});
    }
  }
  stage.Load(R"([
    {"position": [0, 0, 10], "scale": 2000, "SpriteRenderer": {"sprite": "White", "color": "#0000ff"}},
    {"name": "Seen", "scale": 40, "SpriteRenderer": {"sprite": "White", "color": "#ff0000"}},
    {"name": "Hidden", "scale": 40, "SpriteRenderer": {"sprite": "White", "color": "#ffff00"}},
    {"name": "Frame", "position": [0, 0, -1], "scale": 6, "SpriteRenderer": {}}])");
  stage.Get<SpriteRenderer>("Frame").sprite = Sprite::Whole(Texture::FromImage(std::move(frame)));
  const float frameSide = stage.Get<SpriteRenderer>("Frame").sprite.quad.width * 6;
  // The frame's border runs from a quarter of its side from its middle to half of it.
  const float hole = frameSide / 4, border = frameSide * 3 / 8;
  ASSERT_GT(hole, 80.0f);
  Node& seen = stage["Seen"];
  Node& hidden = stage["Hidden"];
  const Color blue{0, 0, 1}, red{1, 0, 0}, green{0, 1, 0};
  constexpr int kStill = 40;
  for (int frameNumber = 0; frameNumber < kStill + 20; ++frameNumber) {
    SCOPED_TRACE(frameNumber);
    // Both squares move on every frame: one about the hole, one about the border.
    const float sway = float(frameNumber % 5) * 4;
    seen.SetPosition({sway - 20, 0, 0});
    hidden.SetPosition({border, sway - 20, 0});
    const std::int64_t callsBefore = Gpu::DrawCalls();
    const Image shot = stage.Shot();
    const Seen expected[] = {{{sway - 20, 0}, red},
                             {{border, sway - 20}, green},
                             {{-hole + 10, 0}, blue},
                             {{-border, 0}, green},
                             {{0, border * 2}, blue}};
    ExpectColors(shot, expected);
    // Kept: a copy of the background and the frame, and the red square; the yellow one is not
    // drawn at all. Were the frame to move with what lies under it, it would take a call more.
    if (frameNumber >= kStill) {
      EXPECT_EQ(Gpu::DrawCalls() - callsBefore, 2);
    }
  }
}

TEST(Render, OnATargetThatKeepsItsFrameOnlyWhatChangedIsDrawnAgainAndAllEndsAsAWholeFrameWould) {
  Stage stage;
  stage.Load(R"([
    {"position": [0, 0, 10], "scale": 2000, "SpriteRenderer": {"sprite": "White", "color": "#0000ff"}},
    {"name": "Still", "position": [300, 0, 5], "scale": 300, "SpriteRenderer": {"sprite": "White", "color": "#00ff00"}},
    {"name": "Mover", "scale": 40, "SpriteRenderer": {"sprite": "White", "color": "#ff0000"}},
    {"name": "Blinker", "position": [-300, 200, -1], "scale": 40, "SpriteRenderer": {"sprite": "White", "color": "#ffffff"}},
    {"name": "Veil", "position": [-300, -200, -2], "scale": 120, "SpriteRenderer": {"sprite": "White", "color": [1, 1, 1, 0.5]}}])");
  Node& mover = stage["Mover"];
  SpriteRenderer& blinker = stage.Get<SpriteRenderer>("Blinker");
  const Color blue{0, 0, 1}, red{1, 0, 0}, green{0, 1, 0}, lightBlue{0.5f, 0.5f, 1};
  const glm::ivec2 size(Screen::WindowSize());
  const RenderTarget target(size.x, size.y);
  constexpr int kStill = 40;
  for (int frame = 0; frame < kStill + 30; ++frame) {
    SCOPED_TRACE(frame);
    // The red square moves on, across the still green one and under the veil, and back; the
    // white one blinks; a cover over all comes for one frame.
    const int step = std::max(frame - kStill, 0);
    const Vec2 at = step < 15 ? Vec2(-300 + step * 40, -200 + step * 20) : Vec2(300, 0);
    mover.SetPosition({at, 0});
    blinker.color.a = frame % 2 == 0 ? 1.0f : 0.0f;
    if (frame == kStill + 20) Overlay::Cover({0, 0, 0, 1});
    const std::int64_t callsBefore = Gpu::DrawCalls();
    DrawFrame();
    Overlay::Clear();
    const std::int64_t calls = Gpu::DrawCalls() - callsBefore;
    const Image shot = target.Read();
    if (frame == kStill + 20) {
      EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {0, 0}), kBlack));
      continue;
    }
    const bool isUnderVeil = std::abs(at.x + 300) < 60 && std::abs(at.y + 200) < 60;
    const Seen seen[] = {{at, isUnderVeil ? Color{1, 0.5f, 0.5f} : red},
                         {{-300, 200}, frame % 2 == 0 ? kWhite : blue},
                         {{-340, -160}, lightBlue},
                         {{420, 120}, green},
                         {{-600, 300}, blue}};
    ExpectColors(shot, seen);
    // Where the squares were a frame before, what stands still shows again.
    for (const int back : {1, 2}) {
      const int earlier = std::max(frame - back - kStill, 0);
      const Vec2 was = earlier < 15 ? Vec2(-300 + earlier * 40, -200 + earlier * 20) : Vec2(300, 0);
      if (glm::distance(was, at) < 60) continue;
      const bool wasOnStill = std::abs(was.x - 300) < 130 && std::abs(was.y) < 130;
      const bool wasUnderVeil = std::abs(was.x + 300) < 60 && std::abs(was.y + 200) < 60;
      EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, was), wasOnStill     ? green
                                                     : wasUnderVeil ? lightBlue
                                                                    : blue))
          << "where the square was " << back << " frames before";
    }
    // Once all is kept, a frame puts back the picture where things changed and draws them there,
    // in a few calls; a frame with nothing changed would draw none.
    if (frame > kStill + 2 && frame != kStill + 21) {
      EXPECT_LE(calls, 4);
    }
  }
}

TEST(Render, WhatIsDrawnLaterOpaqueOverATileHidesWhatLiesThereAndOnlyTheRestIsDrawn) {
  Stage stage;
  // A wall as large as the view, opaque green but for a square window (on the texture's cells of
  // 16 texels along x, 3 texels off them along y), before a backdrop that
  // sways a little every frame, so that nothing can be kept; in the window a red square moves.
  Image wall(160, 90);
  for (int y = 0; y < 90; ++y) {
    for (int x = 0; x < 160; ++x) {
      const bool isWindow = x >= 64 && x < 96 && y >= 29 && y < 61;
      wall.Set(x, y, isWindow ? Color{0, 0, 0, 0} : Color{0, 1, 0, 1});
    }
  }
  stage.Load(R"([
    {"name": "Backdrop", "position": [0, 0, 10], "scale": [1300, 700], "SpriteRenderer": {"sprite": "White", "color": "#0000ff"}},
    {"name": "Mover", "position": [0, 0, 5], "scale": 60, "SpriteRenderer": {"sprite": "White", "color": "#ff0000"}},
    {"name": "Wall", "SpriteRenderer": {}}])");
  SpriteRenderer& shown = stage.Get<SpriteRenderer>("Wall");
  shown.sprite = Sprite::Whole(Texture::FromImage(std::move(wall)));
  const Vec2 viewSize = Camera::Main()->View().Size();
  stage["Wall"].SetLocalScale(Vec3(viewSize.x / shown.sprite.quad.width));
  const float window = viewSize.y * 32 / 90;
  const float viewPixels = 1280.0f * 720;
  const Color blue{0, 0, 1}, red{1, 0, 0}, green{0, 1, 0};
  for (int frame = 0; frame < 50; ++frame) {
    SCOPED_TRACE(frame);
    const float sway = float(frame % 3) * 2;
    stage["Backdrop"].SetPosition({sway, 0, 10});
    stage["Mover"].SetPosition({sway * 10 - 30, 0, 5});
    const double drawnBefore = Gpu::DrawnPixels();
    const Image shot = stage.Shot();
    const double drawn = (Gpu::DrawnPixels() - drawnBefore) / viewPixels;
    const Seen seen[] = {{{sway * 10 - 30, 0}, red},
                         {{window / 2 - 10, window / 2 - 10}, blue},
                         {{-window / 2 + 5, -window / 2 + 5}, blue},
                         {{window / 2 + 10, 0}, green},
                         {{-600, 300}, green}};
    ExpectColors(shot, seen);
    // The wall all over the view, and the backdrop only where the window shows it: what it hides
    // would take almost as much again.
    if (frame >= 40) {
      EXPECT_GT(drawn, 1.0);
      EXPECT_LT(drawn, 1.0 + 2 * (window * window) / (viewSize.x * viewSize.y));
    }
  }
}

TEST(Render, APictureFirstDrawnInAFrameThatKeepsNothingShowsAtOnce) {
  Stage stage;
  // A veil that has long stood still over a backdrop that sways, so that each frame is drawn
  // whole and nothing kept; then a picture that has never been drawn, whose texels are not known
  // yet, comes on top.
  stage.Load(R"([
    {"name": "Backdrop", "position": [0, 0, 10], "scale": [1300, 700], "SpriteRenderer": {"sprite": "White", "color": "#0000ff"}},
    {"name": "Veil", "scale": [1400, 800], "SpriteRenderer": {"sprite": "White", "color": [1, 1, 1, 0.5]}},
    {"name": "Late", "position": [0, 0, -1], "scale": 10, "SpriteRenderer": {}}])");
  Image red(16, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 16; ++x) red.Set(x, y, {1, 0, 0, 1});
  }
  for (int frame = 0; frame < 45; ++frame) {
    SCOPED_TRACE(frame);
    stage["Backdrop"].SetPosition({float(frame % 3) * 2, 0, 10});
    if (frame == 40) {
      stage.Get<SpriteRenderer>("Late").sprite = Sprite::Whole(Texture::FromImage(red));
    }
    const Image shot = stage.Shot();
    EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {300, 0}), {0.5f, 0.5f, 1}));
    if (frame >= 40) {
      EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {0, 0}), {1, 0, 0}));
    }
  }
}

TEST(Render, OnATargetThatKeepsItsFrameWhatChangesUnderAStillVeilIsDrawnAgainAndNothingElse) {
  Stage stage;
  // A veil over all that has long stood still, over a square that moves: nothing can be kept, as
  // the veil lies over what moves, but only where the square is and was need be drawn again.
  // Two masked squares stand still in corners, and a white dot over all in another.
  stage.Load(R"([
    {"name": "Mover", "position": [0, 0, 5], "scale": 40, "SpriteRenderer": {"sprite": "White", "color": "#ff0000"}},
    {"name": "Veil", "scale": [1400, 800], "SpriteRenderer": {"sprite": "White", "color": [0, 0, 1, 0.5]}},
    {"name": "Window", "position": [500, -250], "scale": 60, "SpriteMask": {"sprite": "White"}},
    {"name": "Masked", "position": [500, -250, -1], "scale": 200, "SpriteRenderer": {"sprite": "White", "color": "#00ff00", "mask": "/Window"}},
    {"name": "Window2", "position": [500, 250], "scale": 60, "SpriteMask": {"sprite": "White"}},
    {"name": "Masked2", "position": [500, 250, -1.5], "scale": 200, "SpriteRenderer": {"sprite": "White", "color": "#00ff00", "mask": "/Window2"}},
    {"name": "Dot", "position": [-500, -250, -2], "scale": 20, "SpriteRenderer": {"sprite": "White"}}])");
  const Color background = Camera::Main()->background;
  const Color veiled = background * 0.5f + Color{0, 0, 0.5f, 0.5f}, redVeiled{0.5f, 0, 0.5f};
  const glm::ivec2 size(Screen::WindowSize());
  const RenderTarget target(size.x, size.y);
  const auto placeAt = [](int frame) { return Vec2(-400 + float(frame % 16) * 50, 100); };
  for (int frame = 0; frame < 70; ++frame) {
    SCOPED_TRACE(frame);
    stage["Mover"].SetPosition({placeAt(frame), 5});
    const double drawnBefore = Gpu::DrawnPixels();
    DrawFrame();
    const double drawn = (Gpu::DrawnPixels() - drawnBefore) / (double(size.x) * size.y);
    const Image shot = target.Read();
    EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, placeAt(frame)), redVeiled));
    EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {500, -250}), {0, 1, 0}));
    // Where it was one and two frames before, and where it never goes.
    for (const Vec2& at : {placeAt(frame + 15), placeAt(frame + 14), Vec2(300, -200)}) {
      EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, at), veiled)) << "at " << at.x << ", " << at.y;
    }
    if (frame >= 40) {
      EXPECT_LT(drawn, 0.1);
    }
  }
  // Once nothing moves, a frame changes nothing there, and the window need not be shown again.
  EXPECT_FALSE(DrawFrame());
  stage["Mover"].SetPosition({0, 0, 5});
  EXPECT_TRUE(DrawFrame());
}

TEST(Render, WhatIsDrawnAgainWhereItChangedEndsAsAWholeDrawingWouldTurnedPicturesToo) {
  Stage stage;
  // Checked pictures, whose every texel shows: a still one over much of the view; a large turned
  // one that stands still over an upright one that moves under it, so that only the part of it
  // where that one is and was is drawn again; a small turned one that moves; and a moving veil.
  Image checks(32, 32);
  for (int y = 0; y < 32; ++y) {
    for (int x = 0; x < 32; ++x) {
      checks.Set(x, y, (x / 4 + y / 4) % 2 ? Color{1, 0.8f, 0, 1} : Color{0.1f, 0.6f, 0.3f, 1});
    }
  }
  const TexturePtr checked = Texture::FromImage(std::move(checks));
  stage.Load(R"([
    {"position": [0, 0, 10], "scale": [1400, 800], "SpriteRenderer": {"sprite": "White", "color": "#2040a0"}},
    {"name": "Still", "position": [-100, 0, 5], "scale": 12, "SpriteRenderer": {}},
    {"name": "Turned", "position": [120, 40, 2], "rotation": 27, "scale": 9, "SpriteRenderer": {}},
    {"name": "Spinner", "position": [0, 0, 1.5], "rotation": 10, "scale": 3, "SpriteRenderer": {}},
    {"name": "Upright", "position": [0, 0, 7], "scale": 4, "SpriteRenderer": {}},
    {"name": "Veil", "position": [0, 0, 1], "scale": 150, "SpriteRenderer": {"sprite": "White", "color": [1, 1, 1, 0.4]}}])");
  for (const char* name : {"Still", "Turned", "Spinner", "Upright"}) {
    stage.Get<SpriteRenderer>(name).sprite = Sprite::Whole(checked);
  }
  const auto place = [&](int frame) {
    const float step = float(std::max(frame - 35, 0));
    stage["Spinner"].SetPosition({-450 + step * 23.5f, -120 + step * 7.25f, 1.5f});
    stage["Spinner"].SetLocalAngle(10 + step * 3);
    stage["Upright"].SetPosition({300 - step * 17.25f, 140 - step * 3.5f, 7});
    stage["Veil"].SetPosition({-200 + step * 11, 200 - step * 9, 1});
  };
  constexpr int kFrames = 60;
  const glm::ivec2 size(Screen::WindowSize());
  std::vector<Image> drawn;
  {
    const RenderTarget target(size.x, size.y);
    for (int frame = 0; frame < kFrames; ++frame) {
      place(frame);
      DrawFrame();
      drawn.push_back(target.Read());
    }
  }
  for (int frame = 36; frame < kFrames; ++frame) {
    SCOPED_TRACE(frame);
    place(frame);
    const Image whole = stage.Shot();
    int differing = 0, most = 0;
    for (std::size_t each = 0; each < whole.pixels.size(); ++each) {
      const int off = std::abs(int(whole.pixels[each]) - int(drawn[frame].pixels[each]));
      differing += off > 0;
      most = std::max(most, off);
    }
    EXPECT_LE(most, 2);
    EXPECT_LE(differing, 40);
  }
}

TEST(Render, ACaptureSeesOnlyItsLayersAndCanBeShownAgainUpright) {
  Stage stage;
  stage.Load(R"([
    {"name": "Lens", "position": [3000, 0, -10],
     "Camera": {"enabled": false, "orthographicSize": 50, "cullingMask": 2, "background": "#00ff00"}},
    {"position": [3025, 25], "scale": 50, "layer": 1, "SpriteRenderer": {"sprite": "White"}},
    {"position": [2975, -25], "scale": 50, "SpriteRenderer": {"sprite": "White"}},
    {"name": "Copy", "SpriteRenderer": {}}])");
  stage.Get<SpriteRenderer>("Copy").sprite =
      Sprite::Whole(Texture::FromImage(stage.Get<Camera>("Lens").Capture(100, 100)));

  const Image shot = stage.Shot();
  EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {25, 25}), kWhite));
  EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {25, -25}), {0, 1, 0}));
  EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {-25, -25}), {0, 1, 0}));
}

TEST(Render, APictureFileIsDrawnUprightWithItsSoftPixelsPremultiplied) {
  Stage stage;
  // Row 0 is the bottom: red and green on top, half-clear blue and a clear red below.
  Image picture(2, 2);
  picture.Set(0, 1, {1, 0, 0, 1});
  picture.Set(1, 1, {0, 1, 0, 1});
  picture.Set(0, 0, {0, 0, 1, 0.5f});
  picture.Set(1, 0, {1, 0, 0, 0});
  const TemporaryFolder folder;
  ASSERT_TRUE(picture.SavePng(folder.path() / "picture.png"));
  stage.AddResource("Images/Picture.png", *ReadFile(folder.path() / "picture.png"));
  stage.Load(
      R"([{"position": [0, 0, 10], "scale": 2000, "SpriteRenderer": {"sprite": "White", "color": "#000000"}},
    {"name": "Picture", "scale": 100, "SpriteRenderer": {}}])");
  stage.Get<SpriteRenderer>("Picture").sprite = Sprite::Whole(Texture::Load("Images/Picture"));

  const Image shot = stage.Shot();
  const Seen expected[] = {{{-100, 100}, {1, 0, 0}},
                           {{100, 100}, {0, 1, 0}},
                           {{-100, -100}, {0, 0, 0.5f}},
                           {{100, -100}, {0, 0, 0}}};
  ExpectColors(shot, expected);
}

TEST(Render, PicturesDecodedAheadDrawAsThoseDecodedWhenDrawnWhateverOrderTheyAreDrawnOrDroppedIn) {
  Stage stage;
  // Each far larger than the decoder holds at once beside another, so that they wait for room;
  // the last, drawn first, waits behind all the rest.
  const Color colors[] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 0}, {0, 1, 1}, {1, 0, 1}};
  const TemporaryFolder folder;
  std::string scene = R"([{"position": [0, 0, 10], "scale": 2000,
                           "SpriteRenderer": {"sprite": "White", "color": "#000000"}})";
  for (std::size_t each = 0; each < std::size(colors); ++each) {
    Image picture(1500, 1500);
    for (int y = 0; y < picture.height; ++y) {
      for (int x = 0; x < picture.width; ++x) {
        // The top row half clear, which the map of where it is opaque must see.
        picture.Set(x, y, y == picture.height - 1 ? Color{1, 1, 1, 0.5f} : colors[each]);
      }
    }
    const std::string name = fmt::format("Picture{}", each);
    ASSERT_TRUE(picture.SavePng(folder.path() / (name + ".png")));
    stage.AddResource("Images/" + name + ".png", *ReadFile(folder.path() / (name + ".png")));
    scene += fmt::format(R"(, {{"name": "{}", "position": [{}, 0, 0], "scale": 0.05,
                                "SpriteRenderer": {{}}}})",
                         name, -250 + 100 * int(each));
  }
  stage.AddResource("Images/Damaged.png", "\x89PNG\r\n\x1a\n and then nothing like a picture");
  stage.Load(scene + "]");

  std::vector<TexturePtr> pictures;
  for (std::size_t each = 0; each < std::size(colors); ++each) {
    pictures.push_back(Texture::Load(fmt::format("Images/Picture{}", each)));
    pictures.back()->DecodeAhead();
  }
  const TexturePtr damaged = Texture::Load("Images/Damaged");
  ASSERT_TRUE(damaged);
  damaged->DecodeAhead();
  // One goes before it is ever drawn, one is given another size, and the last is drawn first.
  const int texturesBefore = Texture::Count();
  pictures[1].reset();
  EXPECT_EQ(Texture::Count(), texturesBefore - 1);
  ASSERT_TRUE(pictures[2]->Resize(4, 4));
  pictures.back()->Bind();
  for (std::size_t each = 0; each < std::size(colors); ++each) {
    if (pictures[each]) {
      stage.Get<SpriteRenderer>(fmt::format("Picture{}", each)).sprite =
          Sprite::Whole(pictures[each]);
    }
  }
  const Image shot = stage.Shot();
  for (const std::size_t each : {0, 3, 4, 5}) {
    EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {-250.0f + 100 * float(each), 0}), colors[each]))
        << "picture " << each;
    EXPECT_TRUE(pictures[each]->IsCoverKnown());
    EXPECT_TRUE(pictures[each]->CoverOf({0, 0, 1400, 1400}).isOpaque);
    EXPECT_FALSE(pictures[each]->CoverOf({0, 1400, 100, 99}).isOpaque);
  }
  // The one given a new size shows clear, as it was made, and the damaged one, once drawn, too.
  EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {-50, 0}), kBlack));
  damaged->Bind();
  Texture::UploadDecoded();
}

constexpr std::string_view kSquare = R"({"scale": 100, "SpriteRenderer": {"sprite": "White"}})";

TEST(Render, SortingLayersComeBeforeTheSortingOrderAndCanBeChangedToAListedOne) {
  Stage stage;
  stage.AddResource("Templates/Square.json", kSquare);
  stage.AddResource("Scenes/Layers.json", R"({
    "sortingLayers": [{"name": "Back", "order": -1}, {"name": "Front", "order": 2},
                      {"name": "Default", "order": 1}],
    "nodes": [
      {"name": "Camera", "position": [0, 0, -100], "Camera": {}},
      {"template": "Square", "position": [-200, 0, 20],
       "SpriteRenderer": {"color": "#ff0000", "sortingLayer": "Front"}},
      {"template": "Square", "position": [-200, 0, -20],
       "SpriteRenderer": {"color": "#0000ff", "sortingOrder": 9}},
      {"template": "Square", "position": [0, 0, 20], "SpriteRenderer": {"color": "#ff0000"}},
      {"name": "Moved", "template": "Square", "position": [0, 0, -20],
       "SpriteRenderer": {"color": "#0000ff", "sortingLayer": "Back", "sortingOrder": 9}},
      {"template": "Square", "position": [200, 0, 20],
       "SpriteRenderer": {"color": "#0000ff", "sortingLayer": "Back", "sortingOrder": 1}},
      {"template": "Square", "position": [200, 0, 30],
       "SpriteRenderer": {"color": "#ff0000", "sortingLayer": "Back", "sortingOrder": 2}}]})");
  ASSERT_TRUE(stage.Open("Layers"));
  Image shot = stage.Shot();
  for (const float x : {-200, 0, 200}) {
    EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {x, 0}), {1, 0, 0})) << "at " << x;
  }

  auto& moved = stage.Get<SpriteRenderer>("Moved");
  EXPECT_TRUE(moved.SetSortingLayer("Front"));
  EXPECT_FALSE(moved.SetSortingLayer("Nowhere"));
  EXPECT_EQ(moved.sortingLayer.Name(), "Front");
  shot = stage.Shot();
  EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {0, 0}), {0, 0, 1}));
}

TEST(Render, ASceneThatDrawsOnALayerItDoesNotListIsRefused) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {R"("nodes": [{"name": "Stray", "SpriteRenderer": {"sortingLayer": "Nowhere"}}])",
       "Stray draws on the sorting layer \"Nowhere\""},
      {R"("nodes": [{"name": "Copy", "template": "Glow"}])",
       "Copy draws on the sorting layer \"Glow\""},
      {R"("sortingLayers": [{"name": "Glow", "order": 1}, {"name": "Glow", "order": 2}], "nodes": [])",
       "listed twice"},
      {R"("sortingLayers": [{"name": "Default", "order": 1}, {"name": "Default", "order": 2}], "nodes": [])",
       "listed twice"},
  };
  for (const auto& [scene, error] : cases) {
    Stage stage;
    stage.AddResource("Templates/Glow.json", R"({"SpriteRenderer": {"sortingLayer": "Glow"}})");
    stage.AddResource("Scenes/Wrong.json", fmt::format("{{{}}}", scene));
    EXPECT_FALSE(stage.Open("Wrong"));
    ASSERT_EQ(stage.Faults().size(), 1u) << scene;
    EXPECT_THAT(stage.Faults()[0], testing::HasSubstr(error));
  }
}

TEST(Render, APolylineRunsThroughItsPointsAtItsWidthWithWeldedCornersAndItsPicture) {
  Stage stage;
  stage.Load(R"([
    {"name": "Bent", "position": [0, 0, 5], "scale": 3,
     "Polyline": {"points": [[-300, -100, 40], [0, -100], [0, -100], [0, 200]], "width": 40,
                  "sprite": "White", "color": "#ff0000"}},
    {"name": "Striped", "Polyline": {"points": [[-300, 250], [300, 250]], "width": 40}}])");
  // Row 0 is the bottom: the line's right edge.
  Image stripes(1, 2);
  stripes.Set(0, 0, {0, 0, 1, 1});
  stripes.Set(0, 1, {0, 1, 0, 1});
  const TexturePtr picture = Texture::FromImage(stripes);
  picture->filter = Texture::Filter::Point;
  stage.Get<Polyline>("Striped").sprite = Sprite::Whole(picture);

  const Vec2 outerCorner{15, -115};
  const Seen seen[] = {{{-150, -100}, {1, 0, 0}}, {{-150, -125}, kBlack}, {{0, 150}, {1, 0, 0}},
                       {{-10, 150}, {1, 0, 0}},   {{25, 150}, kBlack},    {outerCorner, kBlack},
                       {{0, 260}, {0, 1, 0}},     {{0, 240}, {0, 0, 1}},  {{0, 275}, kBlack}};
  Image shot = stage.Shot();
  ExpectColors(shot, seen);

  auto& bent = stage.Get<Polyline>("Bent");
  bent.isWelded = true;
  EXPECT_TRUE(IsAbout(Stage::ColorAt(stage.Shot(), outerCorner), {1, 0, 0}));

  bent.SetColor8({255, 255, 0, 0});
  EXPECT_EQ(bent.Color8(), (Rgba8{255, 255, 0, 0}));
  EXPECT_TRUE(IsAbout(Stage::ColorAt(stage.Shot(), {-150, -100}), kBlack));
  // More points than 16-bit vertex numbers could reach in one piece.
  auto& striped = stage.Get<Polyline>("Striped");
  striped.points.clear();
  for (int i = 0; i <= 20000; ++i) striped.points.emplace_back(-400 + i * 0.04f, 300, 0);
  ExpectColors(stage.Shot(), std::vector<Seen>{{{-390, 290}, {0, 0, 1}}, {{390, 290}, {0, 0, 1}}});
  bent.SetColor8({255, 255, 0, 255});
  bent.points.back() = {300, -100, 0};
  shot = stage.Shot();
  EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {150, -100}), {1, 1, 0}));
  EXPECT_TRUE(IsAbout(Stage::ColorAt(shot, {0, 150}), kBlack));
}

TEST(Render, MasksClipWhatIsGivenToThemEachByItselfAndSkeletonsToo) {
  Stage stage;
  stage.Load(R"([
    {"name": "A", "position": [-70, 0], "scale": [260, 200], "SpriteMask": {"sprite": "White"}},
    {"name": "B", "position": [100, 0], "scale": 100, "SpriteMask": {}},
    {"name": "C", "position": [-395, -210], "scale": [90, 220], "SpriteMask": {"sprite": "White"}},
    {"name": "Red", "position": [0, 0, -1], "scale": 600,
     "SpriteRenderer": {"sprite": "White", "color": "#ff0000", "mask": "/A"}},
    {"name": "Green", "scale": 600,
     "SpriteRenderer": {"sprite": "White", "color": "#00ff00", "mask": "/B"}},
    {"name": "Doll", "position": [-400, -300], "Skeleton": {"rig": "Test_Doll", "mask": "/C"}}])");
  // B's shape is the left half of its picture, which is clear on the right.
  Image half(2, 1);
  half.Set(0, 0, kWhite);
  const TexturePtr picture = Texture::FromImage(half);
  picture->filter = Texture::Filter::Point;
  stage.Get<SpriteMask>("B").sprite = Sprite::Whole(picture);
  auto& doll = stage.Get<Skeleton>("Doll");
  doll.SetMainTexture(Texture::Load("Images/Atlas/Test_Pictures"));

  const auto expect = [&](std::initializer_list<Seen> seen) {
    ExpectColors(stage.Shot(), {seen.begin(), seen.size()});
  };
  const Color red{1, 0, 0}, green{0, 1, 0}, blue{0, 0, 1};
  expect({{{-100, 0}, red},
          {{30, 0}, red},
          {{80, 0}, green},
          {{150, 0}, kBlack},
          {{80, 70}, kBlack},
          {{-100, 150}, kBlack},
          {{-400, -250}, red},
          {{-370, -200}, blue},
          {{-320, -200}, kBlack}});

  doll.mask = nullptr;
  stage.Get<SpriteRenderer>("Green").mask = stage.Get<SpriteMask>("A");
  stage.Get<SpriteRenderer>("Red").mask = stage.Get<SpriteMask>("B");
  expect({{{-100, 0}, green}, {{80, 0}, red}, {{150, 0}, kBlack}, {{-320, -200}, blue}});

  stage.Get<SpriteMask>("A").SetEnabled(false);
  stage["B"].SetActive(false);
  expect({{{-100, 0}, kBlack}, {{80, 0}, kBlack}, {{-400, -250}, red}});
}

TEST(Render, MoreMasksThanStencilBitsStillClipEachItsOwn) {
  Stage stage;
  std::string nodes = "[";
  for (int i = 0; i < 10; ++i) {
    nodes += fmt::format(
        R"({{"name": "M{0}", "position": [{1}, 0], "scale": 60, "SpriteMask": {{"sprite": "White"}}}},
           {{"position": [{1}, 0, {2}], "scale": 90,
             "SpriteRenderer": {{"sprite": "White", "color": "#ff0000", "mask": "/M{0}"}}}},)",
        i, -450 + 100 * i, 10 - i);
  }
  // The first mask's bit has gone to the ninth by the time this comes to be drawn.
  nodes += R"({"position": [0, 0, -10], "scale": 2000,
               "SpriteRenderer": {"sprite": "White", "color": "#00ff00", "mask": "/M0"}}])";
  stage.Load(nodes);
  const Seen seen[] = {{{-450, 0}, {0, 1, 0}}, {{-450, 40}, kBlack}, {{-350, 0}, {1, 0, 0}},
                       {{50, 0}, {1, 0, 0}},   {{50, 40}, kBlack},   {{450, 0}, {1, 0, 0}},
                       {{450, 40}, kBlack},    {{0, 0}, kBlack}};
  ExpectColors(stage.Shot(), seen);
}

TEST(Render, AMaskFromAnAtlasClipsByTheShapeOfItsOwnPictureWhereverItLiesOnThePage) {
  // The window is a disc of radius 100, a small part of its atlas's page beside a wall and clear
  // space; it clips a green that fills the view.
  constexpr float kRadius = 100, kEdge = 8;
  const Vec2 centre(40, -30);
  const Color green{0, 1, 0};
  for (const glm::ivec2& size : {glm::ivec2(1280, 720), glm::ivec2(1920, 1080)}) {
    Stage stage({.size = size});
    stage.Load(R"([
      {"name": "Window", "position": [40, -30], "SpriteMask": {"sprite": "Test_Masks/window"}},
      {"name": "Green", "scale": 2000,
       "SpriteRenderer": {"sprite": "White", "color": "#00ff00", "mask": "/Window"}}])");
    const Image shot = stage.Shot();
    int wrong = 0;
    std::string seen;
    for (float x = -1.5f * kRadius; x <= 1.5f * kRadius; x += 4) {
      for (float y = -1.5f * kRadius; y <= 1.5f * kRadius; y += 4) {
        const float away = glm::length(Vec2(x, y));
        if (std::abs(away - kRadius) < kEdge) continue;
        const bool isInside = away < kRadius;
        if (IsAbout(Stage::ColorAt(shot, centre + Vec2(x, y)), isInside ? green : kBlack)) continue;
        if (++wrong <= 5) seen += fmt::format(" ({}, {}) {}", x, y, isInside ? "hidden" : "shown");
      }
    }
    EXPECT_EQ(wrong, 0) << "at " << size.x << "x" << size.y << ":" << seen;
  }
}

TEST(Render, ASpriteIsStretchedToTheSizeItIsGivenAboutItsPivot) {
  Stage stage;
  stage.Load(R"([{"name": "Rod", "position": [100, 0], "SpriteRenderer": {}}])");
  auto& rod = stage.Get<SpriteRenderer>("Rod");
  // A picture that lies to the left of its pivot, as a rod that reaches back from a wheel.
  rod.sprite = Sprite::Whole(Texture::White());
  rod.sprite.bounds = rod.sprite.quad = {-10, -5, 10, 10};
  EXPECT_EQ(rod.Size(), Vec2(10, 10));
  rod.size = Vec2(317, rod.Size().y * 2);

  const Seen seen[] = {{{-210, 0}, kWhite}, {{-210, 8}, kWhite},  {{95, 0}, kWhite},
                       {{-222, 0}, kBlack}, {{-210, 12}, kBlack}, {{105, 0}, kBlack}};
  ExpectColors(stage.Shot(), seen);
  EXPECT_EQ(rod.Size(), Vec2(317, 20));
}

TEST(Render, AMeshGivenForATickIsDrawnAtItsDepthOnItsLayerShowingOnlyItsNearSide) {
  Stage stage;
  stage.Load(R"([
    {"position": [-200, 0], "scale": 200, "SpriteRenderer": {"sprite": "White", "color": "#0000ff"}},
    {"position": [200, 0], "scale": 200, "SpriteRenderer": {"sprite": "White", "color": "#0000ff"}}])");
  stage.AddResource("Materials/Tinted.json", R"({"color": "#ff00ff"})");
  const MaterialPtr tinted = Material::Load("Tinted");
  ASSERT_TRUE(tinted);
  EXPECT_EQ(Material::Load("Missing"), nullptr);
  // A flat box: its near face winds clockwise as the camera sees it, its far face the other way.
  auto box = std::make_shared<Mesh>();
  box->vertices = {{-1, -1, -1}, {-1, 1, -1}, {1, 1, -1}, {1, -1, -1},
                   {-1, -1, 1},  {-1, 1, 1},  {1, 1, 1},  {1, -1, 1}};
  box->triangles = {0, 1, 2, 0, 2, 3, 4, 6, 5, 4, 7, 6};
  const auto place = [](Vec3 at) {
    Mat4 matrix(50);
    matrix[3] = Vec4(at, 1);
    return matrix;
  };
  SubmittedMeshes::Submit(box, place({-200, 0, -5}), tinted, 0, {1, 1, 0, 0.5f});
  SubmittedMeshes::Submit(box, place({200, 0, 5}), nullptr, 0, {1, 0, 0, 1});
  SubmittedMeshes::Submit(box, place({0, 200, 0}), nullptr, 0, {1, 0, 0, 1});
  SubmittedMeshes::Submit(box, place({0, -200, 0}), nullptr, 5, {1, 0, 0, 1});
  SubmittedMeshes::Submit(box, place({0, -200, 0}), nullptr, 33, {1, 0, 0, 1});
  stage.Get<Camera>("Camera").cullingMask = ~(1 << 5);

  const Seen seen[] = {{{-200, 0}, {0.5f, 0, 0.5f}},
                       {{-200, 70}, {0, 0, 1}},
                       {{200, 0}, {0, 0, 1}},
                       {{0, 200}, {1, 0, 0}},
                       {{0, -200}, kBlack}};
  Image shot = stage.Shot();
  ExpectColors(shot, seen);
  EXPECT_TRUE(IsAbout(Stage::ColorAt(stage.Shot(), {0, 200}), {1, 0, 0}));

  stage.Tick();
  EXPECT_TRUE(IsAbout(Stage::ColorAt(stage.Shot(), {0, 200}), kBlack));
}

class Scribble : public LineDrawer {
 public:
  static void Describe(TypeBuilder<Scribble>& type) { type.Base<LineDrawer>(); }

  void OnDrawLines() override {
    ++calls;
    Line({-300, 100.5f}, {300, 100.5f}, {1, 0, 0, 1});
    const Vec2 curve[] = {
        {-300.5f, -300}, {-300.5f, -100.5f}, {-300.5f, -100.5f}, {299.5f, -100.5f}};
    Curve(curve, {0, 1, 0, 1});
  }

  int calls = 0;
};

TEST(Render, LineDrawersQueueTheirLinesInEachDrawnFrameOverAllThatTheCameraDrew) {
  Stage stage({.size = {1024, 768}});  // A unit to a pixel.
  Types::Add<Scribble>();
  stage.Load(R"([
    {"position": [0, 0, -50], "scale": 2000, "SpriteRenderer": {"sprite": "White", "color": "#0000ff"}},
    {"name": "Seen", "Scribble": {}},
    {"name": "Off", "Scribble": {"enabled": false}},
    {"name": "Unseen", "layer": 3, "Scribble": {}}])");
  stage.Get<Camera>("Camera").cullingMask = ~(1 << 3);
  stage.Tick();
  auto& seen = stage.Get<Scribble>("Seen");
  EXPECT_EQ(seen.calls, 0);

  const Image shot = stage.Shot();
  const Seen expected[] = {{{0, 100.5f}, {1, 0, 0}},     {{0, 102.5f}, {0, 0, 1}},
                           {{-300.5f, -200}, {0, 1, 0}}, {{0, -100.5f}, {0, 1, 0}},
                           {{-302.5f, -200}, {0, 0, 1}}, {{0, -98.5f}, {0, 0, 1}}};
  ExpectColors(shot, expected);
  stage.Shot();
  EXPECT_EQ(seen.calls, 2);
  EXPECT_EQ(stage.Get<Scribble>("Off").calls, 0);
  EXPECT_EQ(stage.Get<Scribble>("Unseen").calls, 0);

  stage["Seen"].SetActive(false);
  stage.Get<Scribble>("Off").SetEnabled(true);
  stage.Shot();
  EXPECT_EQ(seen.calls, 2);
  EXPECT_EQ(stage.Get<Scribble>("Off").calls, 1);
}

float WidthOf(const std::string& text) { return TextLayout({.text = text}).Bounds().width; }

/// Where the ink is heaviest, from -0.5 at the left to 0.5 at the right.
float CenterOfInk(const std::string& text) {
  const Image image = TextLayout({.text = text}).Paint(1);
  float ink = 0, moment = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      ink += image.At(x, y).a;
      moment += image.At(x, y).a * x;
    }
  }
  return moment / ink / image.width - 0.5f;
}

TEST(Text, ArabicJoinsAndRunsRightToLeftAndHindiFormsConjuncts) {
  EXPECT_LT(WidthOf("ببب"), 2.2f * WidthOf("ب"));
  EXPECT_GT(CenterOfInk("ضضض . . . . ."), 0.1f);
  EXPECT_LT(WidthOf("क्ष"), 0.8f * (WidthOf("क") + WidthOf("ष")));
}

TEST(Text, TwoCentredLinesShareTheWordsEvenly) {
  const float eightWords = TextLayout({.text = "la la la la la la la la"}).Bounds().width;
  const Rect lines =
      TextLayout({.text = "la la la la la la la la", .box = {0.95f * eightWords, 0}}).Bounds();
  EXPECT_LT(lines.width, 0.6f * eightWords);
  EXPECT_NEAR(lines.Center().x, 0, 1);
}

TEST(Text, EveryScriptHasItsGlyphsAndShrinksIntoItsBox) {
  for (const std::string word :
       {"Stern ", "звезда ", "星星", "ほし", "별 ", "نجمة ", "তারা ", "तारा "}) {
    std::string text;
    for (int i = 0; i < 30; ++i) text += word;
    const TextLayout layout({.text = text, .fontSize = 40, .box = {300, 120}});
    EXPECT_EQ(layout.MissingGlyphs(), 0) << word;
    EXPECT_LE(layout.Bounds().width, 300) << word;
    EXPECT_LE(layout.Bounds().height, 120) << word;
    EXPECT_GT(layout.FontSize(), 10) << word;
  }
}

}  // namespace
}  // namespace orlo
