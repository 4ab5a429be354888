/*
 * Runs one constellation from its first star to its moving figure. Stars appear one by one, the
 * lines are shown as a model and hidden, the child draws them again, and the figure fades in, is
 * named and plays. The stages up to the drawing report through callbacks, and the next one waits
 * for a call or a touch from outside. Presses on two stars and drags with the rubber line both end
 * in CheckLineShow, which judges a pair. The helper shows the undrawn lines as a hint after a wait
 * or repeated mistakes, and the stars and lines are gathered when first asked for.
 */
#include "levels/level06/constellation.h"

#include <algorithm>

#include "engine/animation/skeleton.h"
#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/level06/general.h"
#include "levels/level06/line.h"
#include "levels/level06/star.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

using Self = Level_06_ConstellationsController;

// Between the start of one star and the next.
constexpr float kStarShowStep = 0.2f;
// The least time the model lines stay; a longer voice keeps them on view until it ends.
constexpr float kShowLinesSeconds = 2.5f;
/// A drag that comes this near a star reaches it.
constexpr float kNearestStarDistance = 30;
constexpr float kHintSeconds = 10;
constexpr int kHintMistakes = 3;
constexpr float kFigureFadeSeconds = 1;
constexpr float kNameDelay = 0.25f;
/// The stars shrink for a second before the figure plays.
constexpr float kHideSeconds = 1.1f;
constexpr float kFigureDelay = 0.5f;
// Both colours have alpha 0, so setting them does not by itself make a line visible.
constexpr Rgba8 kHintColor{0, 255, 0, 0};
constexpr Rgba8 kPlainColor{255, 255, 255, 0};

AudioController& Sound() { return AudioController::Instance(); }

// Compares by address: the same star, not an equal one.
bool Holds(const std::vector<Ref<Level_06_Star>>& stars, const Level_06_Star& star) {
  return std::ranges::count(stars, &star, [](const auto& each) { return each.get(); }) > 0;
}

}  // namespace

// The hint.

void Level_06_ConstellationsHelper::Describe(TypeBuilder<Level_06_ConstellationsHelper>& type) {
  using Helper = Level_06_ConstellationsHelper;
  type.Field("script_ConstellationsController", &Helper::script_ConstellationsController)
      .Field("delayShowTimer", &Helper::delayShowTimer)
      .Field("mistakeShowCount", &Helper::mistakeShowCount)
      .Method("Show", &Helper::Show);
}

void Level_06_ConstellationsHelper::StartTutorialTimer() {
  // Drops a pending call and a hint on view, so that the full ten seconds begin again and one call
  // at most is waiting.
  StopTutorialTimer();
  CallAfter("Show", kHintSeconds, &Level_06_ConstellationsHelper::Show);
}

void Level_06_ConstellationsHelper::StopTutorialTimer() {
  CancelCalls("Show");
  for (const Ref<Level_06_Line>& line : script_ConstellationsController->List_Line()) {
    // A line already being drawn keeps its colour; resetting it to alpha 0 would disturb its
    // showing.
    if (line->IsLineShowInProgress()) continue;
    line->LineVector().SetColor8(kPlainColor);
    line->TutorialStop();
  }
}

void Level_06_ConstellationsHelper::Show() {
  // Mistakes can bring the hint before the timer does; the pending call is then dropped, so that
  // it does not start the hint a second time.
  StopTutorialTimer();
  for (const Ref<Level_06_Line>& line : script_ConstellationsController->List_Line()) {
    if (line->IsLineShowInProgress()) continue;
    line->LineVector().SetColor8(kHintColor);
    line->TutorialStart();
  }
}

void Level_06_ConstellationsHelper::AddMistake() {
  // Equality, not "at least": the third mistake shows the hint, and a fourth or fifth does not
  // start it over.
  if (++mistakeCount == kHintMistakes) Show();
}

// The figure.

void Level_06_ConstellationsAnim::Describe(TypeBuilder<Level_06_ConstellationsAnim>& type) {
  using Anim = Level_06_ConstellationsAnim;
  type.Field("skeletonAnimation", &Anim::skeletonAnimation)
      .Field("timeScale", &Anim::timeScale)
      .Method("PlayAnimation", static_cast<void (Anim::*)()>(&Anim::PlayAnimation))
      .Method("OnColorConstellationUpdate", &Anim::OnColorConstellationUpdate)
      .Method("OnShowConstellationComplete", &Anim::OnShowConstellationComplete);
}

void Level_06_ConstellationsAnim::OnCreate() {
  // The figure stays invisible until Show fades it in.
  skeletonAnimation->SetAllSlotsAlpha(0);
  skeletonAnimation->completed.Add({this, &Level_06_ConstellationsAnim::animationEventComplete});
}

void Level_06_ConstellationsAnim::OnDestroy() {
  if (skeletonAnimation) {
    skeletonAnimation->completed.Remove(this, &Level_06_ConstellationsAnim::animationEventComplete);
  }
}

void Level_06_ConstellationsAnim::Show() {
  Skeleton& skeleton = *skeletonAnimation;
  // Takes the rig's first animation whatever its name, so the rig must have one. With a time scale
  // of 0 it stands on its first frame during the fade, until PlayAnimation sets it going.
  skeleton.Play(0, skeleton.rig->animations.front().name, {.loop = false});
  skeleton.timeScale = 0;
  Sound().PlaySoundEffect(SOUND_TYPE::Level_06_ConstelationShow);
  Tween::Value(node(), 0.0f, 1.0f)
      .Time(kFigureFadeSeconds)
      .OnUpdate(this, &Level_06_ConstellationsAnim::OnColorConstellationUpdate)
      .OnComplete(this, &Level_06_ConstellationsAnim::OnShowConstellationComplete);
}

void Level_06_ConstellationsAnim::OnColorConstellationUpdate(float val) {
  skeletonAnimation->SetAllSlotsAlpha(val);
}

void Level_06_ConstellationsAnim::OnShowConstellationComplete() {
  OnConstellationsAnimShowComplete();
}

void Level_06_ConstellationsAnim::PlayAnimation(float delay) {
  // The cast picks the overload without a delay, which is the one that starts the clip.
  CallAfter("PlayAnimation", delay,
            static_cast<void (Level_06_ConstellationsAnim::*)()>(
                &Level_06_ConstellationsAnim::PlayAnimation));
}

void Level_06_ConstellationsAnim::PlayAnimation() { skeletonAnimation->timeScale = timeScale; }

void Level_06_ConstellationsAnim::animationEventComplete(const Playback&) {
  Tween::Stop(node());
  OnConstellationsAnimAnimationComplete();
  if (skeletonAnimation) skeletonAnimation->timeScale = timeScale;
}

// The constellation.

void Level_06_ConstellationsController::Describe(
    TypeBuilder<Level_06_ConstellationsController>& type) {
  type.Field("starsContainerGO", &Self::starsContainerGO)
      .Field("prefab_Line", &Self::prefab_Line)
      .Field("script_ConstellationsAnim", &Self::script_ConstellationsAnim)
      .Field("script_ConstellationsHelper", &Self::script_ConstellationsHelper)
      .Field("selfConstellationType", &Self::selfConstellationType)
      .Method("OnShowLineTimerComplete", &Self::OnShowLineTimerComplete)
      .Method("OnHideLinesAndStarsComplete", &Self::OnHideLinesAndStarsComplete);
}

// The rubber line belongs to the level, so the level must exist by now. Its callbacks hold one
// handler each, and assigning them here takes the finger over from whichever constellation had it
// before.
void Level_06_ConstellationsController::OnStart() {
  script_TrayLine = Level_06_General::Instance()->script_TrayLine;
  script_TrayLine->OnLineTrayTouchUp = {this, &Self::OnLineTrayTouchUp};
  script_TrayLine->OnLineTrayMove = {this, &Self::OnLineTrayMove};
  script_ConstellationsAnim->OnConstellationsAnimAnimationComplete = {
      this, &Self::OnConstellationsAnimAnimationComplete};
  script_ConstellationsAnim->OnConstellationsAnimShowComplete = {
      this, &Self::OnConstellationsAnimShowComplete};
}

const std::vector<Ref<Level_06_Star>>& Level_06_ConstellationsController::List_Stars() {
  // A flag, rather than a look at whether the list is empty, so that a constellation without stars
  // is not searched again. The stars get their callbacks in this first pass, so they report
  // nothing here until someone has asked for the list.
  if (hasStars_) return list_Stars;
  hasStars_ = true;
  for (Level_06_Star* star : starsContainerGO->GetAllBelow<Level_06_Star>(Inactive::Include)) {
    star->OnStarShowComplete = {this, &Self::OnShowStarsComplete};
    star->OnStarTouchDown = {this, &Self::OnStarTouchDown};
    list_Stars.emplace_back(*star);
  }
  return list_Stars;
}

const std::vector<Ref<Level_06_Line>>& Level_06_ConstellationsController::List_Line() {
  if (hasLines_) return list_Line;
  // GenerateConnectingLine reads list_Line directly while it grows here, which is how it sees the
  // lines made so far.
  hasLines_ = true;
  for (const Ref<Level_06_Star>& from : List_Stars()) {
    for (const Ref<Level_06_Star>& to : from->list_StarConnect) {
      if (Level_06_Line* line = GenerateConnectingLine(*from, *to)) list_Line.emplace_back(*line);
    }
  }
  return list_Line;
}

// Returns null for a pair that has its line already. A second line would block the round:
// IsComplete wants all lines drawn, while a right pair draws just one.
Level_06_Line* Level_06_ConstellationsController::GenerateConnectingLine(Level_06_Star& _from,
                                                                         Level_06_Star& _to) {
  for (const Ref<Level_06_Line>& line : list_Line) {
    if (line->CheckStars(_from, _to)) return nullptr;
  }
  Level_06_Line& line = Instantiate(*prefab_Line, &node());
  line.CreateLine(_from, _to);
  line.OnLineHideComplete = {this, &Self::OnLineHideComplete};
  line.OnLineShowComplete = {this, &Self::OnLineShowComplete};
  return &line;
}

// Showing.

void Level_06_ConstellationsController::ShowStars() {
  // Works on a copy, because picked stars are erased from it. Five stars start in random order at
  // 0, 0.2, 0.4, 0.6 and 0.8 seconds.
  std::vector<Ref<Level_06_Star>> stars = List_Stars();
  float delay = 0;
  while (!stars.empty()) {
    const auto picked = stars.begin() + Random::Index(stars.size());
    (*picked)->Show(delay);
    stars.erase(picked);
    delay += kStarShowStep;
  }
}

void Level_06_ConstellationsController::OnShowStarsComplete(Level_06_Star&) {
  // Each star reports for itself; the stage ends with the report that finds none left unshown.
  for (const Ref<Level_06_Star>& star : List_Stars()) {
    if (!star->IsStarShow()) return;
  }
  OnConstellationsControllerStarsShowComplete();
}

void Level_06_ConstellationsController::ShowLines() {
  Sound().PlaySoundEffect(SOUND_TYPE::Level_06_LineShow);
  for (const Ref<Level_06_Line>& line : List_Line()) line->ShowAlpha();
  CallAfter("OnShowLineTimerComplete", kShowLinesSeconds, &Self::OnShowLineTimerComplete);
}

void Level_06_ConstellationsController::OnShowLineTimerComplete() {
  isShowLineTimerComplete = true;
  HideLine();
}

void Level_06_ConstellationsController::OnShowLineVoiceComplete() {
  isShowLineVoiceComplete = true;
  HideLine();
}

void Level_06_ConstellationsController::HideLine() {
  // The timer and the voice may end in either order, and whichever is later hides the lines.
  if (!isShowLineTimerComplete || !isShowLineVoiceComplete) return;
  for (const Ref<Level_06_Line>& line : List_Line()) line->HideAlpha();
}

void Level_06_ConstellationsController::OnLineHideComplete(Level_06_Line&) {
  for (const Ref<Level_06_Line>& line : List_Line()) {
    if (line->IsLineShow()) return;
  }
  OnConstellationsControllerLinesHideComplete();
  // The wait for a hint begins when the model is gone and the child has to remember it.
  script_ConstellationsHelper->StartTutorialTimer();
}

// Drawing.

void Level_06_ConstellationsController::OnStarTouchDown(Level_06_Star& star) {
  script_TrayLine->SetEndStar(nullptr);
  script_TrayLine->Show(star);
  star.SetIsStarSelected(true);
  star.ShowRadar();
  // Pressing the chosen star again restarts the rubber line but does not add it twice, so it is
  // not judged as a pair with itself.
  if (Holds(list_SelectStar, star)) return;
  list_SelectStar.emplace_back(star);
  CheckSelectedStar();
}

void Level_06_ConstellationsController::CheckSelectedStar() {
  // With two stars chosen, the pair is judged and the first is dropped, right or wrong. The second
  // becomes the start of the next pair: pressing A, B and C judges A with B, then B with C.
  if (list_SelectStar.size() < 2) return;
  Level_06_Star& first = *list_SelectStar[0];
  Level_06_Star& second = *list_SelectStar[1];
  if (&first != &second) CheckLineShow(first, second, false);
  if (IsComplete()) {
    second.SetIsStarSelected(false);
    script_TrayLine->Hide();
  }
  DeselectFirst();
}

void Level_06_ConstellationsController::DeselectFirst() {
  if (list_SelectStar.empty()) return;
  if (list_SelectStar.front()) list_SelectStar.front()->SetIsStarSelected(false);
  list_SelectStar.erase(list_SelectStar.begin());
}

void Level_06_ConstellationsController::OnLineTrayMove(Vec3 pos) {
  // Once the last line is under way the rubber line is hidden, but its finger may still move;
  // a step near a star would judge a pair that is drawn already.
  if (IsComplete()) return;
  Level_06_Star* nearest = GetNearestStar(pos);
  // The end star is the one judged last. Without this check a finger resting near a wrong star
  // would add a mistake with each small move and bring up the hint at once. Moving off the star
  // does not clear it, so coming straight back is not judged again.
  if (!nearest || nearest == script_TrayLine->EndStar()) return;
  script_TrayLine->SetEndStar(nearest);
  // A finger held down since the last round drags the rubber line over stars of which none is
  // chosen yet.
  if (list_SelectStar.empty() || !CheckLineShow(*list_SelectStar.front(), *nearest, true)) return;

  list_SelectStar.front()->SetIsStarSelected(false);
  if (IsComplete()) {
    script_TrayLine->SetEndStar(nullptr);
    script_TrayLine->Hide();
    return;
  }
  // CheckLineShow stopped both timers for the right line; as lines are left, they start afresh.
  Level_06_General::Instance()->TaskHelpTimerStart();
  script_ConstellationsHelper->StartTutorialTimer();
  // The star reached takes the place of the one left, so one drag can draw a chain of lines
  // without lifting the finger.
  list_SelectStar.front() = *nearest;
  nearest->SetIsStarSelected(true);
  script_TrayLine->Show(*nearest);
  // The star reached was set as the end above; it is now the beginning, so the end is cleared for
  // the next judgement.
  script_TrayLine->SetEndStar(nullptr);
}

// The chosen star stays in list_SelectStar, so after letting go the child can finish the pair by
// pressing another star.
void Level_06_ConstellationsController::OnLineTrayTouchUp() {
  script_TrayLine->SetEndStar(nullptr);
  script_TrayLine->Hide();
}

Level_06_Star* Level_06_ConstellationsController::GetNearestStar(Vec3 pos) {
  Level_06_Star* nearest = nullptr;
  float nearestDistance = 0;
  for (const Ref<Level_06_Star>& star : List_Stars()) {
    // The star the rubber line comes from is passed over; the drag begins on it, and it would
    // otherwise be the nearest and hide its neighbours.
    if (star.get() == script_TrayLine->BeginStar()) continue;
    const float distance = glm::distance(Vec2(star->node().Position()), Vec2(pos));
    if (!nearest || distance < nearestDistance) {
      nearest = star.get();
      nearestDistance = distance;
    }
  }
  // The limit itself counts: a star 30 away is reached, one at 30.5 is not.
  return nearest && nearestDistance <= kNearestStarDistance ? nearest : nullptr;
}

bool Level_06_ConstellationsController::CheckLineShow(Level_06_Star& starFrom,
                                                      Level_06_Star& starTo,
                                                      bool isLineImmidiatly) {
  Level_06_General& level = *Level_06_General::Instance();
  Level_06_ConstellationsHelper& helper = *script_ConstellationsHelper;
  // One pass both finds the line for the pair and counts the undrawn ones. The right line is
  // counted before it starts, so it is part of the number, and the loop runs on after finding it
  // to finish the count.
  int undrawn = 0;
  Level_06_Line* right = nullptr;
  for (const Ref<Level_06_Line>& line : List_Line()) {
    if (line->IsLineShowInProgress()) continue;
    ++undrawn;
    if (right || !line->CheckStars(starFrom, starTo)) continue;
    right = line.get();
    level.TaskHelpTimerStop();
    helper.StopTutorialTimer();
    right->ShowMovingLine(starFrom.node().Position(), starTo.node().Position(), isLineImmidiatly);
  }

  // A pair whose line is already being drawn was skipped above and ends here too, as a mistake.
  if (!right) {
    GamesDifficultyAnalysis::AddMistake();
    helper.AddMistake();
    return false;
  }
  // The line that completes the constellation gets no praise here. For the others, the voice is
  // not started over itself when lines follow quickly.
  if (!IsComplete()) {
    if (level.script_BoyController) {
      level.script_BoyController->PlayAnim(BoyController::ANIMATION_TYPE::TRUE);
    }
    if (!Sound().IsVoicePlayNow(VOICE_TYPE::TRUE)) Sound().PlayVoice(VOICE_TYPE::TRUE);
  }
  helper.ResetMistake();
  // Of five lines with four under way, the fifth leaves the count at 1: it was the last, and the
  // stars stop taking touches while it is still being drawn.
  if (undrawn == 1) {
    for (const Ref<Level_06_Star>& star : List_Stars()) {
      level.script_TouchableObjectController->RemoveWatchObject(star->node());
    }
  }
  return true;
}

// Lines still being drawn count as done, so input ends with the last right pair.
// OnLineShowComplete is stricter and waits until each line is fully shown.
bool Level_06_ConstellationsController::IsComplete() {
  return std::ranges::all_of(List_Line(), [](const Ref<Level_06_Line>& line) {
    return line->IsLineShowInProgress() || line->IsLineShow();
  });
}

void Level_06_ConstellationsController::DeSelectAllStars() {
  list_SelectStar.clear();
  for (const Ref<Level_06_Star>& star : List_Stars()) star->SetIsStarSelected(false);
}

void Level_06_ConstellationsController::OnLineShowComplete(Level_06_Line&) {
  for (const Ref<Level_06_Line>& line : List_Line()) {
    if (!line->IsLineShow()) return;
  }
  // The hint must not come up over a finished drawing.
  script_ConstellationsHelper->StopTutorialTimer();
  OnConstellationsControllerStarsConnectComplete();
}

// The figure.

void Level_06_ConstellationsController::ShowConstellation() { script_ConstellationsAnim->Show(); }

void Level_06_ConstellationsController::OnConstellationsAnimShowComplete() {
  Sound().PlayVoice(VOICE_TYPE::LEVEL_06_CONSTELLATION);
  // The names follow the types, from Aquarius on.
  const auto name = static_cast<VOICE_TYPE>(static_cast<int>(VOICE_TYPE::LEVEL_06_AQUARIUS) +
                                            static_cast<int>(selfConstellationType) -
                                            static_cast<int>(CONSTELLATION_TYPE::Aquarius));
  // A type two places past Aquarius takes the voice two places past LEVEL_06_AQUARIUS, so both
  // enums have to keep the same order.
  Sound().PlayVoice(name, {.delay = kNameDelay,
                           .isAddToStack = true,
                           .callback = {this, &Self::OnVoiceConstellationNameComplete}});
}

void Level_06_ConstellationsController::OnVoiceConstellationNameComplete(const PlaySoundClass&,
                                                                         AUDIO_EVENT event) {
  // The callback receives other audio events as well; the stars and lines give way when the name
  // has been spoken to its end.
  if (event == AUDIO_EVENT::play_complete) HideLinesAndStars();
}

void Level_06_ConstellationsController::HideLinesAndStars() {
  for (const Ref<Level_06_Line>& line : List_Line()) {
    // Taken off before hiding. Otherwise the last line to vanish would report the end of the model
    // stage again and restart the hint's timer.
    line->OnLineHideComplete = nullptr;
    line->HideAlpha();
  }
  TouchableObjectController& touches =
      *Level_06_General::Instance()->script_TouchableObjectController;
  for (const Ref<Level_06_Star>& star : List_Stars()) {
    touches.RemoveWatchObject(star->node());
    star->Hide();
  }
  CallAfter("OnHideLinesAndStarsComplete", kHideSeconds, &Self::OnHideLinesAndStarsComplete);
}

void Level_06_ConstellationsController::OnHideLinesAndStarsComplete() {
  // Together with the wait before it, the figure starts to move 1.6 seconds after the stars and
  // lines begin to go.
  script_ConstellationsAnim->PlayAnimation(kFigureDelay);
}

void Level_06_ConstellationsController::OnConstellationsAnimAnimationComplete() {
  // The last report of the round, sent when the figure's clip completes.
  OnConstellationsControllerComplete();
}

}  // namespace orlo
