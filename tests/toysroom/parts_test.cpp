#include <numbers>

#include <fmt/format.h>

#include "engine/base/clock.h"
#include "media/pictures/sprite_textures_controller.h"
#include "room.h"
#include "toysroom/flash_line.h"

namespace orlo::toysroom_test {
namespace {

// The rows of lamps.

constexpr float kRest = 0.2f, kFlash = 1.0f;

/// A row of lamps that rest at red 0.2 and flash to red 1, with a new record's timing.
std::string RowOfLamps(int lamps) {
  std::string children;
  for (int i = 0; i < lamps; ++i) {
    children += fmt::format(
        R"({}{{"name": "L{}", "position": [{}, 0], "SpriteRenderer": {{"sprite": "White", "color": "#333333"}},
            "ToysRoom_FlashLine_Flash": {{"selfSprite": "."}}}})",
        i ? ", " : "", i, 40 * i);
  }
  return R"([{"name": "Row", "ToysRoom_FlashLine_Controller": {"list_ModeStruct": [
              {"name": "Idle", "modeType": "idle", "colorFrom": "#333333", "colorTo": "#ffffff"}]},
             "children": [)" +
         children + "]}]";
}

TEST(ToysRoomFlashLine, TheTwoGroupsJumpToTheFlashByTurnsAndEachFlashCutsTheSlowReturnShort) {
  for (const int lamps : {1, 4}) {
    SCOPED_TRACE(lamps);
    Driver room("");
    room.Load(RowOfLamps(lamps));
    const auto red = [&](int lamp) {
      return room.Get<SpriteRenderer>(fmt::format("Row/L{}", lamp)).color.r;
    };
    ASSERT_TRUE(room.WaitUntil([&] { return red(0) == kFlash || red(lamps - 1) == kFlash; }, 0.3f));
    // Which group starts is drawn; with one lamp, the turns of the odd group are empty.
    const int first = red(0) == kFlash ? 0 : 1;
    const int second = 1 - first;
    if (lamps > 1) {
      EXPECT_NEAR(red(second), kRest, 0.001f);
    }

    // The return lasts 1 s whatever the speed: a tenth of it has passed when the other group
    // flashes, and two tenths when the first flashes again.
    room.Wait(0.1f);
    if (lamps > 1) {
      EXPECT_EQ(red(second), kFlash);
      EXPECT_EQ(red(second + 2), kFlash);
    }
    if (first < lamps) {
      EXPECT_NEAR(red(first), kFlash - 0.1f * (kFlash - kRest), 0.02f);
    }
    room.Wait(0.1f);
    if (first < lamps) {
      EXPECT_EQ(red(first), kFlash);
    }
    if (lamps > 1) {
      EXPECT_NEAR(red(second), kFlash - 0.1f * (kFlash - kRest), 0.02f);
    }

    // A pop-up's time scale of 0 holds every lamp as it is.
    Clock::SetScale(0);
    const float held = red(0);
    room.Wait(1);
    EXPECT_EQ(red(0), held);
    Clock::SetScale(1);
  }
}

TEST(ToysRoomFlashLine, AGivenSpeedStillTakesTheLibrarysSecondAndADelayedReturnJumpsBack) {
  Driver room("");
  std::string row = RowOfLamps(1);
  row.replace(row.find(R"("colorTo": "#ffffff")"), 20,
              R"("colorTo": "#ffffff", "speedIn": 5, "speedOut": -1, "delayOut": 0.3,
                 "delayBetween": 3)");
  room.Load(row);
  const auto red = [&] { return room.Get<SpriteRenderer>("Row/L0").color.r; };
  room.Tick();
  room.Tick();
  room.Wait(0.5f);
  EXPECT_NEAR(red(), kRest + 0.5f * (kFlash - kRest), 0.03f) << "halfway through its second";
  room.Wait(0.5f);
  EXPECT_EQ(red(), kFlash);
  room.Wait(0.2f);
  EXPECT_EQ(red(), kFlash);
  room.Wait(0.15f);
  EXPECT_NEAR(red(), kRest, 0.001f) << "back at once, 0.3 s after the flash";
}

// A toy's fall to the floor line.

TEST_F(AWonToy, ADroppedToyFallsToTheFloorLineSquashingByItsHeightAndSettlesBeforeItPlays) {
  struct Case {
    float above, fallSeconds, squash, settleSeconds;
  };
  // The squash is a 2000th of the height; a large one springs back elastically at a speed of 0.2,
  // a small one in sine at 0.6, over the length of the change of the scale's x and y.
  const Case cases[] = {{400, 0.5f, 0.2f, std::hypot(0.2f, 0.2f) / 0.2f},
                        {30, 30 / 800.0f, 0.015f, std::hypot(0.015f, 0.015f) / 0.6f}};
  const Node& squash = *toy->script_ToyFall->scaleTransform;
  for (const Case& each : cases) {
    SCOPED_TRACE(each.above);
    const Vec3 floor = toy->node().Position();
    Carry(floor + Vec3(150, each.above, 0));
    // The fall began at the release, the carry's last tick.
    float seconds = Clock::kTick, landed = 0, played = 0, widest = 1, flattest = 1;
    float halfway = 0, halfwayAt = 0;
    while (seconds < each.fallSeconds + each.settleSeconds + 0.5f) {
      room.Tick();
      seconds += Clock::kTick;
      const float y = toy->node().Position().y;
      if (!halfway && seconds >= each.fallSeconds / 2) {
        halfway = (y - floor.y) / each.above;
        halfwayAt = seconds / each.fallSeconds;
      }
      if (!landed && y <= floor.y + 0.001f) landed = seconds;
      widest = std::max(widest, squash.LocalScale().x);
      flattest = std::min(flattest, squash.LocalScale().y);
      if (!played && toy->skeletonAnimation->Current(0)) played = seconds;
    }
    // In sine: after half the time, 29% of the height has been fallen.
    if (each.fallSeconds > 10 * Clock::kTick) {
      EXPECT_NEAR(halfwayAt, 0.5f, 0.05f);
      EXPECT_NEAR(halfway, std::cos(halfwayAt * std::numbers::pi_v<float> / 2), 0.01f);
    }
    EXPECT_NEAR(landed, each.fallSeconds, 1.5f * Clock::kTick);
    EXPECT_NEAR(widest, 1 + each.squash, 0.001f);
    EXPECT_NEAR(flattest, 1 - each.squash, 0.001f);
    EXPECT_NEAR(played, each.fallSeconds + each.settleSeconds, 2.5f * Clock::kTick)
        << "it plays once it has settled";
    EXPECT_NEAR(squash.LocalScale().x, 1, 0.001f);
    room.Wait(2);
  }
}

TEST_F(AWonToy, ATouchStopsAFallWhereItIsAndAToyDroppedBelowTheFloorLineStaysAndPlays) {
  const Vec3 floor = toy->node().Position();
  Carry(floor + Vec3(150, 400, 0));
  room.Wait(0.25f);
  const float caught = toy->node().Position().y;
  ASSERT_GT(caught, floor.y + 200);
  room.Down(Stage::ToView(toy->node().Position() + Grip()));
  room.Wait(0.5f);
  EXPECT_NEAR(toy->node().Position().y, caught, 1);
  EXPECT_NEAR(toy->script_ToyFall->scaleTransform->LocalScale().x, 1, 0.001f);
  room.Up();
  room.Wait(2);

  Carry(floor + Vec3(0, -60, 0));
  room.Wait(0.5f);
  EXPECT_NEAR(toy->node().Position().y, floor.y - 60, 2);
  EXPECT_NE(toy->skeletonAnimation->Current(0), nullptr);
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

// The train's moving parts.

TEST(ToysRoomTrain, ItsWheelsTurnTwoDegreesAUnitEitherWayAndItsBodySettlesAtAStop) {
  Driver room("");
  room.Load(R"([{"template": "ToysRoom_Train", "position": [0, -271, -8]}])");
  SpriteTexturesController::ChangeTexturesAllChild(room["Train"]);
  auto& parts = room.Get<ToysRoom_Transport_Animation_Train>("Train");
  parts.Init();
  Node& wheel = *parts.list_Whells.front();
  Node& pipe = *parts.script_Body->pipeTransform;
  Node& cab = *parts.script_Body->cabineTransform;
  const Vec3 pipeAtRest = pipe.LocalScale(), cabAtRest = cab.LocalPosition();
  const float wheelAtRest = wheel.LocalAngles().z;
  const auto turned = [&] { return std::fmod(wheel.LocalAngles().z - wheelAtRest + 720, 360); };

  parts.OnMoveStart();
  Vec3 at = parts.node().Position();
  // Standing still changes nothing.
  parts.OnMoveUpdate(at);
  EXPECT_EQ(turned(), 0);
  EXPECT_EQ(pipe.LocalScale(), pipeAtRest);
  EXPECT_EQ(cab.LocalPosition(), cabAtRest);

  const struct {
    float dx;
    int steps;
    float turnedBy;
  } drives[] = {{-100, 10, 200}, {-100, 1, 200}, {45, 3, 90}};
  float expected = 0;
  for (const auto& drive : drives) {
    for (int step = 0; step < drive.steps; ++step) {
      at.x += drive.dx / drive.steps;
      parts.OnMoveUpdate(at);
    }
    expected = std::fmod(expected + drive.turnedBy, 360);
    EXPECT_NEAR(turned(), expected, 0.01f) << drive.dx;
    // The rod stays stretched from its pivot to the pin on the back wheel.
    Node& rod = parts.script_Stick->node();
    const float reach =
        glm::distance(Vec2(rod.Position()), Vec2(parts.script_Stick->point->Position()));
    EXPECT_NEAR(parts.script_Stick->selfSprite->size->x, reach + 17, 0.01f);
  }
  EXPECT_NE(cab.LocalPosition(), cabAtRest);

  parts.OnMoveComplete();
  room.Wait(0.5f + Clock::kTick);
  EXPECT_NEAR(pipe.LocalScale().x, pipeAtRest.x, 0.001f);
  EXPECT_NEAR(pipe.LocalScale().y, pipeAtRest.y, 0.001f);
  EXPECT_NEAR(glm::distance(cab.LocalPosition(), cabAtRest), 0, 0.01f);
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

// The endless column of shelves.

using SCROLL_ITEM_STATE = ToysRoom_CabinetScrollItem::SCROLL_ITEM_STATE;

/// What is wrong with the column: it must run along the ring from a tail at or beyond the bottom
/// border through bodies to a tail at or beyond the top, stacked edge to edge, with each tail the
/// only shelf beyond its border; every other shelf is out of it.
std::string ColumnFault() {
  ToysRoom_CabinetScrollController& scroll = *ToysRoom_CabinetScrollController::instance;
  const float top = scroll.borderTop->Position().y, bottom = scroll.borderBottom->Position().y;
  const auto& shelves = scroll.List_CabinetScrollItem();
  const auto lowest = std::ranges::find_if(shelves, [&](const auto& shelf) {
    return shelf->ScrollItemState() == SCROLL_ITEM_STATE::tail &&
           shelf->node().Position().y + shelf->Height() / 2 <= bottom;
  });
  if (lowest == shelves.end()) return "no tail at the bottom";
  std::vector<const ToysRoom_CabinetScrollItem*> column{lowest->get()};
  while (column.size() <= shelves.size()) {
    const ToysRoom_CabinetScrollItem& next = *column.back()->NextScrollItem();
    if (next.ScrollItemState() == SCROLL_ITEM_STATE::not_use) return "a gap in the column";
    if (std::abs(next.node().Position().y - column.back()->node().Position().y -
                 column.back()->Height()) > 0.01f) {
      return "shelves apart";
    }
    column.push_back(&next);
    if (next.ScrollItemState() == SCROLL_ITEM_STATE::tail) break;
  }
  if (column.size() > shelves.size()) return "the column runs round the ring";
  const auto edge = [](const ToysRoom_CabinetScrollItem* shelf, int side) {
    return shelf->node().Position().y + side * shelf->Height() / 2;
  };
  if (edge(column.back(), -1) < top) return "no tail at the top";
  if (edge(column[1], 1) < bottom || edge(column[column.size() - 2], -1) > top) {
    return "two shelves beyond a border";
  }
  for (std::size_t i = 1; i + 1 < column.size(); ++i) {
    if (column[i]->ScrollItemState() != SCROLL_ITEM_STATE::body) return "a tail inside";
  }
  const auto inColumn = std::ranges::count_if(shelves, [](const auto& shelf) {
    return shelf->ScrollItemState() != SCROLL_ITEM_STATE::not_use;
  });
  if (static_cast<std::size_t>(inColumn) != column.size()) return "a stray shelf";
  return "";
}

std::vector<SCROLL_ITEM_STATE> States() {
  std::vector<SCROLL_ITEM_STATE> states;
  for (const auto& shelf : ToysRoom_CabinetScrollController::instance->List_CabinetScrollItem()) {
    states.push_back(shelf->ScrollItemState());
  }
  return states;
}

TEST(ToysRoomCabinet, ShelvesJoinAndLeaveTheColumnAtItsEndsWhateverTheSteps) {
  Driver room("ToysRoom");
  Enter(room);
  ToysRoom_CabinetScrollController& scroll = *ToysRoom_CabinetScrollController::instance;
  ASSERT_EQ(ColumnFault(), "");
  const float h = scroll.List_CabinetScrollItem().front()->Height();
  const std::vector<SCROLL_ITEM_STATE> before = States();
  scroll.OnItemPosUpdate(0);
  EXPECT_EQ(States(), before) << "a step of 0 adds and removes nothing";

  const struct {
    float shift;
    int steps;
  } runs[] = {{-1, 450},      {h, 3},      {-h, 3},         {1.5f * h, 4},
              {-2.5f * h, 3}, {h / 3, 20}, {-0.999f * h, 9}};
  for (const auto& run : runs) {
    for (int step = 0; step < run.steps; ++step) {
      scroll.OnItemPosUpdate(run.shift);
      ASSERT_EQ(ColumnFault(), "") << run.shift << " step " << step;
    }
  }
  EXPECT_EQ(room.UnexpectedFaults(), std::vector<std::string>());
}

TEST(ToysRoomCabinet, ADriftBringsTheFollowingToysInAtTheTopSkippingCandiesAndWrappingRound) {
  Driver room("ToysRoom");
  Enter(room);
  ToysRoom_CabinetScrollController& scroll = *ToysRoom_CabinetScrollController::instance;
  std::vector<TOY_TYPE> order;
  for (const ToysRoom_CabinetItem_Struct& record : scroll.list_CabinetItemStruct) {
    if (record.toyCategory == ToysRoom_CabinetItem_Struct::TOY_CATEGORY::toy) {
      order.push_back(record.toyType);
    }
  }
  const auto topmost = [&] {
    const ToysRoom_CabinetScrollItem* top = nullptr;
    for (const auto& shelf : scroll.List_CabinetScrollItem()) {
      if (shelf->ScrollItemState() != SCROLL_ITEM_STATE::not_use &&
          (!top || shelf->node().Position().y > top->node().Position().y)) {
        top = shelf.get();
      }
    }
    return top->CabinetItemStruct()->toyType;
  };
  // The drift starts 2 s after a still release.
  room.Tap(Stage::ToView(scroll.node().Position()));
  room.Wait(1.9f);
  EXPECT_FALSE(scroll.IsAutoScroll());
  room.Wait(0.2f);
  ASSERT_TRUE(scroll.IsAutoScroll());

  std::vector<TOY_TYPE> arrived{topmost()};
  // Around the ring and a little more, at 40 units a second.
  const float h = scroll.List_CabinetScrollItem().front()->Height();
  for (int tick = 0; tick < (order.size() + 2) * h / 40 / Clock::kTick; ++tick) {
    room.Tick();
    if (topmost() != arrived.back()) arrived.push_back(topmost());
  }
  ASSERT_GE(arrived.size(), order.size() + 1);
  const auto start = std::ranges::find(order, arrived.front()) - order.begin();
  for (std::size_t i = 0; i < arrived.size(); ++i) {
    EXPECT_EQ(arrived[i], order[(start + i) % order.size()]) << i;
  }
  EXPECT_EQ(ColumnFault(), "");
}

}  // namespace
}  // namespace orlo::toysroom_test
