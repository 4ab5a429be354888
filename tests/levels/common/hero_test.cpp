/*
 * Checks which animation the hero plays, which requests he refuses and which sounds go with them,
 * on the small level of SmallLevelTest. Playing() reads the name of the current animation on track
 * 0, and AnswersToTaps() gathers the names that repeated taps bring up. The fixture's constructor
 * calls Begin(), so that has been done before any test body runs.
 */
#include <set>

#include "media/config_main.h"
#include "small_level.h"

namespace orlo {
namespace {

using enum BoyController::ANIMATION_TYPE;
using testing::UnorderedElementsAre;

class Hero : public SmallLevelTest {
 protected:
  Hero() { Begin(); }

  std::string Playing() const { return hero->boyAnimation->Current(0)->Name(); }
  std::set<std::string> AnswersToTaps() {
    std::set<std::string> answers;
    // Thirty taps give every possible answer a good chance to turn up. The set drops repeats, so a
    // test can compare it with the full list of names.
    for (int tap = 0; tap < 30; ++tap) {
      game.Tap(kHero);
      answers.insert(Playing());
    }
    return answers;
  }
};

TEST_F(Hero, ActsAndReturnsToTheIdleThatFits) {
  // The rows build on each other: TAP is tried between TABLET_IN and TABLET_OUT, where the fitting
  // idle is tablet2, so their order matters.
  const std::tuple<BoyController::ANIMATION_TYPE, const char*, const char*> acts[] = {
      {TRUE, "approval", "idle"},
      {FALSE, "negation", "idle"},
      {HAPPY, "joy", "idle"},
      {TAP_HAND, "click", "idle"},
      {RADIO, "radio", "idle"},
      {TABLET_IN, "tablet_in", "tablet2"},
      {TAP, "tablet_click2", "tablet2"},
      {TABLET_OUT, "tablet_out", "idle"},
      {MENU_HAND, "click1_stick", "idle_stick"}};
  for (const auto& [type, act, idle] : acts) {
    const float seconds = hero->PlayAnim(type);
    EXPECT_EQ(Playing(), act);
    // PlayAnim() returns the length of the act; the extra 0.05 s lets the idle take over.
    game.Wait(seconds + 0.05f);
    EXPECT_EQ(Playing(), idle);
  }
  EXPECT_EQ(game.Heard("Radio"), 1);
  EXPECT_EQ(game.Heard("Talk"), 1);
}

TEST_F(Hero, AnswersTouchesInTheWayOfHisScene) {
  EXPECT_THAT(AnswersToTaps(), UnorderedElementsAre("click", "click2"));
  hero->IsBoyMenu = true;
  EXPECT_THAT(AnswersToTaps(),
              UnorderedElementsAre("click1_stick", "click2_stick", "approval_stick"));
  hero->PlayAnim(RADIO);
  EXPECT_THAT(AnswersToTaps(), UnorderedElementsAre("radio"));
}

TEST_F(Hero, NothingSmallCutsHisJoyWhateverItIsCalled) {
  int joys = 0;
  hero->OnBoyJoyComplete = {hero.get(), [&] { ++joys; }};
  hero->ChangeAnimationHappyStr("joy_in_rocket");
  // This first HAPPY is accepted. While it runs even a second HAPPY is refused, and the joy must
  // still complete exactly once.
  const float seconds = hero->PlayAnim(HAPPY);
  for (const auto type : {TRUE, FALSE, HAPPY, TAP, TAP_HAND}) {
    EXPECT_EQ(hero->PlayAnim(type), BoyController::kRefused);
  }
  game.Wait(seconds + 1);
  EXPECT_EQ(joys, 1);
}

TEST_F(Hero, SaysYesHimselfOnlyWhenTheVoicesAreOff) {
  hero->AnimTrue();
  game.Wait(0.1f);
  EXPECT_EQ(game.Heard("Yes"), 0);
  ConfigMain::SetIsPlayVoice(false);
  // Two requests in a row with the voices off must give one Yes, not two.
  hero->AnimTrue();
  hero->AnimTrue();
  game.Wait(0.1f);
  EXPECT_EQ(game.Heard("Yes"), 1);
  hero->PlayAnim(HAPPY);
  EXPECT_FALSE(AudioController::Instance().IsSoundPlayNow(SOUND_TYPE::Boy_Yes));
}

TEST_F(Hero, AHelmetThatIsTakenOffStaysOff) {
  game.Load(R"([{"template": "Hero", "BoyController": {"wearsWorkingHelmet": true}}])");
  // The scene just loaded has a hero of its own, so the inherited reference is pointed at him
  // before it is used.
  hero = game.Get<BoyController>("Hero");
  hero->Init();
  EXPECT_EQ(hero->boyAnimation->PartIn("helmet1"), "");
  EXPECT_EQ(hero->boyAnimation->PartIn("helmet2"), "helmet2");
  hero->HideWorkingHelmet();
  hero->HideSlot("cape");
  // A whole joy is played before the check, so an animation that put the helmet back on would be
  // noticed.
  game.Wait(hero->PlayAnim(HAPPY));
  EXPECT_EQ(hero->boyAnimation->PartIn("helmet2"), "");
}

}  // namespace
}  // namespace orlo
