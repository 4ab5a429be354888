/*
 * Fills the loading screen with either one chapter of the story or a map with one fact. SetStory
 * picks the chapter from the target and the scene before it, puts up its texts, and plays or
 * silences its voice; SetFacts hides those texts and shows the map. Both report through
 * OnStoryComplete, which can fire before they return, so it has to be assigned first.
 * Loading_FactsMap needs no call: it fills itself in OnCreate.
 */
#include "shell/loading/loading_story.h"

#include <fmt/core.h>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/camera_fade_controller.h"
#include "media/audio_controller.h"
#include "media/config_main.h"
#include "media/localization.h"

namespace orlo {
namespace {

constexpr Color kChosenNameColor{1, 0.82f, 0.25f, 1};
/// The halo's size over that of the body in it, and how it swells.
constexpr float kHaloReach = 1.1f, kHaloSwell = 1.2f, kHaloSeconds = 0.5f;

struct Chapter {
  std::string captionKey, textKey;
  VOICE_TYPE voice = VOICE_TYPE::NONE;
};

Chapter ChapterFor(GAME_LIST target, GAME_LIST previous) {
  if (target > GAME_LIST::COUNT && previous == GAME_LIST::NONE) {
    return {"Story_Introduction_Caption", "Story_Introduction", VOICE_TYPE::INTRODUCTION_GAMES};
  }
  if (target == GAME_LIST::GameComplete && previous == GAME_LIST::Level_10) {
    return {"Story_Epilogue_Caption", "Story_Epilogue", VOICE_TYPE::INTRODUCTION_EPILOGUE};
  }
  // The empty chapter has the voice NONE, by which SetStory knows to leave the texts as they are.
  if (!IsLevel(target)) return {};
  // Levels count from 0 and keys from 1: the value 2 gives "Story_Level_03" and the voice two
  // after INTRODUCTION_LEVEL_01. The level voices must therefore stay consecutive and in level
  // order.
  const int index = static_cast<int>(target);
  return {fmt::format("Story_Level_Caption_{:02}", index + 1),
          fmt::format("Story_Level_{:02}", index + 1),
          static_cast<VOICE_TYPE>(static_cast<int>(VOICE_TYPE::INTRODUCTION_LEVEL_01) + index)};
}

}  // namespace

void Loading_Story::Describe(TypeBuilder<Loading_Story>& type) {
  type.Field("mapDisplayGO", &Loading_Story::mapDisplayGO)
      .Field("textCaption", &Loading_Story::textCaption)
      .Field("textInfo", &Loading_Story::textInfo);
}

void Loading_Story::SetStory(GAME_LIST loadingScene, GAME_LIST prevLoadingScene) {
  const Chapter chapter = ChapterFor(loadingScene, prevLoadingScene);
  if (chapter.voice != VOICE_TYPE::NONE) {
    textCaption->text = Localization::getLocalizedString(chapter.captionKey);
    textInfo->text = Localization::getLocalizedString(chapter.textKey);
  }

  // With the narration off nothing will report an end, so the voice is cut with a fade of 0 and
  // the story counts as told at once.
  if (!ConfigMain::IsPlayStory()) {
    AudioController::Instance().FadeVoiceOut(chapter.voice, 0);
    return OnStoryComplete();
  }
  const auto onNarration = [this](const PlaySoundClass&, AUDIO_EVENT event) {
    if (event == AUDIO_EVENT::play_complete) OnStoryComplete();
  };
  // The delay lets the camera fade pass before the narrator begins.
  AudioController::Instance().PlayVoice(
      chapter.voice,
      {.delay = CameraFadeController::timeCameraFade, .callback = {this, onNarration}});
}

void Loading_Story::SetFacts() {
  mapDisplayGO->SetActive(true);
  textCaption->node().SetActive(false);
  textInfo->node().SetActive(false);
  OnStoryComplete();
}

void Loading_FactsMap::Describe(TypeBuilder<Loading_FactsMap>& type) {
  type.Field("textCaption", &Loading_FactsMap::textCaption)
      .Field("textFact", &Loading_FactsMap::textFact)
      .Field("list_Bodies", &Loading_FactsMap::list_Bodies)
      .Field("halo", &Loading_FactsMap::halo);
}

void Loading_FactsMap::OnCreate() {
  const auto text = [](const std::string& key) {
    return Localization::getLocalizedString("SpaceFacts_" + key);
  };
  textCaption->text = text("Caption");
  for (const Ref<Node>& body : list_Bodies) {
    body->GetBelow<Label>()->text = text(body->name + "_Caption");
  }

  // The list must not be empty, as one entry is always used.
  Node& chosen = *Random::Pick(list_Bodies);
  textFact->text = text(chosen.name);
  chosen.GetBelow<Label>()->color = kChosenNameColor;

  const auto heightOf = [](Node& picture) { return picture.Get<Renderer>()->WorldBounds().height; };
  // A body 200 high and a halo 100 high give 1.1 * 200 / 100 = 2.2. This replaces the halo's
  // scale, so it fits if the halo starts at scale 1.
  const float scale = kHaloReach * heightOf(chosen) / heightOf(*halo);
  halo->SetXY(chosen.Position());
  halo->SetLocalScale({scale, scale, 1});
  Tween::ScaleBy(*halo, {.x = kHaloSwell, .y = kHaloSwell})
      .Time(kHaloSeconds)
      .Ease(Ease::InOutSine)
      .Loop(LoopType::PingPong);
}

}  // namespace orlo
