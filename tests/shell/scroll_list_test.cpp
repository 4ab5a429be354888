#include <cmath>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "framework/input/ui_scroll_controller.h"
#include "framework/module.h"
#include "support/stage.h"

namespace orlo {
namespace {

using Event = UIScrollController::UISCROLL_EVENT;
using enum UIScrollController::UISCROLL_EVENT;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

bool isPopUpShown = false;

/// A list of square slots, 200 wide with gaps of 20, in a container 800 wide and one slot high:
/// its content starts at x = -400, and with ten slots its far end stops it at x = -1780.
class ScrollList : public testing::Test {
 protected:
  static constexpr Rect kContainer{-400, -100, 800, 200};
  static constexpr float kStart = -400, kSlot = 200, kPitch = 220;

  ScrollList() {
    RegisterFramework();
    UIScrollController::isPopUpOpen = [] { return isPopUpShown; };
    Open(R"("distanceBetweenItems": [20, 20])");
  }
  ~ScrollList() override {
    isPopUpShown = false;
    UIScrollController::isPopUpOpen = [] { return false; };
  }

  /// A new scene with a list of `count` slots; `fields` are the controller's own.
  void Open(std::string_view fields, int count = 10, Rect container = kContainer) {
    stage.Load(fmt::format(R"([{{"name": "List", "UIScrollController": {{
        "UIScrollView": "Content", {}}},
        "children": [{{"name": "Content", "UIScrollView": {{}}}}]}}])",
                           fields));
    list = stage.Get<UIScrollController>("List");
    list->OnUIScrollEvent =
        Callback<void(Event)>::Ownerless([this](Event e) { heard.push_back(e); });
    list->SetRectScrollConteiner(container);
    list->SetRectScrollTouch(container);
    list->AddItems(count, {kSlot, kSlot});
    heard.clear();
  }

  Node& Content() { return list->UIScrollView->node(); }
  float X() { return Content().Position().x; }
  std::vector<Event> Heard() { return std::exchange(heard, {}); }
  /// A quick swipe: the finger lifts in the tick after its last step.
  void Fling(Vec2 from, Vec2 to, int ticks = 3) {
    stage.Down(from);
    for (int tick = 1; tick <= ticks; ++tick) stage.Move(Lerp(from, to, 1.0f * tick / ticks));
    stage.Up();
  }
  /// Waits for a glide to end, and answers the lowest and highest x that it passed.
  std::pair<float, float> Glide() {
    float low = X(), high = X();
    stage.WaitUntil(
        [&] {
          low = std::min(low, X());
          high = std::max(high, X());
          return !list->IsScrolling;
        },
        10);
    return {low, high};
  }

  Stage stage;
  Ref<UIScrollController> list;
  std::vector<Event> heard;
};

TEST_F(ScrollList, ATapIsNoScroll) {
  stage.Down({0, 0});
  stage.Move({6, 0});
  stage.Up();
  EXPECT_THAT(Heard(), ElementsAre(touchBegin, touchEnd));
  EXPECT_EQ(list->ScrollDistance(), 0);
  EXPECT_EQ(X(), kStart);

  stage.Tap({0, 150});  // beside the touch rectangle: only the release is heard
  EXPECT_THAT(Heard(), ElementsAre(touchEnd));
}

TEST_F(ScrollList, FollowsTheFingerAndGlidesOnNoFurtherThanItsEnd) {
  stage.Down({300, 0});
  stage.Move({270, 0});
  EXPECT_THAT(Heard(), ElementsAre(touchBegin, scrollBegin));
  EXPECT_EQ(X(), kStart) << "the step that starts a drag moves nothing";
  stage.Move({220, 0});
  EXPECT_EQ(X(), kStart - 50);
  EXPECT_EQ(list->Scroll_shift_move(), Vec2(50, 0));

  Fling({200, 0}, {-390, 0});
  const auto [low, high] = Glide();
  EXPECT_EQ(low, -1780);
  EXPECT_EQ(X(), -1780);
  EXPECT_EQ(Content().Position().y, 100);
  EXPECT_THAT(Heard(), Contains(scrollEnd));

  // Back the other way, against the start.
  Fling({-390, 0}, {390, 0});
  Glide();
  EXPECT_EQ(X(), kStart);
}

TEST_F(ScrollList, AFlingCarriesAtMost2000) {
  Open(R"("distanceBetweenItems": [20, 20])", 40, {-600, -100, 1200, 200});
  Fling({590, 0}, {-590, 0}, 2);
  const float released = X();
  Glide();
  EXPECT_FLOAT_EQ(X(), released - 2000);
}

TEST_F(ScrollList, AFingerThatRestsBeforeItsReleaseThrowsNothing) {
  stage.Down({300, 0});
  for (float x = 280; x >= 100; x -= 20) stage.Move({x, 0});
  stage.Wait(0.3f);
  const float held = X();
  stage.Up();
  Glide();
  EXPECT_EQ(X(), held);
}

TEST_F(ScrollList, AReleaseInTheTickOfTheDragsStartIsTimedOverOneTick) {
  // All three steps of the gesture in one tick, as when the platform sends them together: the
  // fling is 20 long, and lasts one tick.
  list->OnTouchDown({0, 0});
  list->OnMove({-20, 0});
  list->OnTouchUp({-40, 0});
  Glide();
  EXPECT_FLOAT_EQ(X(), kStart - 20 / Clock::kTick * 0.15f);
}

TEST_F(ScrollList, StandsStillUnderAPopUpAndForgetsAReleaseThatItMissed) {
  stage.Down({0, 0});
  stage.Move({-30, 0});
  stage.Move({-60, 0});
  ASSERT_EQ(X(), kStart - 30);

  isPopUpShown = true;
  stage.Move({-200, 0});
  EXPECT_EQ(X(), kStart - 30);
  stage.Up();
  isPopUpShown = false;
  stage.Tick();
  Glide();
  EXPECT_EQ(X(), kStart - 30) << "the missed release throws nothing";

  // A new press far away is a new gesture, not a jump of the old one.
  stage.Down({300, 0});
  stage.Move({300, 0});
  EXPECT_EQ(X(), kStart - 30);
  EXPECT_THAT(Heard(), Contains(touchBegin));
  stage.Up();
}

TEST_F(ScrollList, RemovesOnlySlotsThatExistAndLaysTheRestOutAnew) {
  list->RemoveItem(-1);
  list->RemoveItem(10);
  EXPECT_EQ(list->GetItemsList().size(), 10u);
  EXPECT_TRUE(list->IsScrollEnable);
  EXPECT_THAT(Heard(), IsEmpty());

  const Ref<Node> second = list->GetItemsList()[1]->node();
  list->RemoveItem(0, 0.5f);
  EXPECT_FALSE(list->IsScrollEnable);
  EXPECT_EQ(list->GetItemsList().size(), 9u);
  stage.Wait(0.55f);
  EXPECT_THAT(Heard(), Not(Contains(removeComplete)));
  EXPECT_EQ(second->Position().x, kStart + kSlot / 2);
  stage.Wait(0.1f);
  EXPECT_THAT(Heard(), Contains(removeComplete));
  EXPECT_TRUE(list->IsScrollEnable);

  list->RemoveItem(0, 0);
  EXPECT_THAT(Heard(), Contains(removeComplete));
}

TEST_F(ScrollList, AGlideEndsWhenItsListIsEmptied) {
  Fling({390, 0}, {-390, 0});
  ASSERT_TRUE(list->IsScrolling);
  while (!list->GetItemsList().empty()) list->RemoveItem(0, 0, false);
  stage.Wait(0.1f);
  EXPECT_FALSE(list->IsScrolling);
  EXPECT_THAT(Heard(), Contains(scrollEnd));
  EXPECT_TRUE(std::isfinite(X()));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(ScrollList, APagedFlingStopsOnASlotsEdgeAndKeepsItsHeight) {
  Open(R"("distanceBetweenItems": [20, 20], "scrollingType": "hard")", 30);
  // An owner that lowers its content: only the scroll axis is held to the limits.
  Content().SetY(50);
  for (const float to : {-150.0f, -350.0f}) {
    Fling({300, 0}, {to, 0}, 6);
    Glide();
    const float fromStart = kStart - X();
    EXPECT_GT(fromStart, 0);
    EXPECT_NEAR(std::remainder(fromStart, kPitch), 0, 0.01f) << to;
    EXPECT_EQ(Content().Position().y, 50);
  }
}

TEST_F(ScrollList, AVerticalListNarrowerThanItsContainerGlidesToItsLimitOnlyAlongItsAxis) {
  // Rows of three slots are 640 wide, so the content is centred in the 800 of the container,
  // inside the sideways limits' wrong way round; ten rows are 2180 high.
  Open(R"("distanceBetweenItems": [20, 20], "scrollDirectionType": "vertical")", 30,
       {-400, -400, 800, 800});
  ASSERT_EQ(X(), -320);
  const float highest = list->CornerCoords().w;
  ASSERT_GT(highest, 400);
  Fling({0, -390}, {0, 390}, 2);
  ASSERT_TRUE(list->IsScrolling);
  float top = Content().Position().y;
  stage.WaitUntil(
      [&] {
        top = std::max(top, Content().Position().y);
        return !list->IsScrolling;
      },
      10);
  EXPECT_EQ(Content().Position().y, highest);
  EXPECT_LE(top, highest);
  EXPECT_EQ(X(), -320);
}

TEST_F(ScrollList, FillsOneRowOrColumnWithoutDividingByZero) {
  for (const char* direction : {"horisontal", "vertical"}) {
    SCOPED_TRACE(direction);
    const bool isVertical = direction[0] == 'v';
    Open(fmt::format(R"("distanceBetweenItems": [20, 20], "scrollAlignType": "fill",
                        "scrollDirectionType": "{}")",
                     direction),
         4, isVertical ? Rect{-100, -400, 200, 800} : kContainer);
    for (const Ref<UIScrollItem>& slot : list->GetItemsList()) {
      const Vec3 at = slot->node().Position();
      EXPECT_TRUE(std::isfinite(at.x) && std::isfinite(at.y));
      EXPECT_EQ(isVertical ? at.x : at.y, 0);
    }
  }
}

TEST_F(ScrollList, LaysTwoSlotsOnEachOtherWhereTheyFit) {
  Open(R"("distanceBetweenItems": [20, 20])", 9, {-400, -210, 800, 420});
  std::vector<Vec2> centres;
  for (const Ref<UIScrollItem>& slot : list->GetItemsList()) {
    centres.emplace_back(slot->node().Position());
  }
  centres.resize(5);
  EXPECT_THAT(centres, ElementsAre(Vec2(-300, 110), Vec2(-300, -110), Vec2(-80, 110),
                                   Vec2(-80, -110), Vec2(140, 110)));
}

TEST_F(ScrollList, OpensWhereItWasLeftInTheSameRun) {
  constexpr char kKept[] = R"("distanceBetweenItems": [20, 20], "isSavePosition": true,
                              "scrollName": "Levels")";
  Open(kKept);
  stage.Drag({300, 0}, {0, 0}, 0.5f);
  stage.Wait(0.5f);
  Glide();
  const float left = X();
  ASSERT_LT(left, kStart);

  Open(kKept);
  EXPECT_EQ(X(), left);
  Open(R"("distanceBetweenItems": [20, 20])");
  EXPECT_EQ(X(), kStart);
}

}  // namespace
}  // namespace orlo
