/*
 * Compares what the blocks show with the planet they were cut from, and checks how a planet's
 * picture is captured. A `Cabin` plays up to a built round, then the puzzle and the round's planet
 * are shot one after the other in the same place. The later tests need less: one asks a finished
 * capture again, the other hands over two tiny images without a level.
 */
#include <cstdlib>

#include "cabin.h"

namespace orlo {
namespace {

/// The share of the points at which two shots differ plainly.
float Unlike(const Image& one, const Image& other, const std::vector<Vec2>& points) {
  int unlike = 0;
  for (const Vec2& point : points) {
    const Color a = Stage::ColorAt(one, point), b = Stage::ColorAt(other, point);
    const float difference =
        std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
    unlike += difference > 0.12f;
  }
  return static_cast<float>(unlike) / points.size();
}

TEST(Level04Capture, TheWholePuzzleLooksJustLikeThePlanetItWasCutFrom) {
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(size.x);
    Cabin game({.size = size});
    game.WaitForPlay();
    ClasicPuzzle_Generation& puzzle = Cabin::Puzzle();
    // The level is held at the whole picture, at full size.
    puzzle.OnPuzzleGenerationCollectComplete = {&puzzle, [] {}};
    puzzle.OnPuzzleGenerationBlocksExpandComplete = {&puzzle, [] {}};
    // Being collected and standing still are asked separately, since a shot of a moving block
    // would show it out of place.
    puzzle.AutoCollect(0);
    ASSERT_TRUE(
        game.WaitUntil([&] { return puzzle.IsCheckCollect() && puzzle.IsCheckBlockStop(); }, 5));
    puzzle.ExpanBlocks(0);
    game.Wait(1);
    for (const Ref<Block>& block : puzzle.Blocks()) {
      EXPECT_EQ(block->Box().size, Vec2(170, 170));
    }
    const Image tiles = game.Shot();

    puzzle.HideBlocks();
    Cabin::RoundPlanet().node().SetPosition(puzzle.node().Position());
    game.Tick();
    const Image planet = game.Shot();

    const Vec2 centre = puzzle.node().Position();
    std::vector<Vec2> inside, seams;
    // Three blocks of 170 span 510, so 250 either way stays 5 inside the border. These steps land
    // on even offsets and miss the joints at 85, so points at 84.5 and 85.5 are gathered apart,
    // with a limit of their own.
    for (float x = -250; x <= 250; x += 2) {
      for (float y = -250; y <= 250; y += 2) inside.push_back(centre + Vec2(x, y));
      for (const float edge : {-85.0f, 85.0f}) {
        for (const float side : {-0.5f, 0.5f}) {
          seams.push_back(centre + Vec2(x, edge + side));
          seams.push_back(centre + Vec2(edge + side, x));
        }
      }
    }
    if (const char* folder = std::getenv("LEVEL04_SHOTS")) {
      const std::string name = std::string(folder) + "/whole_" + std::to_string(size.x);
      tiles.SavePng(name + "_tiles.png");
      planet.SavePng(name + "_planet.png");
    }
    EXPECT_LT(Unlike(tiles, planet, inside), 0.03f) << "sharp, and in place";
    EXPECT_LT(Unlike(tiles, planet, seams), 0.03f) << "the tiles meet without seams";
  }
}

TEST(Level04Capture, ALaterRequestReportsTheSamePictureAtOnce) {
  Cabin game;
  game.WaitForPlay();
  ClasicPuzzle_ImageCapture& capture = Cabin::RoundPlanet();
  const auto picture = capture.TextureTransparentBackground();
  int reports = 0;
  // The first capture is already over, so the one report has to come from inside this `Init`,
  // before a tick passes.
  capture.OnPuzzleImageCaptureComplete = {&capture, [&](ClasicPuzzle_ImageCapture&) { ++reports; }};
  capture.Init();
  EXPECT_EQ(reports, 1);
  game.Tick();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(capture.TextureTransparentBackground(), picture);
}

TEST(Level04Capture, APictureOverBlackAndWhiteKeepsItsTransparency) {
  Image black(3, 1), white(3, 1);
  const Color solid{0.2f, 0.1f, 0};
  black.Set(0, 0, solid), white.Set(0, 0, solid);
  black.Set(1, 0, {0, 0, 0}), white.Set(1, 0, {1, 1, 1});
  // The two backgrounds differ by 0.5 here, so alpha is 1 - 0.5 = 0.5 and the red is 0.25 / 0.5 =
  // 0.5. The solid pixel differs by 0, the empty one by 1.
  black.Set(2, 0, {0.25f, 0.1f, 0.05f}), white.Set(2, 0, {0.75f, 0.6f, 0.55f});
  const Image picture = ClasicPuzzle_ImageCapture::CalculateOutputTexture(black, white);
  const Color covered = picture.At(0, 0), empty = picture.At(1, 0), half = picture.At(2, 0);
  EXPECT_NEAR(covered.a, 1, 0.01f);
  EXPECT_NEAR(covered.r, 0.2f, 0.01f);
  EXPECT_NEAR(covered.g, 0.1f, 0.01f);
  EXPECT_EQ(empty.a, 0);
  EXPECT_NEAR(half.a, 0.5f, 0.01f);
  EXPECT_NEAR(half.r, 0.5f, 0.02f);
}

}  // namespace
}  // namespace orlo
