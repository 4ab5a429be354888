#pragma once

#include <optional>
#include <stdexcept>
#include <string_view>

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/scene/world.h"
#include "levels/common/games_config.h"
#include "players/player.h"
#include "shell/level_select/game_button.h"
#include "shell/loading/loading_general.h"
#include "shell/main_menu/main_menu_general.h"
#include "support/temporary_folder.h"

namespace orlo {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

using ButtonType = MainMenu_Buttons::MENU_BUTTONS_TYPE;

/// Touches `thing` where a finger reaches it; a failure when no part of it can be touched.
inline void TapOn(Driver& game, const Node& thing) {
  const auto at = Player::PointOn(thing);
  ASSERT_TRUE(at) << thing.Path() << " cannot be touched";
  game.Tap(*at);
}

/// The main menu's button of that kind.
inline Node& MenuButton(ButtonType type) {
  for (MainMenu_Buttons* button : World::FindAll<MainMenu_Buttons>()) {
    if (button->buttonType == type) return button->node();
  }
  throw std::logic_error("no such button in the menu");
}

/// The level select's button of that level.
inline LevelSelect_GameButton& LevelButton(GAME_LIST level) {
  for (LevelSelect_GameButton* button : World::FindAll<LevelSelect_GameButton>()) {
    if (button->SelfGameType() == level) return *button;
  }
  throw std::logic_error("no such level in the level select");
}

/// The real game over a settings file of its own, which is gone after the test.
class ShellGame : public testing::Test {
 protected:
  /// Starts the game in `scene`, "" for none, over these stored settings.
  void Start(std::string_view scene, std::string_view settings = "{}",
             Stage::Options options = {}) {
    data.Write("settings.json", settings);
    options.dataFolder = data.path();
    game.emplace(scene, options);
  }
  /// Opens the loading screen on its way from `previous` to `target`.
  void OpenLoading(GAME_LIST target, GAME_LIST previous, std::string_view settings = "{}") {
    Start("", settings);
    Loading_General::loadingScene = target;
    Loading_General::prevLoadingScene = previous;
    ASSERT_TRUE(game->Open("Loading"));
  }
  void Tap(const Node& thing) { TapOn(*game, thing); }

  TemporaryFolder data;
  std::optional<Driver> game;
};

}  // namespace orlo
