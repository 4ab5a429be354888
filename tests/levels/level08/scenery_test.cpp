/*
 * Checks the things around the frogs: the television, the flask, the exit light, the arrows, the
 * left door and the frogs' eyes. The tests wait 4 s first, which outlasts the fade and the ride
 * in, and then tap a decoration or call its object directly. Timings are mostly bracketed by one
 * look just before the expected moment and one just after. Objects are taken from the room in
 * play, so references to them are good only while that game lives.
 */
#include "engine/base/clock.h"
#include "framework/core/useful_features.h"
#include "rooms.h"

namespace orlo {
namespace {

/// The room in play's decoration of that class.
template <class T>
T& Decoration() {
  // The first match in the list wins; a room without such a decoration throws, which fails the
  // test.
  for (const Ref<GamesMainDecoration>& each : Rooms::Room().list_Decoration) {
    if (auto* found = dynamic_cast<T*>(each.get())) return *found;
  }
  throw std::logic_error("no such decoration");
}

/// Starts with the room whose node has that name.
void StartIn(std::optional<Rooms>& game, std::string_view room) {
  for (std::uint64_t seed = 1; seed < 20; ++seed) {
    // emplace destroys the previous game before it builds the next, so two levels never run at
    // once.
    game.emplace(Rooms::Options{.seed = seed});
    game->Wait(4);
    if (Rooms::Level().currentRoom->node().name == room) return;
  }
  // FAIL returns from this function alone; a caller goes on with the last game tried.
  FAIL() << "no seed starts in " << room;
}

void TapOn(Rooms& game, const Node& node) {
  const std::optional<Vec2> at = Player::PointOn(node);
  ASSERT_TRUE(at);
  game.Tap(Stage::ToView({*at, 0}));
}

TEST(Level08Scenery, TheTelevisionsCrackleStopsAtItsEndAndWhenItsRoomIsLeft) {
  Rooms game;
  game.Wait(4);
  Level_08_DecorationTV& tv = Decoration<Level_08_DecorationTV>();
  TapOn(game, tv.node());
  game.Wait(0.5f);
  EXPECT_EQ(game.LoopsSounding(),
            std::vector<std::string>{"Sounds/Effects/Common/Common_DisplayInterference"});
  // Together with the wait before it this makes 2 s since the tap, by which time the crackle has
  // to be over.
  game.Wait(1.5f);
  EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>());

  TapOn(game, tv.node());
  game.Wait(0.5f);
  ASSERT_EQ(game.LoopsSounding().size(), 1u);
  // Hidden half a second into a new crackle, so the silence that follows cannot come from its
  // normal end.
  Rooms::Room().Hide();
  game.Wait(0.5f);
  EXPECT_EQ(game.LoopsSounding(), std::vector<std::string>()) << "left looping with its room";
}

TEST(Level08Scenery, AHiddenRoomsDecorationsAnswerNoTouch) {
  Rooms game;
  game.Wait(4);
  Level_08_DecorationTV& tv = Decoration<Level_08_DecorationTV>();
  // Taken while the room is shown, as a hidden decoration offers no point to touch.
  const Vec2 at = *Player::PointOn(tv.node());
  // The qualified name runs the base class's own Hide and passes by any override in the frog room.
  Rooms::Room().Level_08_RoomMain::Hide();
  EXPECT_FALSE(Player::PointOn(tv.node()));
  game.Tap(Stage::ToView({at, 0}));
  game.Wait(0.5f);
  EXPECT_EQ(game.Heard("Common_DisplayInterference"), 0);
}

TEST(Level08Scenery, TheFlasksInhabitantLeavesUpwardsAndAnotherDropsInAfterAWhile) {
  std::optional<Rooms> started;
  StartIn(started, "Pond");
  Rooms& game = *started;
  Level_08_ColbaController& flask =
      *Rooms::Room().node().GetAllBelow<Level_08_ColbaController>().front();
  Level_08_DecorationMain* shown = nullptr;
  for (const Ref<Level_08_DecorationMain>& each : flask.list_Decorations) {
    if (each->node().IsActiveSelf()) {
      // Fails on the second active inhabitant, since shown is already set by then.
      EXPECT_FALSE(shown) << "two at once";
      shown = each.get();
    }
  }
  ASSERT_TRUE(shown);
  EXPECT_GE(shown->node().Position().y, 50 - 30);
  EXPECT_LE(shown->node().Position().y, 100);

  TapOn(game, shown->node());
  const bool isBear = shown->selfObjectType == Level_08_DecorationMain::OBJECT_TYPE::bear;
  if (isBear) {
    game.Wait(0.3f);
    // The height is noted before the second tap, so that a bear that stopped or fell back would
    // show.
    const float rising = shown->node().Position().y;
    TapOn(game, shown->node());
    game.Wait(0.1f);
    EXPECT_GT(shown->node().Position().y, rising) << "a second tap stopped the bear";
  }
  // The flight ends 130 above the top of the view: for a view 768 high that is 384 + 130 = 514.
  const float exitY = UsefulFeatures::CameraSize().y / 2 + 130;
  const Ref<Level_08_DecorationMain> leaving = *shown;
  ASSERT_TRUE(game.WaitUntil([&] { return !leaving->node().IsActiveSelf(); }, 5));
  EXPECT_FLOAT_EQ(leaving->node().Position().y, exitY);

  Level_08_DecorationMain* next = nullptr;
  // The next inhabitant is already active when the last one leaves; only its drop, told by its
  // sound, comes later.
  for (const Ref<Level_08_DecorationMain>& each : flask.list_Decorations) {
    if (each->node().IsActiveSelf()) next = each.get();
  }
  ASSERT_TRUE(next);
  EXPECT_NE(next, leaving.get()) << "two live in the flask";
  // Drops sounds made before the departure, which would end the wait below too soon.
  game.TakeEvents();
  const double left = Clock::Unscaled();
  ASSERT_TRUE(game.WaitUntil([&] { return game.Heard("Level_08_Snake") > 0; }, 6));
  const double heard = Clock::Unscaled() - left;
  const bool isNextBear = next->selfObjectType == Level_08_DecorationMain::OBJECT_TYPE::bear;
  // The pause is 2 to 5 s and a bear is heard a quarter of a second later, so for it the range is
  // 2.25 to 5.25 s, with 0.05 s to spare at both ends.
  EXPECT_GE(heard, 2 + (isNextBear ? 0.25 : 0) - 0.05);
  EXPECT_LE(heard, 5 + (isNextBear ? 0.25 : 0) + 0.05);
}

TEST(Level08Scenery, TheExitLightStepsToYellowThenGreenTwoSecondsAfterEachAsk) {
  Rooms game;
  game.Wait(4);
  Level_08_DoorLED& light = *Rooms::Room().script_DoorRight->script_LED;
  int completions = 0;
  // Takes the place of any handler set before, so the test alone hears the light's completions.
  light.OnDoorLEDColorComplete = Callback<>::Ownerless([&] { ++completions; });
  light.SetLEDRed();
  const auto alphas = [&] {
    std::vector<float> out;
    // In the order of the list: red, yellow, green, with 1 for lit and 0 for dark.
    for (const Ref<SpriteRenderer>& sprite : light.list_spriteLED) out.push_back(sprite->color.a);
    return out;
  };
  EXPECT_EQ(alphas(), (std::vector<float>{1, 0, 0}));
  for (int step = 1; step <= 2; ++step) {
    light.SetLEDNext();
    // The two looks, at 1.9 s and 2.05 s after the request, bracket the change at 2 s.
    game.Wait(1.9f);
    EXPECT_EQ(completions, step - 1);
    game.Wait(0.15f);
    EXPECT_EQ(completions, step);
    std::vector<float> lit(3, 0);
    // Step 1 expects {0, 1, 0} and step 2 {0, 0, 1}: the colour before goes dark as the next
    // lights.
    lit[step] = 1;
    EXPECT_EQ(alphas(), lit);
  }
  EXPECT_EQ(light.num, 2);

  // A room with more tasks than colours stays green, and does not wait for good.
  light.SetLEDNext();
  game.Wait(2.05f);
  // The completion still comes with no colour left to show, so whoever waits for it can go on.
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(alphas(), (std::vector<float>{0, 0, 1}));
}

TEST(Level08Scenery, TheArrowsLightOneAfterAnotherAndAnOpenDoorAnswersAtOnce) {
  Rooms game;
  game.Wait(4);
  Level_08_Door& door = *Rooms::Room().script_DoorLeft;
  int opened = 0;
  door.OnDoorOpenComplete = Callback<>::Ownerless([&] { ++opened; });
  door.Open(5);
  // Checked with no wait in between: the left door already stands open, so the callback has to run
  // inside Open itself.
  EXPECT_EQ(opened, 1);

  Level_08_TriangleController& arrows = *Rooms::Room().script_TriangleController;
  ASSERT_EQ(arrows.list_Triangles.size(), 5u);
  arrows.Show();
  const double asked = Clock::Unscaled();
  for (std::size_t k = 0; k < arrows.list_Triangles.size(); ++k) {
    const Ref<SpriteRenderer> lit = arrows.list_Triangles[k]->spriteShow;
    ASSERT_TRUE(game.WaitUntil([&] { return lit->color.a > 0; }, 3));
    // The first arrow lights after 0.75 s and the others follow 0.15 s apart, the fifth at 0.75 +
    // 0.6 = 1.35 s.
    EXPECT_NEAR(Clock::Unscaled() - asked, 0.75 + 0.15 * k, 0.04) << k;
  }
  game.Wait(1);
  for (const Ref<Level_08_Triangle>& each : arrows.list_Triangles) {
    // Looked at after the last one lit, so an arrow that went dark again would be caught.
    EXPECT_FLOAT_EQ(each->spriteShow->color.a, 1);
  }
}

TEST(Level08Scenery, EveryFrogsPupilsFollowTheFingerAndComeBackWhenItLifts) {
  Rooms game;
  game.Wait(4);
  std::vector<Level_08_FrogEye*> eyes;
  for (const Ref<Level_08_Frog>& frog : Rooms::Frogs().list_Frogs) {
    eyes.push_back(frog->node().GetAllBelow<Level_08_FrogEye>().front());
  }
  // A copy of the resting place in the node's own local terms, the same terms the later
  // comparisons use.
  const Vec3 restLeft = eyes.front()->startPosL;
  // A finger held low on the left, clear of every frog, then moved.
  game.Down({-440, -330});
  game.Move({-430, -330});
  game.Wait(1);
  for (Level_08_FrogEye* eye : eyes) {
    const Vec3 centre = eye->pupilCenterLeftGO->LocalPosition();
    const Vec3 pupil = eye->pupilLeftGO->LocalPosition();
    EXPECT_LT(pupil.x, centre.x) << "looks to the left";
    EXPECT_LT(pupil.y, centre.y) << "and down";
    // The pupil may go no further than maxDist from its centre, with 0.01 for rounding, and the
    // next check wants it at least four fifths of the way out.
    EXPECT_LE(glm::distance(Vec2(pupil), Vec2(centre)), eye->maxDist + 0.01f);
    EXPECT_GT(glm::distance(Vec2(pupil), Vec2(centre)), eye->maxDist * 0.8f);
  }
  // The bone follows its node, so the pupil is drawn where the node is.
  const Level_08_Frog& first = *Rooms::Frogs().list_Frogs.front();
  const Vec3 bone = first.skeletonAnimation->BonePosition("pupil_l");
  EXPECT_NEAR(bone.x, eyes.front()->pupilLeftGO->Position().x, 0.5f);
  EXPECT_NEAR(bone.y, eyes.front()->pupilLeftGO->Position().y, 0.5f);

  game.Up();
  game.Wait(0.4f);
  // The pupil is still away 0.4 s after the finger lifts and back by 0.9 s.
  EXPECT_NE(eyes.front()->pupilLeftGO->LocalPosition(), restLeft) << "rests a moment first";
  game.Wait(0.5f);
  // Compared exactly, so the way back has to end on the starting position and not merely near it.
  EXPECT_EQ(eyes.front()->pupilLeftGO->LocalPosition(), restLeft);
}

}  // namespace
}  // namespace orlo
