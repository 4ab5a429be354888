#pragma once

#include <string>
#include <vector>

#include "engine/base/run_long.h"
#include "levels/common/collectibles.h"
#include "levels/common/game_list.h"

namespace orlo {

/// The child's progress. Each setter saves at once. A stored value that is missing or makes no
/// sense reads as on a fresh install, so callers need no checks of their own.
class GamesConfig {
 public:
  /// The scene's name, which is also the stem of a level's stored keys.
  static std::string GetStringByGameList(GAME_LIST games);

  static void AddGameStar(GAME_LIST game);
  /// How often the level was won.
  static int GetGameStar(GAME_LIST game);
  /// Levels won in this run whose new star the level select has yet to greet.
  static inline RunLong<std::vector<GAME_LIST>> list_LevelAchievementReceive;

  /// A level, or `NONE` before any was entered.
  static GAME_LIST GetPlayLastLevel();
  static void SetPlayLastLevel(GAME_LIST level);

  // What was made in the levels. Segments and rounds count from 0.

  static void SetCollectColorType(SEGMENT_COLOR colorType);
  static SEGMENT_COLOR GetCollectShipColor();
  static void SetCollectShipType(SHIP_TYPE shipType, int segmentID);
  static SHIP_TYPE GetCollectShipType(int segmentID);
  static void SetCollectPlanet(PLANET_TYPE planet);
  static PLANET_TYPE GetCollectPlanet();
  static void SetCollectRobot(ROBOT_TYPE robotType, int roundNum);
  static std::vector<ROBOT_TYPE> GetCollectRobot(int maxRoundCount);
  static void SetCollectConstellations(CONSTELLATION_TYPE constType, int roundNum);
  static std::vector<CONSTELLATION_TYPE> GetCollectConstellations(int maxRoundCount);

  // The toys room. Nothing of it is stored, and no level leads into it.

  /// Boxes filled.
  static inline RunLong<int> ToysRoomPoolCount{0};
  /// Stars to spend.
  static inline RunLong<int> ToysRoomStarsCount{3};
  /// Stars won in this run.
  static inline RunLong<int> ToysRoomStarsCollectCount{0};
  static inline RunLong<int> ToysRoomStarsInBox{0};
  /// The stars that fill the present box.
  static int GetToysRoomBoxStarCount();
  static bool GetToysRoomToyOpen(TOY_TYPE) { return false; }
  static void SetToysRoomToyOpen(TOY_TYPE) {}
  static bool IsNeedLoadToysRoom() { return false; }
};

}  // namespace orlo
