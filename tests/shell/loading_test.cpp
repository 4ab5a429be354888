/*
 * Follows the loading screen from one scene to another: which story it tells, when it leaves,
 * which atlases it loads and which pictures it lets go. A visit is defined by a target, a previous
 * scene and stored settings, all of which must be in place before the scene opens. Most tests then
 * wait for the percentage to reach 100%, act on the skip or narration button, and measure how long
 * the screen stays. That stay tells whether a story was waited for, cut short or never due.
 */
#include <filesystem>
#include <set>

#include <gmock/gmock.h>

#include "engine/platform/folders.h"
#include "engine/render/atlas.h"
#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "media/config_main.h"
#include "shell/loading/level_resources.h"
#include "shell/loading/loading_timer.h"
#include "shell_game.h"

namespace orlo {
namespace {

using testing::AllOf;
using testing::Gt;
using testing::Lt;

/// The loading screen on its way from `previous` to `target`, in a game whose settings are these.
class Loading : public ShellGame {
 protected:
  // The usual way into a visit. Tests that need another content folder, screen size or seed start
  // the game in no scene and set the two scenes themselves.
  void Open(GAME_LIST target, GAME_LIST previous, std::string_view settings = "{}") {
    OpenLoading(target, previous, settings);
  }

  std::string Text(std::string_view path) { return game->Get<Label>(path).text; }
  bool IsOn(std::string_view path) { return (*game)[path].IsActiveInHierarchy(); }
  // Stricter than `IsOn`: the player must find a point on the node that can be touched, not merely
  // an active node.
  bool CanTap(std::string_view path) { return Player::PointOn((*game)[path]).has_value(); }
  void Tap(std::string_view path) { ShellGame::Tap((*game)[path]); }
  /// Seconds until another scene is active.
  float TimeToLeave(float mostSeconds = 60) {
    // Adds a sixtieth of a second each time the condition is asked, so it counts frames, not real
    // time. If the scene never changes the result is about `mostSeconds`, which fails the upper
    // bounds the tests set.
    float waited = 0;
    game->WaitUntil(
        [&] {
          waited += 1 / 60.0f;
          return Scenes::ActiveName() != "Loading";
        },
        mostSeconds);
    return waited;
  }
  // Voices started since the game began, in order, with music and effects left out. An empty list
  // therefore means that nothing was narrated at all.
  std::vector<std::string> Voices() {
    std::vector<std::string> voices;
    for (const std::string& path : game->Texts("audio", "path")) {
      if (path.starts_with("Sounds/Voice/")) voices.push_back(path);
    }
    return voices;
  }
  // Reads what the screen displays. The countdown writes to the same label, so this no longer
  // holds once that has been started.
  bool HasLoaded() { return Text("Progress") == "100%"; }
};

// With no target and no previous scene the visit counts as the launch. Narration is off in the
// default settings, so the screen has no voice to wait for and offers no skip.
TEST_F(Loading, AtLaunchTellsTheIntroductionSilentlyAndGoesOnToTheMenu) {
  Open(GAME_LIST::NONE, GAME_LIST::NONE);
  game->Wait(0.1f);
  EXPECT_EQ(Text("Story/Caption"), "Meet Orlo");
  EXPECT_THAT(Text("Story/Text"), HasSubstr("This is Orlo."));
  EXPECT_FALSE(CanTap("Skip"));
  EXPECT_TRUE(CanTap("Narration/Button"));
  EXPECT_LT(TimeToLeave(), 3);
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  EXPECT_THAT(Voices(), IsEmpty());
  EXPECT_THAT(game->Faults(), IsEmpty());
}

TEST_F(Loading, NarratedTheStoryIsHeardToItsEndOrSkipped) {
  for (const bool isSkipped : {false, true}) {
    SCOPED_TRACE(isSkipped);
    Open(GAME_LIST::NONE, GAME_LIST::NONE, R"({"isPlayStory": 1})");
    ASSERT_TRUE(game->WaitUntil([&] { return HasLoaded(); }, 5));
    game->Wait(0.1f);
    EXPECT_THAT(Voices(), Contains("Sounds/Voice/en/Introdution_Games-en"));
    ASSERT_TRUE(CanTap("Skip"));
    if (isSkipped) {
      Tap("Skip");
      EXPECT_LT(TimeToLeave(), 1);
    } else {
      // Both halves matter: the stay must be long enough, and the voice must be reported as ended
      // before the menu comes.
      EXPECT_GT(TimeToLeave(), 2) << "the story is not cut off";
      EXPECT_THAT(game->Texts("audio_end", "path"),
                  Contains("Sounds/Voice/en/Introdution_Games-en"));
    }
    EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
    EXPECT_THAT(game->Faults(), IsEmpty());
  }
}

TEST_F(Loading, SwitchingTheNarrationOnKeepsTheEpilogueAndWaitsForIt) {
  // The epilogue is a target of its own, which shows its story and then leads on to level 1.
  Open(GAME_LIST::GameComplete, GAME_LIST::Level_10);
  game->Wait(0.1f);
  EXPECT_THAT(Text("Story/Caption"), Not(IsEmpty()));
  // Remembered before the tap, because switching the narration on must voice the story already on
  // screen and not choose another.
  const std::string caption = Text("Story/Caption");
  const std::string story = Text("Story/Text");
  ASSERT_TRUE(game->WaitUntil([&] { return HasLoaded(); }, 5));
  // The leaving is now due in half a second, as nothing was to be heard.
  Tap("Narration/Button");
  EXPECT_TRUE(ConfigMain::IsPlayStory());
  EXPECT_FALSE(CanTap("Narration/Button")) << "once a visit";
  // It shrinks away over a few frames rather than vanish in one, and is gone after.
  const Node& button = (*game)["Narration/Button"];
  // Records the size before each tick, for at most 60 frames, and stops as soon as the button is
  // switched off.
  std::vector<float> sizes;
  for (int frame = 0; frame < 60 && button.IsActiveInHierarchy(); ++frame) {
    sizes.push_back(button.LocalScale().x);
    game->Tick();
  }
  EXPECT_GT(sizes.size(), 10u);
  // A button that kept its full size for a while and then vanished would pass the count above; a
  // size between 0.2 and 0.8 shows that it really shrank.
  EXPECT_THAT(sizes, Contains(AllOf(Gt(0.2f), Lt(0.8f))));
  EXPECT_FALSE(IsOn("Narration/Button"));
  EXPECT_EQ(Text("Story/Caption"), caption);
  EXPECT_EQ(Text("Story/Text"), story);
  // Longer than the half second after which the screen was due to leave, so still being here
  // proves that the tap called that departure off.
  game->Wait(1);
  EXPECT_THAT(Voices(), Contains("Sounds/Voice/en/Introdution_Epilogue-en"));
  EXPECT_EQ(Scenes::ActiveName(), "Loading") << "the story is not cut off";
  EXPECT_GT(TimeToLeave(), 1);
  EXPECT_EQ(Scenes::ActiveName(), "Level_01");
  EXPECT_THAT(game->Faults(), IsEmpty());
}

TEST_F(Loading, SwitchingTheNarrationOffEndsTheStoryAtOnce) {
  Open(GAME_LIST::Level_02, GAME_LIST::Level_01, R"({"isPlayStory": 1})");
  ASSERT_TRUE(game->WaitUntil([&] { return HasLoaded(); }, 5));
  EXPECT_EQ(Text("Story/Caption"), "The Rocket");
  Tap("Narration/Button");
  EXPECT_FALSE(ConfigMain::IsPlayStory());
  EXPECT_LT(TimeToLeave(), 2);
  EXPECT_EQ(Scenes::ActiveName(), "Level_02");
  // Going into a level through this screen also records it as the one played last, which is where
  // the level select opens.
  EXPECT_EQ(GamesConfig::GetPlayLastLevel(), GAME_LIST::Level_02);
}

TEST_F(Loading, OnTheWayBackFromALevelShowsTheMapAndLeavesAsSoonAsAllIsLoaded) {
  // Narration is switched on here, yet no story and no narration button appear: on the way to the
  // level select the destination decides, not the setting.
  Open(GAME_LIST::SelectGame, GAME_LIST::Level_01, R"({"isPlayStory": 1})");
  game->Wait(0.1f);
  EXPECT_TRUE(IsOn("Story/Map"));
  EXPECT_FALSE(IsOn("Story/Caption"));
  EXPECT_FALSE(IsOn("Story/Text"));
  EXPECT_FALSE(IsOn("Narration"));
  EXPECT_FALSE(IsOn("Skip"));
  EXPECT_FALSE(CanTap("Narration/Button"));
  ASSERT_TRUE(game->WaitUntil([&] { return HasLoaded(); }, 5));
  EXPECT_LT(TimeToLeave(), 1);
  EXPECT_EQ(Scenes::ActiveName(), "LevelSelect");
  EXPECT_THAT(Voices(), IsEmpty());
}

TEST_F(Loading, WaitsForSkipWhenTheNarrationHasNoVoiceInTheLanguage) {
  Open(GAME_LIST::Level_01, GAME_LIST::MainMenu, R"({"isPlayStory": 1, "currentLanguage": "de"})");
  ASSERT_TRUE(game->WaitUntil([&] { return HasLoaded(); }, 5));
  // With no voice there is no end of a voice to leave on, so the screen stays for as long as it
  // takes until the story is skipped.
  game->Wait(20);
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  Tap("Skip");
  EXPECT_LT(TimeToLeave(), 1);
  EXPECT_EQ(Scenes::ActiveName(), "Level_01");
  EXPECT_THAT(game->Faults(), IsEmpty());
}

TEST_F(Loading, ALevelThatIsNotInTheBuildLeadsToTheLevelSelect) {
  // The game's content as a build without level 7 has it: all of it, but that one scene.
  namespace fs = std::filesystem;
  const TemporaryFolder content;
  const fs::path built = ProgramFolder() / "content";
  for (const fs::directory_entry& entry : fs::directory_iterator(built)) {
    if (entry.path().filename() != "Scenes") {
      fs::create_symlink(entry.path(), content.path() / entry.path().filename());
    }
  }
  // This folder has to be a real one, filled scene by scene. Linking the built folder whole would
  // bring level 7 back with the rest.
  fs::create_directory(content.path() / "Scenes");
  for (const fs::directory_entry& scene : fs::directory_iterator(built / "Scenes")) {
    if (scene.path().filename() != "Level_07.json") {
      fs::create_symlink(scene.path(), content.path() / "Scenes" / scene.path().filename());
    }
  }
  Start("", "{}", {.contentFolder = content.path()});
  Loading_General::loadingScene = GAME_LIST::Level_07;
  Loading_General::prevLoadingScene = GAME_LIST::Level_06;
  ASSERT_TRUE(game->Open("Loading"));
  // Checks the setup itself: if the scene could still be found, the detour to the level select
  // would prove nothing.
  ASSERT_FALSE(Scenes::Exists("Level_07"));
  EXPECT_LT(TimeToLeave(), 5);
  EXPECT_EQ(Scenes::ActiveName(), "LevelSelect");
  // The detour is not silent: the fault must name the scene that could not be opened.
  EXPECT_THAT(game->Faults(), Contains(HasSubstr("Level_07")));
}

TEST_F(Loading, LoadsTheSharedAtlasesThenTheScenesOwnAsItsLevelRegisteredThem) {
  Start("");
  // Gives the names in loading order, which the comparisons below depend on, and checks on the way
  // that each comes from the one atlas folder.
  const auto atlases = [](GAME_LIST target) {
    std::vector<std::string> names;
    for (const LevelResourcesStruct& atlas : LoadingSceneController::GetLevelResources(target)) {
      EXPECT_EQ(atlas.path, "Images/Atlas");
      names.push_back(atlas.img);
    }
    return names;
  };
  using testing::ElementsAre;
  using testing::ElementsAreArray;
  const std::vector<std::string> shared{"Orlo_Atlas", "PopUp_General", "Loading_General"};
  const auto then = [&](std::vector<std::string> own) {
    std::vector<std::string> all = shared;
    all.insert(all.end(), own.begin(), own.end());
    return all;
  };
  EXPECT_THAT(atlases(GAME_LIST::SelectGame),
              ElementsAreArray(then({"MainMenu_General", "SelectLevel_General"})));
  const struct {
    GAME_LIST level;
    std::vector<std::string> own;
  } kLevels[] = {{GAME_LIST::Level_01, {"Level_01_General", "Level_01_Farm"}},
                 {GAME_LIST::Level_04, {"Level_04_General", "Level_04_Planets"}},
                 {GAME_LIST::Level_05, {"Level_05_General", "Level_05_Bg", "Level_05_Robots"}},
                 {GAME_LIST::Level_09, {"Level_09_General", "Level_09_Buildings"}}};
  for (const auto& [level, own] : kLevels) {
    EXPECT_THAT(atlases(level), ElementsAreArray(then(own))) << static_cast<int>(level);
  }
  // Every atlas that a level of the build asks for is in its content.
  for (int number = 0; IsLevel(GAME_LIST{number}); ++number) {
    // Level numbers run on past what a build may contain, and a level left out of it need not have
    // its atlases there either.
    if (!Scenes::Exists(GamesConfig::GetStringByGameList(GAME_LIST{number}))) continue;
    for (const std::string& name : atlases(GAME_LIST{number})) {
      EXPECT_TRUE(
          std::filesystem::exists(ProgramFolder() / "content/Images/Atlas" / (name + ".json")))
          << name;
    }
  }
  EXPECT_THAT(atlases(GAME_LIST::Level_02), testing::Contains(testing::StartsWith("Level_02_")));
}

TEST_F(Loading, KeepsEachAtlasOfAFirstLaunchWithinAMillionPixelsAt1x) {
  // A picture is decoded whole before the driver takes its own copy, so for a moment it is held
  // twice, beside all that the loading screen shows: on the way from a first launch into level 1
  // that moment is the peak of the launch's memory. At @2x a million pixels at 1x is 16 MiB.
  Start("");
  for (const GAME_LIST target : {GAME_LIST::MainMenu, GAME_LIST::Level_01}) {
    for (const LevelResourcesStruct& atlas : LoadingSceneController::GetLevelResources(target)) {
      // The limit holds for each atlas alone, not for their sum, and goes by area: 2048 by 512 is
      // exactly 1,048,576 and passes, 2048 by 1024 does not.
      const Vec2 size = Atlas::Load(atlas.img)->size;
      EXPECT_LE(size.x * size.y, 1024 * 1024) << atlas.img << " is " << size.x << "x" << size.y;
    }
  }
}

TEST_F(Loading, LetsItsOwnPicturesGoWithItWhereTheNextSceneDoesNotShowThem) {
  // Its atlas is kept only at 1x, as a shared one; the hero's picture is kept for the level
  // select, which flies the rocket.
  const struct {
    GAME_LIST target, previous;
    glm::ivec2 size;
    bool isAtlasKept, isPictureKept;
  } cases[] = {{GAME_LIST::Level_06, GAME_LIST::SelectGame, {1920, 1080}, false, false},
               {GAME_LIST::SelectGame, GAME_LIST::Level_06, {1920, 1080}, false, true},
               {GAME_LIST::Level_06, GAME_LIST::SelectGame, {1024, 768}, true, false}};
  std::set<std::string> pictures;
  for (const auto& [target, previous, size, isAtlasKept, isPictureKept] : cases) {
    // The seed decides which picture of the hero a visit shows, so each case is repeated with four
    // of them to cover several pictures.
    for (const std::uint64_t seed : {1, 2, 3, 4}) {
      SCOPED_TRACE(GamesConfig::GetStringByGameList(target) + " at " + std::to_string(size.y) +
                   ", seed " + std::to_string(seed));
      Start("", R"({"isPlayStory": 0})", {.size = size, .seed = seed});
      Loading_General::loadingScene = target;
      Loading_General::prevLoadingScene = previous;
      ASSERT_TRUE(game->Open("Loading"));
      game->Wait(0.1f);
      // Screens higher than 768 use the pictures of double density, whose names carry this ending;
      // the last case stays at 1x.
      const std::string dense = size.y > 768 ? "@2x" : "";
      // Held weakly so that the test does not keep the texture alive itself. With a shared pointer
      // it could never be seen to expire.
      const std::weak_ptr<Texture> atlas = (*game)["Sky"].Get<SpriteRenderer>()->sprite.texture;
      EXPECT_EQ(atlas.lock()->name, "Loading_General" + dense);
      std::weak_ptr<Texture> picture;
      for (Node* each : (*game)["Pictures"].Children()) {
        if (each->IsActiveSelf()) picture = each->Get<Renderer>()->MainTexture();
      }
      ASSERT_FALSE(picture.expired());
      EXPECT_FALSE(picture.lock()->isPlaceholder);
      EXPECT_THAT(picture.lock()->name, testing::EndsWith(dense));
      pictures.insert(picture.lock()->name);

      EXPECT_LT(TimeToLeave(), 5);
      EXPECT_EQ(Scenes::ActiveName(), GamesConfig::GetStringByGameList(target));
      // The scene has only just changed; this gives the old one's textures a moment to be released
      // before they are looked for.
      game->Wait(0.1f);
      EXPECT_EQ(atlas.expired(), !isAtlasKept);
      EXPECT_EQ(picture.expired(), !isPictureKept);
      EXPECT_THAT(game->Faults(), IsEmpty());
    }
  }
  // Guards the choice of seeds: between them the visits at double density must have shown at least
  // these three pictures, or the checks above covered too little.
  EXPECT_THAT(pictures, testing::IsSupersetOf(
                            {"Loading_Rocket@2x", "Loading_Crescent@2x", "Loading_Balloons@2x"}));
}

TEST_F(Loading, ThePercentageReadsOnItsPlateClearOfEachPictureOfTheHeroAndOfTheButtons) {
  // Narration is on so that both buttons are present and the story keeps the screen open after
  // loading, while the pictures are tried one by one.
  Open(GAME_LIST::NONE, GAME_LIST::NONE, R"({"isPlayStory": 1})");
  ASSERT_TRUE(game->WaitUntil([&] { return HasLoaded(); }, 5));
  const Rect plate = (*game)["Progress/Plate"].Get<Renderer>()->WorldBounds();
  const Label& percentage = game->Get<Label>("Progress");
  // The ink is laid out in the label's own space and must be brought into the world before it can
  // be compared with the plate. Two opposite corners inside the plate then mean that all of it is.
  const Rect ink = percentage.Layout().InkBounds().Transformed(percentage.node().WorldMatrix());
  EXPECT_TRUE(plate.Contains(ink.Min()) && plate.Contains(ink.Max()));
  for (const char* button : {"Skip", "Narration/Button"}) {
    EXPECT_FALSE(plate.Overlaps((*game)[button].Get<Renderer>()->WorldBounds())) << button;
  }
  // One picture of the hero is shown a visit: show each in turn, as he stands in its pose.
  Node& pictures = (*game)["Pictures"];
  // The visit's own picture is still showing, so all are switched off first; each is then measured
  // alone, after a tick that lets it take its pose.
  for (Node* picture : pictures.Children()) picture->SetActive(false);
  for (Node* picture : pictures.Children()) {
    SCOPED_TRACE(picture->name);
    picture->SetActive(true);
    game->Tick();
    // What the hero rides in is drawn turned, so its box is far larger than its picture.
    for (const Renderer* part : picture->GetAllBelow<Renderer>()) {
      if (part->node().name != "Orlo") continue;
      EXPECT_FALSE(plate.Overlaps(part->WorldBounds()));
    }
    picture->SetActive(false);
  }
}

TEST_F(Loading, ItsCountdownRisesCountsDownAndThenLeaves) {
  // Nothing in the flow starts it; started, it leaves even while a story is told.
  Open(GAME_LIST::NONE, GAME_LIST::NONE, R"({"isPlayStory": 1})");
  ASSERT_TRUE(game->WaitUntil([&] { return HasLoaded(); }, 5));
  auto& countdown = game->Get<Loading_TimerController>("Progress");
  // Replaces the percentage with two digits in the same label. After 1.05 s the label has risen to
  // its place, a second later it reads 01, and the screen must leave within 3.5 s more.
  countdown.Show(2);
  EXPECT_EQ(Text("Progress"), "02");
  game->Wait(1.05f);
  EXPECT_FLOAT_EQ(countdown.node().Position().y, 321);
  game->Wait(1);
  EXPECT_EQ(Text("Progress"), "01");
  EXPECT_EQ(Scenes::ActiveName(), "Loading");
  EXPECT_LT(TimeToLeave(), 3.5f);
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
}

}  // namespace
}  // namespace orlo
