/*
 * Sends stage touches to touchableItem components, which judge every press and release for
 * themselves with no controller between them. NotedItem overrides the four operations an item
 * falls back on when no callback is bound, so its log shows which way an event went. The last test
 * calls the static rectangle helpers directly.
 */
#include "framework/input/touchable_item.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/physics/volume.h"
#include "engine/platform/device.h"
#include "framework/module.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down the operations that are called for callbacks that are not bound.
class NotedItem : public touchableItem {
 public:
  std::vector<std::string> heard;

 protected:
  void touchUp() override { heard.push_back("up"); }
  void touchDown() override { heard.push_back("down"); }
  void touchUpOutside() override { heard.push_back("up outside"); }
  void touchDownOutside() override { heard.push_back("down outside"); }
};

class TouchableItems : public testing::Test {
 protected:
  TouchableItems() {
    RegisterFramework();
    Types::Add<NotedItem>();
    stage.Load(R"([
      {"name": "Ball", "CircleCollider": {"radius": 50},
       "NotedItem": {"useTouchBy": "touchTestBy_collider"}},
      {"name": "Card", "position": [300, 0], "SpriteRenderer": {"sprite": "White", "size": [80, 80]},
       "NotedItem": {"useTouchBy": "touchTestBy_SpriteRender", "selfSpriteRenderer": "."}}])");
  }
  NotedItem& Item(std::string_view name) { return stage.Get<NotedItem>(name); }
  // Hands over one item's log and clears it, leaving the other item's untouched.
  std::vector<std::string> Heard(std::string_view name) {
    return std::exchange(Item(name).heard, {});
  }

  Stage stage;
};

TEST_F(TouchableItems, PressesAndReleasesGoToCallbacksOrElseToTheOperations) {
  stage.Tap({0, 0});
  EXPECT_THAT(Heard("Ball"), ElementsAre("down", "up"));
  EXPECT_THAT(Heard("Card"), ElementsAre("down outside", "up outside"));
  const Vec3 pressedAt = Item("Ball").TouchPosition();

  std::vector<std::string> bound;
  // Binds just one of Ball's events. That one now goes to the callback and no longer to the
  // operation, while its release still reaches touchUp.
  Item("Ball").OnTouchDownOutside = {&Item("Ball"),
                                     [&](Node& self) { bound.push_back(self.name); }};
  stage.Down({310, 10});
  stage.Move({0, 0});
  // The release is judged by where it happens: Ball hears "up" although the press began on Card,
  // and Card hears "up outside".
  stage.Up();
  EXPECT_THAT(Heard("Card"), ElementsAre("down", "up outside"));
  EXPECT_THAT(Heard("Ball"), ElementsAre("up"));
  EXPECT_THAT(bound, ElementsAre("Ball"));
  // A press that misses leaves the press position; every release moves the other.
  EXPECT_EQ(Item("Ball").TouchPosition(), pressedAt);
  // Both are the point (0, 0), where Ball was first pressed and the last release took place.
  EXPECT_EQ(Item("Card").UnTouchPosition(), Item("Ball").TouchPosition());
}

TEST_F(TouchableItems, WhilePausedACircleIsHitInItsWholeBox) {
  // (45, 45) is about 64 from the centre, outside the radius of 50 but inside the 100 by 100 box
  // around the circle.
  stage.Tap({45, 45});
  EXPECT_THAT(Heard("Ball"), ElementsAre("down outside", "up outside"));
  Clock::SetScale(0);
  stage.Tap({45, 45});
  EXPECT_THAT(Heard("Ball"), ElementsAre("down", "up"));
}

TEST_F(TouchableItems, OnAHandheldOnlyTheFirstFingerCounts) {
  Device::SetType(DeviceType::Handheld);
  stage.Down({0, 0}, 0);
  stage.Down({300, 0}, 1);
  stage.Up(1);
  // Card knows only of the first finger's miss; the second finger's press and release on it leave
  // no entry.
  EXPECT_THAT(Heard("Card"), ElementsAre("down outside"));
  stage.Up(0);
  EXPECT_THAT(Heard("Ball"), ElementsAre("down", "up"));
}

TEST(TouchableItem, ABoxRectangleIsItsOwnSizeAtItsNode) {
  Stage stage;
  stage.Load(R"([{"name": "Box", "position": [10, 20], "scale": 3,
    "BoxVolume": {"center": [1, 2, 0], "size": [4, 6, 1]}}])");
  // The node's scale of 3 is ignored: the centre is (10 + 1, 20 + 2), and half of 4 by 6 taken off
  // gives (9, 19).
  EXPECT_EQ(touchableItem::CalculateBoxColliderRect(&stage.Get<BoxVolume>("Box")),
            (Rect{9, 19, 4, 6}));
  EXPECT_EQ(touchableItem::CalculateBoxColliderRect(nullptr), Rect{});
  // The far corner counts as inside, and depth plays no part.
  EXPECT_TRUE(touchableItem::MeshContains({0, 0, 2, 2}, {2, 2, 50}));
}

}  // namespace
}  // namespace orlo
