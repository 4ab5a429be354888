/*
 * Shows one tree at a time and swaps it for another when it has sunk. The controller wakes a
 * random tree at the start. A tap plays either a rustle, after which the tree idles again, or
 * "Hide", whose completion starts a short delay. The tree then reports to the controller, which
 * switches it off and raises a different one.
 */
#include "levels/level01/back_tree.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kRustleVolume = 0.25f;

}  // namespace

// A tree.

void Level_01_BackTree::StartShow() {
  skeletonAnimation->Play(0, "StartShow");
  PlayIdleAnimation();
}

void Level_01_BackTree::Show() {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_BackTree_Show);
  skeletonAnimation->Play(0, "Show");
  PlayIdleAnimation();
}

void Level_01_BackTree::PlayTapAnimation() {
  // A sunken tree that sank again would be replaced twice.
  if (!IsCallPending("CompleteWithDelay")) GamesMainDecoration::PlayTapAnimation();
}

// Whatever is not "Tap" is treated as sinking: no idle is queued behind it, so the tree stays down
// until it is replaced.
void Level_01_BackTree::OnPlayTapAnimation(const std::string& animationStr) {
  AudioController& audio = AudioController::Instance();
  skeletonAnimation->Play(0, animationStr);
  if (animationStr == "Tap") {
    audio.PlaySoundEffect(SOUND_TYPE::Level_01_LeafsShake, {.volume = kRustleVolume});
    PlayIdleAnimation();
  } else {
    audio.PlaySoundEffect(SOUND_TYPE::Level_01_BackTree_Show);
  }
}

// Queued behind the current animation instead of cutting it off. One side is drawn for both parts,
// so "Idle_Start_Left" is followed by "Idle_Left".
void Level_01_BackTree::PlayIdleAnimation() {
  const std::string side = UsefulFeatures::GenerateRndBool() ? "Left" : "Right";
  skeletonAnimation->Queue(0, "Idle_Start_" + side);
  skeletonAnimation->Queue(0, "Idle_" + side, {.loop = true});
}

void Level_01_BackTree::OnAnimationComplete(const Playback& entry) {
  if (entry.Name() != "Hide") return;
  // PlayTapAnimation looks for this call by its name, so the two strings must match.
  CallAfter("CompleteWithDelay", Random::Range(1, 2), &Level_01_BackTree::CompleteWithDelay);
}

// The grove.

void Level_01_BackTreeController::Describe(TypeBuilder<Level_01_BackTreeController>& type) {
  type.Field("list_Trees", &Level_01_BackTreeController::list_Trees);
}

void Level_01_BackTreeController::OnStart() {
  // All trees are connected before the first one appears, since any of them may be raised later.
  for (const Ref<Level_01_BackTree>& tree : list_Trees) {
    tree->OnBackTreeHideComplete = {this, &Level_01_BackTreeController::OnBackTreeHideComplete};
  }
  Level_01_BackTree& first = *Random::Pick(list_Trees);
  first.node().SetActive(true);
  first.StartShow();
}

void Level_01_BackTreeController::OnBackTreeHideComplete(Level_01_BackTree& tree) {
  tree.node().SetActive(false);
  std::vector<Ref<Level_01_BackTree>> others = list_Trees;
  // The sunken tree is left out, so the same one never comes twice in a row. With a single tree
  // there would be nothing to pick.
  std::erase(others, &tree);
  Level_01_BackTree& next = *Random::Pick(others);
  next.node().SetActive(true);
  next.Show();
}

}  // namespace orlo
