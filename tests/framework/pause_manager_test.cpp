/*
 * Checks that pause requests are counted, that the clock's scale is stopped and given back, and
 * that listeners hear just the real changes between running and paused.
 */
#include "framework/scheduling/pause_manager.h"

#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "support/stage.h"

namespace orlo {
namespace {

class Pausing : public testing::Test {
 protected:
  Pausing() {
    PauseManager::OnPause->Add(Callback<>::Ownerless([this] { heard.push_back("pause"); }));
    PauseManager::OnResume->Add(Callback<>::Ownerless([this] { heard.push_back("resume"); }));
  }
  // Returns what was heard and empties the list for the next check.
  std::vector<std::string> Heard() { return std::exchange(heard, {}); }

  Stage stage;
  std::vector<std::string> heard;
};

TEST_F(Pausing, TheGameRunsAgainOnlyWhenTheLastRequestResumes) {
  PauseManager::Pause();
  PauseManager::Pause();
  PauseManager::Resume(false);
  EXPECT_TRUE(PauseManager::IsPaused());
  EXPECT_EQ(PauseManager::PauseCounter(), 1);
  // Two requests, but one notice: the second only raises the counter.
  EXPECT_THAT(Heard(), testing::ElementsAre("pause"));
  PauseManager::Resume(false);
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_THAT(Heard(), testing::ElementsAre("resume"));
  // One resume too many: the counter stays at 0 and nobody is told.
  PauseManager::Resume(false);
  EXPECT_EQ(PauseManager::PauseCounter(), 0);
  EXPECT_THAT(Heard(), testing::IsEmpty());

  PauseManager::Pause();
  PauseManager::Pause();
  PauseManager::Resume(true);
  EXPECT_FALSE(PauseManager::IsPaused());
}

TEST_F(Pausing, AResumeGivesBackAtLeastATenthAndOnlyAfterAPause) {
  Clock::SetScale(0.05f);
  PauseManager::Pause();
  PauseManager::Resume(false);
  // The scale before the pause was 0.05, which is raised to the floor of 0.1.
  EXPECT_FLOAT_EQ(Clock::Scale(), 0.1f);

  // Paused by other code: the count still goes up and down, and the last scale comes back.
  Clock::SetScale(0.5f);
  Clock::SetScale(0);
  Heard();
  PauseManager::Pause();
  EXPECT_EQ(PauseManager::PauseCounter(), 1);
  PauseManager::Resume(false);
  // The scale given back is the one kept from the manager's own earlier pause, 0.05 raised to 0.1,
  // and not the 0.5 set in between.
  EXPECT_FLOAT_EQ(Clock::Scale(), 0.1f);
  EXPECT_THAT(Heard(), testing::ElementsAre("resume"));

  Clock::SetScale(0);
  // The counter is already 0, but the clock stands still, so the resume sets it running again.
  PauseManager::Resume(false);
  EXPECT_FLOAT_EQ(Clock::Scale(), 0.1f);
}

}  // namespace
}  // namespace orlo
