/*
 * Runs the baker on small sources written to a temporary folder and checks the files it puts out.
 * Each test writes below `content`, bakes into `out`, then reads the report, the atlas
 * descriptions or single pixels. Several tests change the sources and bake again into the same
 * `out`, so what the earlier run left there is part of what they check.
 */
#include <cstdlib>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "baker/bake.h"
#include "baker/bitmap.h"

namespace orlo::baker {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

// Alpha is the top byte, then red, green and blue; a pixel that nothing was drawn on is 0.
constexpr uint32_t kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

std::string Svg(const std::string& attributes, const std::string& body) {
  return "<svg xmlns='http://www.w3.org/2000/svg' " + attributes + ">\n" + body + "</svg>";
}

// The rectangle fills the whole view box, so the tile's colour reaches all four edges and nothing
// is trimmed.
std::string Tile(const std::string& colour) {
  return Svg("viewBox='0 0 20 10'", "<rect width='20' height='10' fill='" + colour + "'/>");
}

class BakerTest : public testing::Test {
 protected:
  BakerTest() {
    std::string pattern = fs::temp_directory_path() / "orlo-bake-XXXXXX";
    folder_ = mkdtemp(pattern.data());
  }
  ~BakerTest() override { fs::remove_all(folder_); }

  Path Source(const Path& file) const { return folder_ / "content" / file; }
  Path Output(const Path& file) const { return folder_ / "out" / file; }
  void Write(const Path& file, const std::string& text) const { WriteFile(Source(file), text); }
  BakeReport Run() const { return Bake(folder_ / "content", folder_ / "out", {.threads = 2}); }

  // Paths are relative to `out` and sorted, as the order of a directory walk is unspecified.
  // Whatever lies at or below a top-level name that starts with a dot is left out.
  std::vector<std::string> Outputs() const {
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder_ / "out")) {
      const std::string file = entry.path().lexically_relative(folder_ / "out");
      if (entry.is_regular_file() && !file.starts_with('.')) files.push_back(file);
    }
    std::ranges::sort(files);
    return files;
  }

  Json Region(const std::string& atlas, const std::string& name) const {
    const Json description = ReadJson(Output("Images/Atlas/" + atlas + ".json"));
    for (const Json& region : description["regions"]) {
      if (region["name"] == name) return region;
    }
    throw std::runtime_error("no region " + name);
  }

  // Painting the PNG onto a `Bitmap` lets tests read its pixels through `At`, whatever format
  // cairo loaded it in.
  Bitmap Picture(const std::string& resource) const {
    const Surface png(cairo_image_surface_create_from_png(Output(resource + ".png").c_str()),
                      cairo_surface_destroy);
    Bitmap bitmap(cairo_image_surface_get_width(png.get()),
                  cairo_image_surface_get_height(png.get()));
    const Canvas canvas = bitmap.AsCanvas();
    cairo_set_source_surface(canvas.get(), png.get(), 0, 0);
    cairo_paint(canvas.get());
    return bitmap;
  }

  /// Counted from the region's top left pixel.
  uint32_t Pixel(const std::string& atlas, const std::string& region, int x, int y,
                 int density = 1) const {
    // The description gives positions at density 1, while x and y count pixels of the page that is
    // read. A region at 30 starts at 60 in the @2x page, and an x of -1 reads 59, just outside it.
    const Json pixels = Region(atlas, region)["pixels"];
    return Picture("Images/Atlas/" + atlas + (density == 2 ? "@2x" : ""))
        .At(pixels[0].get<int>() * density + x, pixels[1].get<int>() * density + y);
  }

  Path folder_;
};

// The circle spans 0 to 20 across and -60 to -40 down. A margin of one pixel on each side makes
// the region 22 x 22 with its corner at (-1, -61), and the pivot (12, -48) becomes (13, 13) from
// that corner. The eye is drawn in full although the source hides it; only the `hidden` flag
// tells.
TEST_F(BakerTest, CutsACharacterIntoPartsThatKeepTheirPlaces) {
  Write("Farm.atlas/cow.svg", Svg("viewBox='-50 -100 100 100'", R"(
      <g id="body" class="part"><rect x="-40" y="-60" width="80" height="50" fill="#f00"/></g>
      <g transform='translate(10 -50)'>
        <g id="eye" class="part" display="none" data-pivot="12 -48" data-bone="head"
           data-slot="eyes" data-blend="additive"><circle r="10" fill="#00f"/></g>
      </g>)"));
  ASSERT_THAT(Run().errors, ElementsAre());

  Json eye = Region("Farm", "cow/eye");
  // Where the region lies in the page is up to the packing, so it is not compared.
  eye.erase("pixels");
  EXPECT_EQ(eye, Json::parse(R"({"name": "cow/eye", "size": [22, 22], "trim": [0, 0, 22, 22],
      "pivot": [13, 13], "drawing": "cow", "place": [-1, -61], "part": "eye", "bone": "head",
      "slot": "eyes", "hidden": true, "blend": "additive"})"));
  EXPECT_EQ(Pixel("Farm", "cow/eye", 11, 11), kBlue);
  EXPECT_EQ(Pixel("Farm", "cow/eye", 2, 19), 0u) << "the body behind it is not in it";
  // This pixel is (10, -50) in the drawing, the centre of the eye.
  EXPECT_EQ(Pixel("Farm", "cow/body", 51, 11), kRed) << "nor is the eye in the body";
  // Without a `data-pivot`, the pivot is the middle of the part's own 82 x 52 region, not of the
  // view box.
  EXPECT_EQ(Region("Farm", "cow/body")["pivot"], Json({41, 26}));
}

TEST_F(BakerTest, TrimsAPictureButKeepsItsSizeWhateverItsResolution) {
  const std::string square = "<rect x='40' y='20' width='20' height='40' fill='#f00'/>";
  Write("A.atlas/sharp.svg", Svg("viewBox='0 0 200 100' data-pivot='0 100'", square));
  Write("A.atlas/soft.svg", Svg("viewBox='0 0 200 100' data-resolution='0.25'", square));
  ASSERT_THAT(Run().errors, ElementsAre());

  const Json sharp = Region("A", "sharp"), soft = Region("A", "soft");
  EXPECT_EQ(sharp["size"], Json({200, 100}));
  EXPECT_EQ(sharp["trim"], Json({39, 19, 22, 42}));
  EXPECT_EQ(sharp["pivot"], Json({0, 100}));
  EXPECT_EQ(soft["size"], Json({200, 100}));
  // At a resolution of 0.25 a pixel covers 4 units. The square takes 5 x 10 pixels from (10, 5);
  // the margin makes it 7 x 12 from (9, 4), which is 28 x 48 units from (36, 16). So the margin is
  // one pixel, not one unit.
  EXPECT_EQ(soft["trim"], Json({36, 16, 28, 48}));
  EXPECT_EQ(soft["pixels"][2], 7);
}

TEST_F(BakerTest, ContinuesTilesPastTheirEdgesAtBothDensities) {
  Write("A.atlas/red.svg", Tile("#f00"));
  Write("A.atlas/blue.svg", Tile("#00f"));
  ASSERT_THAT(Run().errors, ElementsAre());

  for (const int density : {1, 2}) {
    for (const auto& [tile, colour] : {std::pair{"red", kRed}, {"blue", kBlue}}) {
      // The pixels diagonally outside the top left and bottom right corners must carry the tile's
      // own colour, not the neighbour's or none.
      EXPECT_EQ(Pixel("A", tile, -1, -1, density), colour);
      EXPECT_EQ(Pixel("A", tile, 20 * density, 10 * density, density), colour);
    }
  }
  const Bitmap page = Picture("Images/Atlas/A");
  EXPECT_EQ(Picture("Images/Atlas/A@2x").width(), 2 * page.width());
  EXPECT_GT(std::min(page.width(), page.height()), 32) << "or it would pass for a placeholder";
  EXPECT_EQ(Picture("Images/Atlas/A.placeholder").width(), 32);
}

TEST_F(BakerTest, PalettesMakeVariantsAndWholeAtlases) {
  // The two entries of `Swapped` feed each other: red must turn green and stay so, not go on to
  // red by the second. The key `#FF0000` must also match the short `#f00`.
  Write("colours.json", R"({"Same": {}, "Swapped": {"#FF0000": "#0f0", "#00ff00": "#f00"}})");
  // The id `f00` makes the link look like a colour. If the palette changed it too, `use` would
  // point at nothing and the ship would be empty.
  Write("One.atlas/ship.svg", Svg("viewBox='0 0 20 10'", R"(
      <defs><rect id="f00" width="20" height="10"/></defs><use href="#f00" style="fill:#f00"/>)"));
  Write("One.atlas/atlas.json", R"({"palettes": "../colours.json",
      "variants": {"ship": {"Same": "ship_red", "Swapped": "ship_green"}}})");
  Write("Many.atlas/fin.svg", Tile("#f00"));
  Write("Many.atlas/atlas.json", R"({"palettes": "../colours.json",
      "atlases": {"Swapped": {"name": "Green", "suffix": "g"}}})");
  ASSERT_THAT(Run().errors, ElementsAre());

  EXPECT_EQ(Pixel("One", "ship_red", 5, 5), kRed);
  EXPECT_EQ(Pixel("One", "ship_green", 5, 5), kGreen);
  EXPECT_EQ(Pixel("Green", "fing", 5, 5), kGreen);

  // Only the palette file changes, yet both atlases that refer to it must be baked again.
  Write("colours.json", R"({"Same": {}, "Swapped": {"#f00": "#00f"}})");
  EXPECT_EQ(Run().baked, 2);
  EXPECT_EQ(Pixel("Green", "fing", 5, 5), kBlue);
}

TEST_F(BakerTest, GivesEachRegionOfADrawingKeptApartAnAtlasOfItsOwn) {
  Write("Menu.atlas/ground.svg", Tile("#f00"));
  Write("Menu.atlas/titles.svg", Svg("viewBox='0 0 20 10'", R"(
      <g id="en" class="part" data-name="Title_en"><rect width="20" height="10" fill="#00f"/></g>
      <g id="de" class="part" data-name="Title_de" display="none">
        <rect width="20" height="10" fill="#0f0"/></g>)"));
  Write("Menu.atlas/atlas.json", R"({"apart": ["titles"]})");
  ASSERT_THAT(Run().errors, ElementsAre());

  const auto regions = [&](const std::string& atlas) {
    const Json description = ReadJson(Output("Images/Atlas/" + atlas + ".json"));
    std::vector<std::string> names;
    for (const Json& region : description["regions"]) names.push_back(region["name"]);
    return names;
  };
  EXPECT_THAT(regions("Menu"), ElementsAre("ground"));
  EXPECT_THAT(regions("Title_en"), ElementsAre("Title_en"));
  EXPECT_THAT(regions("Title_de"), ElementsAre("Title_de"));
  EXPECT_EQ(Pixel("Title_en", "Title_en", 5, 5, 2), kBlue);
  // The German title is hidden in the drawing but still has its pixels.
  EXPECT_EQ(Pixel("Title_de", "Title_de", 5, 5), kGreen);
  EXPECT_TRUE(fs::exists(Output("Images/Atlas/Title_de.placeholder.png")));

  // Without the settings the titles return to the shared atlas, in the order of the drawing, and
  // their own atlases must go from the output.
  fs::remove(Source("Menu.atlas/atlas.json"));
  ASSERT_THAT(Run().errors, ElementsAre());
  EXPECT_THAT(regions("Menu"), ElementsAre("ground", "Title_en", "Title_de"));
  EXPECT_FALSE(fs::exists(Output("Images/Atlas/Title_en.png")));
}

TEST_F(BakerTest, KeepsTheOutputsInStepWithTheSources) {
  Write("farm/Farm.scene.json", "{} // a comment");
  Write("farm/Cow.skeleton.json", "{}");
  Write("farm/Star.template.json", "{}");
  Write("farm/notes.txt", "no resource");
  Write("media/Sounds/music/Menu.opus", "sound");
  Write("media/Sounds/music/Menu.abc", "its recipe");
  Write("media/Images/Bg/Night.svg", Tile("#00f"));
  // The two text files that are no resource do not count, and the picture counts once though it
  // gives two PNGs.
  EXPECT_EQ(Run().baked, 5);
  EXPECT_THAT(Outputs(),
              ElementsAre("Images/Bg/Night.png", "Images/Bg/Night@2x.png", "Scenes/Farm.json",
                          "Skeletons/Cow.json", "Sounds/music/Menu.opus", "Templates/Star.json"));
  EXPECT_EQ(Run().baked, 0);

  Write("media/Sounds/music/Menu.opus", "other");
  fs::remove(Output("Skeletons/Cow.json"));
  fs::remove(Source("media/Images/Bg/Night.svg"));
  // The changed sound and the missing skeleton are made again; the removed picture only loses its
  // outputs.
  EXPECT_EQ(Run().baked, 2);
  EXPECT_EQ(ReadFile(Output("Sounds/music/Menu.opus")), "other");
  EXPECT_THAT(Outputs(), ElementsAre("Scenes/Farm.json", "Skeletons/Cow.json",
                                     "Sounds/music/Menu.opus", "Templates/Star.json"));
}

// Each case adds one faulty file beside a good scene. The second run must report the fault again
// although no source has changed, and the good scene's output must survive. Removing the file
// afterwards leaves the next case with a single fault to find.
TEST_F(BakerTest, NamesTheFileAndPlaceOfAFaultUntilItIsMended) {
  const std::string box = "viewBox='0 0 9 9'", dot = "<circle r='5'/>";
  const struct {
    std::string file, text, message;
  } cases[] = {
      {"A.atlas/a.svg", Svg(box, "<g>\n</h>"), "a.svg:3: "},
      {"A.atlas/a.svg", Svg("", dot), "a.svg:1: <svg> needs a viewBox"},
      {"A.atlas/a.svg", Svg(box, "<g class='part'/>"), "a.svg:2: <g> is a part without an id"},
      {"A.atlas/a.svg", Svg(box, "<g id='p' class='part'>\n<g id='q' class='part'/></g>"),
       "a.svg:3: <g id=\"q\"> lies inside another part"},
      {"A.atlas/a.svg", Svg(box, "<g id='p' class='part' data-pivot='1 x'>" + dot + "</g>"),
       "a.svg:2: <g id=\"p\"> needs 2 number(s) in data-pivot"},
      {"A.atlas/a.svg", Svg("viewBox='0 0 3000 4'", "<rect width='3000' height='4'/>"),
       "A.atlas: does not fit 2048 x 2048; its largest region is \"a\""},
      {"A.atlas/atlas.json", R"({"variants": {"cat": {}}})", "atlas.json: variants: no drawing"},
      {"A.atlas/atlas.json", R"({"apart": ["cat"]})", "atlas.json: apart: no drawing \"cat\""},
      {"B.scene.json", "{\n,}", "B.scene.json: parse error at line 2"},
      {"other/Good.scene.json", "{}", "Scenes/Good.json is already made from"},
  };
  Write("Good.scene.json", "{}");
  for (const auto& [file, text, message] : cases) {
    Write(file, text);
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(message)));
    EXPECT_THAT(Run().errors, ElementsAre(HasSubstr(message)));
    EXPECT_TRUE(fs::exists(Output("Scenes/Good.json")));
    fs::remove(Source(file));
  }
}

}  // namespace
}  // namespace orlo::baker
