/*
 * Tests how pictures get from placeholders in a loaded scene to real textures, and how these are
 * released again. Scenes start on atlas placeholders; the static methods of
 * SpriteTexturesController swap them, loading into one shared cache whose paths the tests compare.
 * Screen height picks the plain or the "@2x" file. Backgrounds and localised pictures use the same
 * cache but replace and release their own entry. Most results are checked by the colour of single
 * pixels as well as by names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/animation/skeleton.h"
#include "engine/platform/resources.h"
#include "media/config_main.h"
#include "media/module.h"
#include "media/pictures/background_controller.h"
#include "media/pictures/plane_texture_controller.h"
#include "media/pictures/sprite_render_controllier.h"
#include "media/pictures/sprite_textures_controller.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Textures = SpriteTexturesController;

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};
constexpr char kFlag[] = R"([{"name": "Flag", "SpriteRenderer": {"sprite": "Test_Pictures/flag"},
                              "SpriteRenderControllier": {}}])";

class PictureStage : public Stage {
 public:
  // The types are registered as soon as the stage exists, before a test loads a scene. The height
  // decides the density: up to 768 the plain files serve, above it the "@2x" ones.
  explicit PictureStage(int screenHeight = 768) : Stage({.size = {1280, screenHeight}}) {
    RegisterMedia();
  }

  /// Adds a copy of the 80 x 40 test sky under another path.
  void AddSky(const std::string& path) const {
    // The read is dereferenced unchecked, so the test sky has to be among the resources.
    AddResource(path + ".png", *Resources::Read("Images/Bg/Test_Sky", ".png"));
  }
  // Takes a new shot on each call, so it sees every change made just before.
  Color Seen(float x, float y) { return ColorAt(Shot(), {x, y}); }
  TexturePtr TextureOf(std::string_view path) const { return Get<Renderer>(path).MainTexture(); }
};

// Lists the paths in the order of the cache, which the ElementsAre checks depend on.
std::vector<std::string> CachedPaths() {
  std::vector<std::string> paths;
  for (const TexturesContainer& entry : Textures::TexturesContainer()) paths.push_back(entry.name);
  return paths;
}

TEST(Atlases, ASwappedSpriteLooksTheSameAtEitherDensity) {
  // The two heights sit on either side of the limit: 768 is the last for the plain atlas and 769
  // the first for the double one.
  for (const auto& [height, name] : {std::pair{768, "Test_Pictures"}, {769, "Test_Pictures@2x"}}) {
    PictureStage stage(height);
    stage.Load(kFlag);
    EXPECT_TRUE(stage.TextureOf("Flag")->isPlaceholder);
    // Loading the scene alone reads no atlas into the cache; that waits for the swap.
    EXPECT_THAT(CachedPaths(), IsEmpty());

    Textures::ChangeAllSpriteRenderTexturesInScene();
    EXPECT_EQ(stage.TextureOf("Flag")->name, name);
    EXPECT_EQ(stage.Get<Renderer>("Flag").WorldBounds(), Rect(0, 0, 200, 100));
    // The probes lie 3 units from the drawn edges: x 103 is red and 97 black, so the left edge is
    // at 100, and y 23 against 17 puts the lower edge at 20. Both densities must meet the same
    // points, so a scale or offset wrong by more than that fails.
    EXPECT_EQ(stage.Seen(103, 97), kRed);
    EXPECT_EQ(stage.Seen(197, 63), kBlue);
    EXPECT_EQ(stage.Seen(150, 23), kWhite);
    EXPECT_EQ(stage.Seen(97, 50), kBlack);
    EXPECT_EQ(stage.Seen(150, 17), kBlack);
  }
}

TEST(Atlases, EachSwapReachesItsOwnKindsOfNode) {
  PictureStage stage;
  stage.Load(R"([{"name": "Top", "children": [
      {"name": "Sprite", "active": false, "SpriteRenderer": {"sprite": "Test_Pictures/flag"}},
      {"name": "Doll", "active": false, "Skeleton": {"rig": "Test_Doll"}},
      {"name": "Glow", "MeshRenderer": {"material": {"kind": "Additive", "atlas": "Test_Pictures"}}},
      {"name": "Rock", "MeshRenderer": {"material": {"atlas": "Test_Pictures"}}}]}])");
  // Names the children that have left their placeholder, in child order. Swaps add up, so each
  // list below contains the one before it.
  const auto swapped = [&] {
    std::vector<std::string> names;
    for (const Node* child : stage["Top"].Children()) {
      if (!child->Get<Renderer>()->MainTexture()->isPlaceholder) names.push_back(child->name);
    }
    return names;
  };

  // This reaches the two meshes and leaves the sprite and the skeleton alone. The next call finds
  // the sprite although its node is inactive, and the skeleton needs a call of its own.
  Textures::ChangeTexturesAllChild(stage["Top"]);
  EXPECT_THAT(swapped(), ElementsAre("Glow", "Rock"));
  EXPECT_EQ(stage.Get<Renderer>("Top/Rock").material->blend, Blend::Alpha);
  Textures::ChangeAllSpriteRenderTexture(stage["Top"]);
  EXPECT_THAT(swapped(), ElementsAre("Sprite", "Glow", "Rock"));
  Textures::ChangeSkeletonTexture(stage.Get<Skeleton>("Top/Doll"));
  EXPECT_THAT(swapped(), ElementsAre("Sprite", "Doll", "Glow", "Rock"));
  // Four renderers share the atlas, yet it is cached once.
  EXPECT_THAT(CachedPaths(), ElementsAre("Images/Atlas/Test_Pictures"));

  // The new scene starts on a placeholder again, while the cache still holds the atlas from
  // before.
  stage.Load(kFlag);
  Textures::UpdateLoadedTextureInScene();
  EXPECT_FALSE(stage.TextureOf("Flag")->isPlaceholder) << "its atlas was in the cache";
}

TEST(Atlases, ATextureSmallOnOneSideIsAPlaceholderForSkeletonsButNotForSprites) {
  PictureStage stage;
  stage.Load(R"([{"name": "Sprite", "SpriteRenderer": {}},
                 {"name": "Doll", "Skeleton": {"rig": "Test_Doll"}}])");
  // 32 wide but 64 high, so only one side is small. The sprite keeps this texture, whereas the
  // skeleton takes it for a placeholder and swaps it.
  const TexturePtr narrow = Texture::FromImage(Image(32, 64), "Test_Pictures");
  for (Renderer* renderer : World::FindAll<Renderer>()) renderer->SetMainTexture(narrow);

  Textures::ChangeSpriteRenderTexture(stage.Get<SpriteRenderer>("Sprite"));
  Textures::ChangeSkeletonTexture(stage.Get<Skeleton>("Doll"));
  EXPECT_EQ(stage.TextureOf("Sprite"), narrow);
  EXPECT_NE(stage.TextureOf("Doll"), narrow);
}

TEST(Atlases, ReleasingFreesAllButTheExactKeptPaths) {
  PictureStage stage(1080);
  for (const char* name : {"Loading_General", "Loading_General@2x", "Plain"}) {
    stage.AddSky(std::string("Images/Atlas/") + name);
  }
  stage.Load(kFlag);
  Textures::ChangeAllSpriteRenderTexturesInScene();
  // A weak pointer, so that the test itself does not keep the texture alive and can see it being
  // freed.
  const std::weak_ptr<Texture> shown = stage.TextureOf("Flag");
  EXPECT_EQ(Textures::LoadTexture("Plain", "Images/Atlas")->name, "Plain") << "it has no @2x";
  EXPECT_EQ(Textures::LoadTexture("Loading_General", "Images/Atlas")->name, "Loading_General@2x");
  EXPECT_EQ(Textures::LoadTexture("Missing", "Images/Atlas"), nullptr);
  // The form with one argument takes the whole path. This entry survives the release below, and
  // loading it again must return the very same texture.
  const TexturePtr kept = Textures::LoadTexture("Images/Atlas/Loading_General");

  const std::vector<std::string> paths = CachedPaths();
  Textures::updateAllTextures();
  EXPECT_EQ(CachedPaths(), paths);

  // The flag has to be gone before the release: its renderer would hold the atlas, and the weak
  // pointer could not expire.
  stage.Load("[]");
  stage.Tick();
  Textures::removeAllTextures();
  EXPECT_THAT(CachedPaths(), ElementsAre("Images/Atlas/Loading_General"));
  EXPECT_EQ(Textures::LoadTexture("Images/Atlas/Loading_General"), kept);
  EXPECT_TRUE(shown.expired());
}

TEST(Atlases, ARegionChosenByNameStaysOnTheLoadedAtlas) {
  PictureStage stage(1080);
  stage.Load(kFlag);
  Textures::ChangeAllSpriteRenderTexturesInScene();
  auto& flag = stage.Get<SpriteRenderControllier>("Flag");
  // Turned first, so that the angle of 0 afterwards proves that choosing a region resets it.
  flag.node().SetLocalAngle(30);

  EXPECT_TRUE(flag.SetTextureByName("flag_green"));
  EXPECT_EQ(stage.Seen(103, 97), kGreen);
  EXPECT_EQ(flag.node().LocalAngle(), 0);
  EXPECT_FALSE(flag.isRotation);
  flag.SetScale({2, 3});
  // The flag is 200 x 100 at scale 1, so a scale of 2 and 3 gives 400 x 300.
  EXPECT_EQ(flag.Size(), Vec2(400, 300));

  // An unknown name returns false, logs an error and leaves the former region in place.
  EXPECT_FALSE(flag.SetTextureByName("flag_pink"));
  EXPECT_EQ(flag.GetTextureName(), "flag_green");
  EXPECT_THAT(stage.Faults(), ElementsAre(HasSubstr("ERROR SetTextureByName - flag_pink")));

  const auto other = Atlas::Load("Particles");
  // Worked out before the swap, while the flag still refers to the atlas it is about to leave. The
  // ratio is the new atlas width over the old one.
  const float widths = other->size.x / flag.aset->size.x;
  EXPECT_TRUE(flag.SetTextureByName("star", other));
  // The other atlas has not been loaded, so the flag shows its placeholder until a later swap.
  EXPECT_EQ(stage.TextureOf("Flag"), other->placeholder);
  EXPECT_EQ(flag.atlasSizeKoef, widths);

  DestroyNow(flag.selfSprite);
  EXPECT_FALSE(flag.SetTextureByName("star")) << "no sprite could be made";
}

TEST(Atlases, AMissingRegionInASceneIsNamed) {
  PictureStage stage;
  stage.AddResource("Templates/Bad.json", R"({"SpriteRenderer": {"sprite": "Test_Pictures/cat"}})");
  // The error is thrown while the template loads and names atlas and region, so a wrong name shows
  // up before anything is drawn.
  EXPECT_THAT([] { LoadTemplate("Bad"); },
              testing::ThrowsMessage<ContentError>(HasSubstr("no region \"Test_Pictures/cat\"")));
}

TEST(Backgrounds, FillTheViewAndGiveWayOnlyToAPictureThatExists) {
  PictureStage stage(1080);
  stage.AddSky("Images/Bg/Other");
  stage.Load(R"([{"name": "Sky", "MeshRenderer": {"mesh": "Plane"},
                  "BackGroundController": {"isLoadInLoad": true, "pngName": ["Test_Sky"]}}])");
  auto& sky = stage.Get<BackGroundController>("Sky");
  // The view is 768 high and the sky twice as wide as high, so it becomes 1536 x 768. At 1280 x
  // 1080 the view is only about 910 wide, and the sky reaches past both sides.
  EXPECT_NEAR(sky.SelfRender()->WorldBounds().width, 2 * 768, 0.1f);
  EXPECT_NEAR(sky.SelfRender()->WorldBounds().height, 768, 0.1f);

  // Asking for the same picture again or for one that does not exist must leave the shown one in
  // place and in the cache.
  for (const char* name : {"Test_Sky", "Missing"}) {
    sky.pngName = {name};
    sky.GenerateBg();
    EXPECT_THAT(CachedPaths(), ElementsAre("Images/Bg/Test_Sky@2x"));
    EXPECT_EQ(stage.Seen(-400, 380), kRed);
    EXPECT_EQ(stage.Seen(400, 380), kBlue);
  }
  sky.pngName = {"Other"};
  sky.GenerateBg();
  // The old sky leaves the cache as the new one takes over. This copy has no "@2x" file, so its
  // plain path is used even at this height.
  EXPECT_THAT(CachedPaths(), ElementsAre("Images/Bg/Other"));
}

TEST(LocalisedPictures, FollowTheLanguageAndFallBackToEnglish) {
  PictureStage stage;
  for (const char* name : {"Sign", "Sign-en", "Sign-ru"})
    stage.AddSky(std::string("Images/") + name);
  // Set before the scene is loaded, because the picture is chosen during loading. There is no
  // "Sign-de", so "Sign-en" is taken.
  ConfigMain::SetCurrentLanguage("de");
  stage.Load(R"([{"name": "Sign", "rotation": [90, 0, 0], "MeshRenderer": {"mesh": "Plane"},
                  "PlaneTextureController": {"pngName": "Sign", "localScale": [2, 1]}}])");
  EXPECT_THAT(CachedPaths(), ElementsAre("Images/Sign-en"));
  // The 80 x 40 picture at a scale of 2 and 1 covers 160 x 40, from -80 to 80 across. So 77 is
  // still inside and 83 is already black.
  EXPECT_EQ(stage.Seen(-77, 17), kRed);
  EXPECT_EQ(stage.Seen(77, -17), kBlue);
  EXPECT_EQ(stage.Seen(83, 0), kBlack);

  auto& sign = stage.Get<PlaneTextureController>("Sign");
  ConfigMain::SetCurrentLanguage("ru");
  // Each update releases the picture it replaces, so one path is cached at a time. Without the
  // language prefix the name is used as it stands.
  sign.UpdateImage();
  EXPECT_THAT(CachedPaths(), ElementsAre("Images/Sign-ru"));
  sign.IsUseLangPrefix = false;
  sign.UpdateImage();
  EXPECT_THAT(CachedPaths(), ElementsAre("Images/Sign"));
  DestroyNow(sign.node());
  // The last user of the picture takes it out of the cache as it is destroyed, with no call to
  // release it.
  EXPECT_THAT(CachedPaths(), IsEmpty());
}

}  // namespace
}  // namespace orlo
