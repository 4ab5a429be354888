/*
 * Plays the main menu through the test driver and checks its title, its row of buttons, the back
 * key, the parked ship and the ships that cross the sky. Tests act by touches and keys, let game
 * time pass, and then look at the world for the objects that came or went. Randomness comes from
 * the seed given at the start, so a run can be repeated. One test reads the rigs instead, because
 * the scenes wait for events stored in the animations.
 */
#include <set>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/animation/rig.h"
#include "engine/animation/skeleton.h"
#include "engine/render/atlas.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scenes.h"
#include "framework/core/useful_features.h"
#include "media/config_main.h"
#include "media/pictures/sprite_textures_controller.h"
#include "shell/main_menu/parked_ship.h"
#include "shell/main_menu/passing_ships.h"
#include "shell/popups/popup_controller.h"
#include "shell_game.h"

namespace orlo {
namespace {

using testing::ElementsAre;

class MainMenu : public ShellGame {
 protected:
  // Starts the scene afresh, so a test can call it in a loop, and lets a second pass before the
  // first check.
  void Open(std::string_view settings = "{}", std::uint64_t seed = 1) {
    Start("MainMenu", settings, {.seed = seed});
    game->Wait(1);
  }
  static Node& Button(ButtonType type) { return MenuButton(type); }
  // Returns the event names of one animation in the order the rig holds them. If the rig lacks the
  // animation, the test fails here but goes on, with an empty list.
  static std::vector<std::string> EventsOf(std::string_view rig, std::string_view animation) {
    const auto loaded = Rig::Load(std::string(rig));
    std::vector<std::string> names;
    for (const Animation& each : loaded->animations) {
      if (each.name != animation) continue;
      for (const AnimationEvent& event : each.events) names.push_back(event.name);
      return names;
    }
    ADD_FAILURE() << rig << " has no " << animation;
    return names;
  }
};

TEST_F(MainMenu, TitlesEachLanguageInItsOwnWordsAtItsScale) {
  const struct {
    const char* language;
    float scale;
  } cases[] = {{"en", 1}, {"ru", 0.9f}, {"es", 0.8f}, {"fr", 0.8f}, {"ar", 1}, {"hindi", 1}};
  for (const auto& each : cases) {
    SCOPED_TRACE(each.language);
    Open(fmt::format(R"({{"currentLanguage": "{}"}})", each.language));
    const Node& title = (*game)["Title"];
    EXPECT_EQ(title.Get<SpriteRenderer>()->sprite.name,
              std::string("MainMenu_Caption_Orlo_") + each.language);
    EXPECT_FLOAT_EQ(title.LocalScale().x, each.scale);
    EXPECT_THAT(game->Faults(), IsEmpty());
  }
}

TEST_F(MainMenu, LoadsTheTitleItShowsAloneAndLetsItGoWhenTheLanguageChanges) {
  // Entries whose texture is gone are passed over, so a title that was let go drops out of the
  // list.
  const auto titlesHeld = [] {
    std::vector<std::string> names;
    for (const TexturesContainer& entry : SpriteTexturesController::TexturesContainer()) {
      if (entry.texture && entry.name.find("MainMenu_Caption") != std::string::npos) {
        // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1 wraps
        // it to 0, which keeps the whole name.
        names.push_back(entry.name.substr(entry.name.rfind('/') + 1));
      }
    }
    return names;
  };
  for (const glm::ivec2& size : {glm::ivec2(1024, 768), glm::ivec2(1920, 1080)}) {
    SCOPED_TRACE(size.y);
    // A view 768 high takes the plain picture, one 1080 high the "@2x" one. The suffix shows in
    // the texture's name but not in the sprite's.
    const std::string dense = size.y > 768 ? "@2x" : "";
    Start("MainMenu", R"({"currentLanguage": "ru"})", {.size = size});
    game->Wait(1);
    // The menu's atlas, loaded with the level select's before the menu opens, holds no title.
    EXPECT_EQ(Atlas::Load("MainMenu_General")->Find("MainMenu_Caption_Orlo_en"), nullptr);
    const SpriteRenderer& title = *(*game)["Title"].Get<SpriteRenderer>();
    EXPECT_THAT(titlesHeld(), ElementsAre("MainMenu_Caption_Orlo_ru" + dense));
    EXPECT_EQ(title.sprite.texture->name, "MainMenu_Caption_Orlo_ru" + dense);

    ConfigMain::SetCurrentLanguage("de");
    // The language is set first, and then the menu is told. ElementsAre allows exactly one title,
    // so the Russian one must be gone as soon as this returns.
    World::FindAll<MainMenu_General>().front()->OnLanguageChange();
    EXPECT_THAT(titlesHeld(), ElementsAre("MainMenu_Caption_Orlo_de" + dense));
    EXPECT_EQ(title.sprite.texture->name, "MainMenu_Caption_Orlo_de" + dense);
    EXPECT_EQ(title.sprite.name, "MainMenu_Caption_Orlo_de");
    EXPECT_THAT(game->Faults(), IsEmpty());
  }
}

TEST_F(MainMenu, CentresItsRowOfButtonsButLeavesPlayWhereItIs) {
  Open();
  // The x of a button's left edge for side -1 and of its right edge for 1: at x = 200 and 100
  // wide, these are 150 and 250.
  const auto edge = [](ButtonType type, float side) {
    const Node& button = Button(type);
    return button.Position().x + side * button.Get<MainMenu_Buttons>()->script_Sprite->Size().x / 2;
  };
  EXPECT_FLOAT_EQ(edge(ButtonType::rate, -1) - edge(ButtonType::settings, 1), 30);
  // The row is centred when its outer edges mirror each other, for example -400 and 400.
  EXPECT_FLOAT_EQ(edge(ButtonType::settings, -1), -edge(ButtonType::rate, 1));
  EXPECT_EQ(Button(ButtonType::play).Position().x, 0);
}

TEST_F(MainMenu, TheBackKeyDoesNothingAndAfterPlayNothingReacts) {
  Open();
  game->Press(Key::Escape);
  game->Wait(1);
  EXPECT_EQ(Scenes::ActiveName(), "MainMenu");
  EXPECT_FALSE(*PopUp_Controller::isPopUpOpen);

  Tap(Button(ButtonType::play));
  // Checked right after the tap, while the menu is still in view: a second touch must find nothing
  // to start.
  EXPECT_THAT(Player::Touchables(), IsEmpty());
  game->WaitUntil([] { return Scenes::ActiveName() != "MainMenu"; }, 3);
  EXPECT_EQ(Scenes::ActiveName(), "Loading") << "the first play goes into level 1";
}

TEST_F(MainMenu, TheParkedShipLetsOutOnePassengerAtATime) {
  std::set<std::string> seen;
  // Six seeds with two rounds each give twelve passengers, among whom both the bear and the frog
  // must turn up.
  for (std::uint64_t seed = 1; seed <= 6; ++seed) {
    Open("{}", seed);
    Node& ship = (*game)["Parking/Ship"];
    for (int round = 0; round < 2; ++round) {
      Tap(ship);
      game->Wait(0.3f);
      const std::vector<MainMenu_ShipObject*> out = World::FindAll<MainMenu_ShipObject>();
      // An assertion that stops the test, since out[0] is read below.
      ASSERT_EQ(out.size(), 1u);
      seen.insert(out[0]->node().name);
      Tap(ship);
      EXPECT_EQ(World::FindAll<MainMenu_ShipObject>().size(), 1u) << "the cabin is busy";
      // A flying bear falls when it is touched.
      if (const auto at = Player::PointOn(out[0]->node())) game->Tap(*at);
      // The passenger has to be gone and the cabin shut before the next round, or its first tap
      // would meet a busy ship.
      ASSERT_TRUE(
          game->WaitUntil([] { return World::FindAll<MainMenu_ShipObject>().empty(); }, 20));
      game->Wait(2);  // the cabin shuts
    }
  }
  // The set is sorted, which puts the bear before the frog, and a third kind of passenger would
  // fail the match.
  EXPECT_THAT(seen, ElementsAre(HasSubstr("Bear"), HasSubstr("Frog")));
  EXPECT_THAT(game->Faults(), IsEmpty());
}

TEST_F(MainMenu, ItsCharactersCarryTheEventsThatTheirScenesNeed) {
  Open();
  EXPECT_THAT(EventsOf("MainMenu_Bear", "Bear_SayHello"),
              testing::IsSupersetOf({"OnBearHello_StartHandSwing", "OnShipClose"}));
  EXPECT_THAT(EventsOf("MainMenu_Bear", "Bear_Fly"), Contains("OnBearHandSing"));
  EXPECT_THAT(EventsOf("MainMenu_Bear", "Bear_Fly"), Not(Contains("OnShipClose")));
  // Where the result is dropped, the call checks only that the rig has the animation.
  EventsOf("MainMenu_Bear", "Bear_HandSwing");
  EventsOf("MainMenu_Bear", "Bear_Fall");
  for (const char* scene : {"Frog_Sing", "Frog_Somersault"}) {
    EXPECT_THAT(EventsOf("MainMenu_Frog", scene), Contains("OnShipClose")) << scene;
  }
  for (const char* part : {"DeformationStart", "DeformationLoop", "Clip", "Tap"}) {
    EventsOf("MainMenu_Frog", part);
  }
  EventsOf("MainMenu_Ship", "Ship_Cabine_Open");
  EventsOf("MainMenu_Ship", "Ship_Cabine_Close");
  // Exactly these two and in this order: the dash speeds up before it slows down.
  EXPECT_THAT(EventsOf("MainMenu_Flyer", "Dash"), ElementsAre("OnFaster", "OnSlower"));
}

TEST_F(MainMenu, ShipsCrossTheSkyOnLanesOfTheirOwnAndDashWhenTouched) {
  Open();
  // Time for ships to appear, as the checks below need at least one.
  game->Wait(16);
  std::vector<DecorationShipBgShip*> ships = World::FindAll<DecorationShipBgShip>();
  ASSERT_FALSE(ships.empty());
  std::set<float> lanes;
  for (DecorationShipBgShip* ship : ships) {
    lanes.insert(ship->node().Position().y);
    // The limit is 200, with one percent allowed for rounding, so up to 202 passes.
    EXPECT_LE(ship->skeletonAnimation->WorldBounds().width, 200 * 1.01f);
  }
  // Two ships at the same height would leave fewer lanes than ships.
  EXPECT_EQ(lanes.size(), ships.size());

  // One that is in view is touched: it gains speed, and then slows down.
  const auto inView = [](DecorationShipBgShip* ship) {
    // Keeps 150 clear of either side: in a view 1024 wide, the ship must be less than 362 from the
    // middle.
    return std::abs(ship->node().Position().x) < UsefulFeatures::CameraSize().x / 2 - 150;
  };
  ASSERT_TRUE(game->WaitUntil(
      [&] { return std::ranges::any_of(World::FindAll<DecorationShipBgShip>(), inView); }, 30));
  const std::vector<DecorationShipBgShip*> flying = World::FindAll<DecorationShipBgShip>();
  // No time passes after the wait above succeeds, so the search finds a ship.
  const Ref<DecorationShipBgShip> ship = **std::ranges::find_if(flying, inView);
  // The distance covered in one tick. Each call moves the game on by that tick, and the sign is
  // dropped because only the pace matters.
  const auto speed = [&] {
    const float x = ship->node().Position().x;
    game->Tick();
    return std::abs(ship->node().Position().x - x);
  };
  const float cruising = speed();
  Tap(ship->node());
  game->Wait(0.6f);
  float fastest = 0;
  for (int tick = 0; tick < 60 && ship; ++tick) fastest = std::max(fastest, speed());
  // The highest of the samples is compared, because the dash fades and the tick of its peak is not
  // known beforehand.
  EXPECT_GT(fastest, 3 * cruising);
  EXPECT_THAT(game->Faults(), IsEmpty());
}

}  // namespace
}  // namespace orlo
