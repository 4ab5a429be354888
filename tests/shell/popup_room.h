#pragma once

#include <gmock/gmock.h>

#include "driver/driver.h"
#include "engine/render/label.h"
#include "media/config_main.h"
#include "media/localization.h"
#include "shell/popups/popup_main_container.h"

namespace orlo {

/// Every pop-up over an empty scene. Paths start at their holder: "Settings/Music".
class PopUpRoom : public testing::Test {
 protected:
  static constexpr Vec2 kBesidePanel{-480, 0};

  PopUpRoom() { game.Tick(); }
  void TearDown() override { EXPECT_THAT(game.Faults(), testing::IsEmpty()); }

  Node& At(const std::string& path) const { return game["PopUps/" + path]; }
  const std::string& Text(const std::string& path) const { return At(path).Get<Label>()->text; }
  const std::string& Picture(const std::string& path) const {
    return At(path).Get<SpriteRenderer>()->sprite.name;
  }
  void Tap(const std::string& path) { game.Tap(At(path).Position()); }

  /// Waits for one pop-up to slide out and the next to slide in.
  void Settle() { game.Wait(1.2f); }
  void Open(void (PopUp_MainContainer::*request)()) {
    (holder.*request)();
    Settle();
  }
  void Close() {
    game.Tap(kBesidePanel);
    Settle();
  }
  /// The names of the pop-ups in view, run together; "" for none.
  std::string Shown() const {
    std::string names;
    for (PopUp_Controller* popUp : holder.node().GetAllBelow<PopUp_Controller>()) {
      names += popUp->node().name;
    }
    return names;
  }

  static void UseLanguage(std::string_view code) {
    ConfigMain::SetCurrentLanguage(std::string(code));
    Localization::setLanguageCode(code);
  }

  Driver game{"PopUpRoom", {.size = {1024, 768}}};
  PopUp_MainContainer& holder = game.Get<PopUp_MainContainer>("PopUps");
};

}  // namespace orlo
