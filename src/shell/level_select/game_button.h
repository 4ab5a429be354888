#pragma once

#include "engine/base/event.h"
#include "framework/input/games_touchable_object.h"
#include "levels/common/game_list.h"
#include "media/pictures/sprite_render_controllier.h"

namespace orlo {

/// One win, under a level's picture.
class LevelSelect_AchivStar : public Component {
 public:
  static void Describe(TypeBuilder<LevelSelect_AchivStar>& type);

  Ref<SpriteRenderControllier> selfSprite;

  /// Vanishes now, and pops in after the delay.
  void Show(float delay);
};

/// A level's picture, with a star for each of its first five wins and a medal for more.
class LevelSelect_GameButton : public GamesTouchableObject {
 public:
  static void Describe(TypeBuilder<LevelSelect_GameButton>& type);

  Callback<void(LevelSelect_GameButton&)> OnGameButtonClick;

  Ref<SpriteRenderControllier> script_SpriteRenderControllier;
  Template<LevelSelect_AchivStar> prefab_Star;
  /// On an inactive node.
  Ref<SpriteRenderer> medalSprite;

  GAME_LIST SelfGameType() const { return selfGameType; }
  /// Shows that level's picture and stars. One won since the last visit pops in, if it is in view.
  void SetSelfGameType(GAME_LIST level);

  void OnTouchUp(WatchTouchableObjects&) override { OnGameButtonClick(*this); }

 private:
  void GenerateStar();

  GAME_LIST selfGameType = GAME_LIST::NONE;
};

}  // namespace orlo
