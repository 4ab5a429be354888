/*
 * Covers the building blocks of the puzzle levels, from the slots of a single object up to a
 * station level played to its win. Each scene is written as JSON; the cart in kCart serves both
 * the snapping tests and, as a template, the station test. There CartStation replaces the step
 * after a cart is complete, and the automatic player sets the parts. The distances in the snapping
 * test are worked out from the positions in kCart, so the two must change together.
 */
#include <gtest/gtest.h>

#include "driver/driver.h"
#include "levels/common/mesh_generator.h"
#include "levels/common/puzzle_hologram_controller.h"
#include "levels/common/puzzle_robo_station_general.h"
#include "levels/common/puzzle_skeleton_parts.h"
#include "levels/common/task_manager.h"
#include "players/assembly.h"
#include "players/plays_to_a_win.h"

namespace orlo {
namespace {

/// A cart, switched off: two like wheels, an axle close to the first, and what is no part.
constexpr std::string_view kCart = R"({
  "name": "Cart", "active": false,
  "Puzzle_Object": {"partsContainerGO": "Parts", "script_shadowSpriteRender": "Outline"},
  "children": [
    {"name": "Outline", "SpriteRenderer": {"sprite": "White"}, "SpriteRenderControllier": {}},
    {"name": "Parts", "children": [
      {"name": "Axle", "position": [-70, 0], "children": [{"name": "Bolt"}],
       "BoxCollider": {"size": [100, 100]}, "objectSizeGetter": {"selfBoxCollider2D": "."}},
      {"name": "Wheel", "position": [-100, 0, -1],
       "BoxCollider": {"size": [100, 100]}, "objectSizeGetter": {"selfBoxCollider2D": "."}},
      {"name": "Wheel", "position": [100, -20, -2],
       "BoxCollider": {"size": [100, 100], "offset": [0, 20]},
       "objectSizeGetter": {"selfBoxCollider2D": "."}},
      {"name": "Spare", "active": false}]}]})";

struct PuzzleObject : testing::Test {
  // The text holds a single object; the brackets make it the list that a scene needs, while the
  // station test adds it unwrapped as a template.
  PuzzleObject() { game.Load("[" + std::string(kCart) + "]"); }

  Puzzle_Object& cart() { return game.Get<Puzzle_Object>("Cart"); }
  /// The name of the slot that answers; "" for none.
  std::string Drop(Node& part, Vec2 at) {
    // The parts are listed first, while this one still hangs under its container, so that its slot
    // is known before it is taken out.
    cart().List_ObjectsParts();
    part.SetParent(nullptr);
    // No slot lies at depth -10, so a snap shows in z as well as in x and y.
    part.SetPosition({at, -10});
    const ObjectPartContainer* slot = cart().IsPartInPosition(part);
    return slot ? slot->SelfObj->name : "";
  }

  Driver game{""};
};

TEST_F(PuzzleObject, ListsItsOwnActiveChildrenEvenWhileItIsSwitchedOff) {
  std::vector<std::string> names;
  // Both wheels are listed although they share a name. Bolt is a child of a part and Spare is
  // inactive, so neither is a part of the cart.
  for (const auto& part : cart().List_ObjectsParts()) names.push_back(part.SelfObj->name);
  EXPECT_EQ(names, (std::vector<std::string>{"Axle", "Wheel", "Wheel"}));
}

TEST_F(PuzzleObject, APartSnapsIntoAnyFreeSlotOfItsNameWithinReach) {
  Node& parts = game["Cart/Parts"];
  Node &axle = parts.Child(0), &left = parts.Child(1), &right = parts.Child(2);

  EXPECT_EQ(Drop(left, {150, 0}), "") << "50 away is too far";
  // At -40 the axle's slot at -70 is 30 away and the wheel's at -100 is 60 away. The axle's slot
  // answers although the names differ, and the wheel is left where it was dropped.
  EXPECT_EQ(Drop(left, {-40, 0}), "Axle");
  EXPECT_EQ(left.Position(), Vec3(-40, 0, -10)) << "a wrong slot takes nothing";

  // The wheels change places, and are matched by the middles of their boxes.
  EXPECT_EQ(Drop(left, {140, 0}), "Wheel");
  // The middle of the second wheel's box is at (100, -20 + 20) = (100, 0). The first wheel's box
  // has no offset, so the wheel itself comes to (100, 0), at the slot's depth of -2.
  EXPECT_EQ(left.Position(), Vec3(100, 0, -2));
  EXPECT_EQ(left.Parent(), &parts);
  EXPECT_EQ(Drop(right, {100, -20}), "") << "that slot is taken";
  // The middle of this wheel's box is at (-75, 0): 5 from the axle's slot and 25 from the free
  // wheel slot at -100. A free slot of the right name is preferred to the nearer one.
  EXPECT_EQ(Drop(right, {-75, -20}), "Wheel") << "its own slot wins over a nearer one";
  // This wheel's box lies 20 above its position, so the wheel goes to y = -20 to bring the middle
  // to 0.
  EXPECT_EQ(right.Position(), Vec3(-100, -20, -1));

  // The axle is dropped right on the wheel slot, but that is taken by now, so its own slot, 30
  // away, receives it.
  EXPECT_EQ(Drop(axle, {-100, 0}), "Axle");
  EXPECT_TRUE(std::ranges::all_of(cart().List_ObjectsParts(), &ObjectPartContainer::IsInPosition));
}

TEST(PuzzleContainer, HidesItsObjectsAndHandsThemOutFromEitherEnd) {
  Driver game("");
  game.Load(
      R"([{"name": "Shelf", "Puzzle_ObjectContainer": {"list_PuzzleObject": "*"}, "children": [
    {"name": "A", "Puzzle_Object": {}}, {"name": "B", "Puzzle_Object": {}}, {"name": "C", "Puzzle_Object": {}}]}])");
  auto& shelf = game.Get<Puzzle_ObjectContainer>("Shelf");

  EXPECT_FALSE(game["Shelf/B"].IsActiveSelf());
  // Both ends draw on the same list: C leaves from the back, A and B from the front, and then
  // either call returns null.
  EXPECT_EQ(shelf.GetLastPuzzleObject()->node().name, "C");
  EXPECT_EQ(shelf.GetNextPuzzleObject()->node().name, "A");
  EXPECT_EQ(shelf.GetNextPuzzleObject()->node().name, "B");
  EXPECT_FALSE(shelf.GetNextPuzzleObject() || shelf.GetLastPuzzleObject());
}

TEST(PuzzleHologram, BreathesOnceShownUntilItIsHidden) {
  Driver game("");
  game.Load(R"([{"name": "Light", "SpriteRenderer": {"sprite": "White"},
                 "Puzzle_HologramController": {"spriteHologramLight": "."}}])");
  auto& hologram = game.Get<Puzzle_HologramController>("Light");
  // Each call waits before it reads, so the times add up from one call to the next.
  const auto levelAfter = [&](float seconds) {
    game.Wait(seconds);
    return game.Get<SpriteRenderer>("Light").color.a;
  };

  EXPECT_EQ(levelAfter(0), 0);
  hologram.Show(1);
  EXPECT_NEAR(levelAfter(1), 1, 0.01);
  // Full after 1 s and at half after 6 s, then full again 11 s after the second Show(): this fits
  // 1 s of rising, 5 s of sinking and 5 s of rising.
  EXPECT_NEAR(levelAfter(5), 0.5, 0.01);
  hologram.Show(1);
  EXPECT_NEAR(levelAfter(0.1f), 0.58, 0.02) << "it rises from where it was";
  EXPECT_NEAR(levelAfter(10.9f), 1, 0.02);
  hologram.Hide(0.5f);
  // The light is read long after the half second of hiding, so breathing that went on would be
  // noticed.
  EXPECT_EQ(levelAfter(3), 0);
}

TEST(PuzzleSkeletonParts, KeepsOnlyTheListedSlots) {
  Driver game("");
  game.Load(R"([
    {"name": "Loose", "Skeleton": {"rig": "Orlo"},
     "Puzzle_SkeletonParts": {"selfSkeletonRenderer": ".", "list_ExistSlots": ["head", "arm_l"]}},
    {"name": "Exact", "Skeleton": {"rig": "Orlo"},
     "Puzzle_SkeletonParts": {"selfSkeletonRenderer": ".", "list_ExistSlots": ["arm_l"], "isFullSimilarity": true}}])");
  const auto shown = [&](std::string_view path) {
    const Skeleton& skeleton = game.Get<Skeleton>(path);
    std::vector<std::string> slots;
    // The slots are gathered in the order of the rig, which is why arm_l comes before head
    // although the scene lists head first.
    for (const Rig::Slot& slot : skeleton.rig->slots) {
      if (!skeleton.PartIn(slot.name).empty()) slots.push_back(slot.name);
    }
    return slots;
  };

  // Without isFullSimilarity a slot stays if its name contains a listed one: forearm_l contains
  // arm_l. With it the names must match exactly.
  EXPECT_EQ(shown("Loose"), (std::vector<std::string>{"arm_l", "head", "forearm_l"}));
  EXPECT_EQ(shown("Exact"), std::vector<std::string>{"arm_l"});
}

TEST(MeshGenerator, ChainsTrianglesAlongTheCurveAroundItsOwnNode) {
  using Triangles = std::vector<std::uint16_t>;
  // The anchors are 100 apart. A distance of 30 puts points at 0, 30, 60 and 90, so four vertices;
  // 40 gives three and 22 gives five. In "point" mode the two anchors are the vertices. A triangle
  // starts at every second vertex and wraps to 0 where the vertices run out, as in 2, 3, 0.
  const struct {
    std::string fields;
    std::size_t vertices;
    Triangles triangles;
  } cases[] = {{R"("selfCreationType": "point")", 2, {0, 1, 0}},
               {R"("distance": 40)", 3, {0, 1, 2}},
               {R"("distance": 30)", 4, {0, 1, 2, 2, 3, 0}},
               {R"("distance": 22)", 5, {0, 1, 2, 2, 3, 4}}};
  for (const auto& [fields, vertices, triangles] : cases) {
    SCOPED_TRACE(fields);
    Driver game("");
    game.Load(
        R"([{"name": "Line", "position": [300, 200], "BezierCurve": {"anchors": "*"}, "children": [
      {"name": "A", "position": [5, 0], "BezierAnchor": {}}, {"name": "B", "position": [105, 0], "BezierAnchor": {}}],
      "MeshGenerator": {"curve": ".", )" +
        fields + "}}]");
    const auto& line = game.Get<MeshGenerator>("Line");

    ASSERT_EQ(line.mf->vertices.size(), vertices);
    // The vertices are relative to the node: the first anchor's 5 appears without the node's own
    // 300 and 200.
    EXPECT_EQ(line.mf->vertices.front(), Vec3(5, 0, 0));
    EXPECT_EQ(line.mf->triangles, triangles);
    EXPECT_FALSE(line.mr->IsEnabled());
  }
}

/// A station level that drives each cart for three seconds, as its second task.
class CartStation : public Puzzle_RoboStationGeneral {
 public:
  int drives = 0;

 private:
  // Clearing objectToCollect leaves the level without an object to work on while the cart drives.
  // RestartLevel() follows three seconds later and leads to the next round or, after the last, to
  // the win.
  void SetObjectToPlayPosition() override {
    ++drives;
    GamesTaskMeneger::SetTask(2, 1);
    objectToCollect = nullptr;
    CallAfter("Park", 3, [this] { RestartLevel(); });
  }
};

// Constructing this ties PlaceAPart() to CartStation, so that Player::Solve() and PlaysToAWin()
// can play the level.
const PlayerOf<CartStation> kPlayer([](Player& child, CartStation& level) {
  PlaceAPart(child, level);
});

TEST(PuzzleRoboStation, UsesEachObjectBeforeTheNextRoundAndBeforeTheWin) {
  Driver game("");
  // The type has to be known before Load() meets its name in the scene, and both templates are
  // added before the level that uses them, since Carts refers to Cart.
  Types::Add<CartStation>();
  game.AddResource("Templates/Cart.json", kCart);
  game.AddResource("Templates/Carts.json", R"({"Puzzle_ObjectContainer": {"list_PuzzleObject": "*"},
    "children": [{"template": "Cart"}, {"template": "Cart"}]})");
  game.Load(R"([{
    "name": "Level", "TouchableObjectController": {},
    "CartStation": {
      "currentGame": "Level_05", "ROUND_PLAY_COUNT": 2, "script_TouchableObjectController": ".",
      "prefab_ButtonBack": "ButtonBack", "prefab_ButtonTutorial": "ButtonTutorial",
      "script_ScrollController": "Strip", "list_PrefabObjects": ["Carts"],
      "prefab_PuzzleObjectShadow": "Level_02_PartShadow",
      "script_HologramController": "Light", "puzzleObjectShowPos": "Light"},
    "children": [
      {"name": "Light", "position": [150, 120], "SpriteRenderer": {"sprite": "White"},
       "Puzzle_HologramController": {"spriteHologramLight": "."}},
      {"name": "Strip", "children": [{"name": "Content", "UIScrollView": {}}],
       "UIScrollController": {"UIScrollView": "Content"}}]}])");
  auto& level = game.Get<CartStation>("Level");
  const Color& light = game.Get<SpriteRenderer>("Level/Light").color;

  for (int round = 1; round <= 2; ++round) {
    // Three parts are the axle and the two wheels; the inactive Spare never reaches the strip.
    ASSERT_TRUE(game.WaitUntil([] { return PartsOnStrip().size() == 3; }, 20));
    EXPECT_EQ(Vec2(level.objectToCollect->node().Position()), Vec2(150, 120));
    // The drive of the first round set task 2, so the second round must have gone back to task 1.
    EXPECT_EQ(GamesTaskMeneger::GetTask(), 1);
    EXPECT_GT(light.a, 0.5f);
    // The player works in steps of 2 s and stops as soon as a drive has begun. A drive lasts 3 s,
    // so the checks below still fall within it, before RestartLevel() runs.
    for (int second = 0; second < 30 && level.drives < round; ++second) Player::Solve(game, 2);
    EXPECT_EQ(level.drives, round);
    EXPECT_EQ(light.a, 0);
    // Even in the last round the win has to wait until the drive is over.
    EXPECT_FALSE(level.IsWon());
  }
  // No part is left to place here; the level only has to finish the last drive.
  EXPECT_TRUE(PlaysToAWin(game, 4));
  EXPECT_TRUE(PartsOnStrip().empty());
}

}  // namespace
}  // namespace orlo
