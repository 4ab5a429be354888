/*
 * Drives a round as a chain of callbacks between the puzzle, the trailer, the display and the
 * voices. The blocks are made and reduced, the trailer opens, the blocks are mixed, and the
 * child's solution leads to praise, the planet's story and the closing trailer. A step that fails
 * to report leaves the round standing, so each handler has to start something that calls the next.
 * Touches on blocks are passed to the puzzle alongside this chain, and restart the help timer.
 */
#include "levels/level04/general.h"

#include "engine/base/clock.h"
#include "engine/scene/describe.h"
#include "levels/common/boy_controller.h"
#include "levels/common/games_config.h"
#include "levels/level04/display_center.h"
#include "levels/level04/planet_capture.h"
#include "levels/level04/planet_puzzle.h"
#include "levels/level04/planet_trailer.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

using Self = Level_04_General;
using Block = ClasicPuzzle_Block;

/// The breath between two steps of a round.
constexpr float kBeatSeconds = 0.5f;
/// So slow that each of the first swaps takes the longest that a move may.
constexpr float kFirstSwapSpeed = 2;
/// As the gaps are half closed.
constexpr float kCollectSoundSeconds = 0.75f;
constexpr float kLeastSecondsAfterStory = 1;

AudioController& Sound() { return AudioController::Instance(); }

}  // namespace

void Level_04_General::Describe(TypeBuilder<Level_04_General>& type) {
  type.Base<GamesMainClass>()
      .Field("script_ClasicPuzzle", &Self::script_ClasicPuzzle)
      .Field("script_PlanetTrailer", &Self::script_PlanetTrailer)
      .Field("script_DisplayCenter", &Self::script_DisplayCenter)
      .Field("MIN_ANIMATION_TIME", &Self::MIN_ANIMATION_TIME);
}

void Level_04_General::Init() {
  Level_04_ClasicPuzzleGeneral& puzzle = *script_ClasicPuzzle;
  puzzle.Init();
  puzzle.LoadImagesTexture();
  script_BoyController->HideSpacesuitHelmet();

  // Wired here, before StartLevel calls PreInit, so that the first report of a round already finds
  // its handler.
  puzzle.OnPuzzleGenerationGenerationStart = {this, &Self::OnPuzzleGenerationGenerationStart};
  puzzle.OnPuzzleGenerationBlocksReduceComplete = {this,
                                                   &Self::OnPuzzleGenerationBlocksReduceComplete};
  puzzle.OnPuzzleGenerationCollectComplete = {this, &Self::OnPuzzleGenerationCollectComplete};
  puzzle.OnPuzzleGenerationBlocksExpandComplete = {this,
                                                   &Self::OnPuzzleGenerationBlocksExpandComplete};
  script_PlanetTrailer->OnPlanetTrailerOpenComplete = {this, &Self::OnPlanetTrailerOpenComplete};
  script_PlanetTrailer->OnPlanetTrailerCloseComplete = {this, &Self::OnPlanetTrailerCloseComplete};
}

// A round.

void Level_04_General::StartLevel() {
  GamesMainClass::StartLevel();
  script_ClasicPuzzle->PreInit();
  // There is nothing to solve until the blocks are mixed; OnPuzzleGenerationMixComplete starts the
  // timer again.
  TaskHelpTimerStop();
}

void Level_04_General::OnPuzzleGenerationGenerationStart() {
  script_ClasicPuzzle->Generation();
  script_ClasicPuzzle->ShowBlocks();
  // No delay and no duration: the gaps between the blocks are there before the trailer is asked to
  // open.
  script_ClasicPuzzle->ReduceBlocks(0, 0);
}

void Level_04_General::OnPuzzleGenerationBlocksReduceComplete() {
  script_PlanetTrailer->Open(kBeatSeconds);
}

void Level_04_General::OnPlanetTrailerOpenComplete() {
  // Has to be set before StartMixBlocks, whose end it reports.
  script_ClasicPuzzle->OnPuzzleGenerationMixComplete = {this, &Self::OnPuzzleGenerationMixComplete};
  script_ClasicPuzzle->StartMixBlocks(kBeatSeconds, kFirstSwapSpeed);
  // Has the same delay as the mixing, so both begin together. It loops, as the length of the
  // mixing isn't known here, and the next step fades it out.
  Sound().PlaySoundEffect(SOUND_TYPE::Level_04_PictureMix, {.delay = kBeatSeconds, .isLoop = true});
}

void Level_04_General::OnPuzzleGenerationMixComplete() {
  Sound().FadeSoundOut(SOUND_TYPE::Level_04_PictureMix, 0);
  Sound().PlayVoice(VOICE_TYPE::LEVEL_04_TASK_1_2, {.delay = kBeatSeconds});
  script_ClasicPuzzle->AddBlockToWatchList();
  TaskHelpTimerStart();
}

void Level_04_General::OnPuzzleGenerationCollectComplete() {
  // Saved as soon as the picture is restored, before the praise and the story. A child who leaves
  // during either still finds the next visit starting after this planet.
  GamesConfig::SetCollectPlanet(script_ClasicPuzzle->GetCollectPlanet());
  Sound().PlayVoice(VOICE_TYPE::TRUE, {.callback = {this, &Self::OnPlanetCollectTrueComplete}});
  script_BoyController->AnimTrue();
}

void Level_04_General::OnPlanetCollectTrueComplete(const PlaySoundClass&, AUDIO_EVENT eventType) {
  // The callback also hears of other audio events; acting on those would expand the blocks too
  // early or more than once.
  if (eventType != AUDIO_EVENT::play_complete) return;
  script_ClasicPuzzle->ExpanBlocks(kBeatSeconds);
  // A block starts to expand after 0.5 s and takes 0.5 s, so 0.75 s is halfway. Change this
  // together with kBeatSeconds and the block's expanding time.
  Sound().PlaySoundEffect(SOUND_TYPE::Level_04_PictureCollect, {.delay = kCollectSoundSeconds});
}

void Level_04_General::OnPuzzleGenerationBlocksExpandComplete() {
  // It has run since the mixing ended, and a touch on a block restarts it. No help is due while
  // the planet is shown.
  TaskHelpTimerStop();
  // Brings the waiting planet to the puzzle's place before the blocks that covered it are
  // destroyed.
  RoundPlanet().node().SetPosition(script_ClasicPuzzle->node().Position());
  script_ClasicPuzzle->DestroyBlocks();
  script_ClasicPuzzle->PlayCollectAnimtion();
  // Taken before the story is requested, because OnPlanetStoryComplete measures from it and may
  // run within that request.
  startAnimationPlay = Clock::Fixed();
  // The display first: with voices off the story ends, and stops it, within the request.
  script_DisplayCenter->Play();
  const VOICE_TYPE story = RoundPlanet().Story();
  if (story == VOICE_TYPE::NONE) {
    // No voice would ever report its end.
    OnPlanetStoryComplete({}, AUDIO_EVENT::play_complete);
    return;
  }
  Sound().PlayVoice(story,
                    {.isAddToStack = true, .callback = {this, &Self::OnPlanetStoryComplete}});
}

void Level_04_General::OnPlanetStoryComplete(const PlaySoundClass&, AUDIO_EVENT eventType) {
  if (eventType != AUDIO_EVENT::play_complete) return;
  script_DisplayCenter->Stop();
  const auto shown = static_cast<float>(Clock::Fixed() - startAnimationPlay);
  // With a minimum of 4 s, a story of 1 s leaves max(3, 1) = 3 s before closing, and one of 10 s
  // leaves max(-6, 1) = 1 s. The delay is thus never negative.
  script_PlanetTrailer->Close(std::max(MIN_ANIMATION_TIME - shown, kLeastSecondsAfterStory));
}

void Level_04_General::OnPlanetTrailerCloseComplete() {
  // Reset only now that the trailer has closed, so the child doesn't see the planet change back.
  RoundPlanet().SetStartState();
  Sound().PlayVoice(VOICE_TYPE::WELL_DONE,
                    {.callback = {this, &GamesMainClass::OnRoundAudioComplete}});
}

// The reference cast throws std::bad_cast if the picture's capture isn't a Level_04_PlanetCapture,
// so the scene must use that type for each picture in play.
Level_04_PlanetCapture& Level_04_General::RoundPlanet() const {
  return dynamic_cast<Level_04_PlanetCapture&>(
      *script_ClasicPuzzle->CurrentRightCollectImg().script_PuzzleImageCapture);
}

// Touches.

void Level_04_General::OnTouchDown() {
  GamesMainClass::OnTouchDown();
  ForEachHandler<Block>(script_TouchableObjectController->List_touched_objects(),
                        [this](Block& block, auto&) {
                          TaskHelpTimerStart();
                          script_ClasicPuzzle->OnPuzzleTouchDown(block);
                        });
}

void Level_04_General::OnTouchUp() {
  GamesMainClass::OnTouchUp();
  ForEachHandler<Block>(script_TouchableObjectController->List_untouched_objects(),
                        [this](Block& block, const WatchTouchableObjects& touch) {
                          // A cancelled touch isn't a release by the child, so the puzzle isn't
                          // told to place the block.
                          if (!touch.WasCancelled) script_ClasicPuzzle->OnPuzzleTouchUp(block);
                        });
}

void Level_04_General::OnTouchUpOutside() {
  GamesMainClass::OnTouchUpOutside();
  ForEachHandler<Block>(script_TouchableObjectController->List_untouched_outside_objects(),
                        [this](Block& block, const WatchTouchableObjects& touch) {
                          if (!touch.WasCancelled)
                            script_ClasicPuzzle->OnPuzzleTouchUpOutside(block);
                        });
}

// Lets the puzzle decide where a dragged block may go, relative to the puzzle's own node. Other
// objects, such as the planet on the rope, keep the base class's handling.
Vec3 Level_04_General::OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj) {
  Block* block = obj.SelfComponent.As<Block>();
  if (!block) return GamesMainClass::OnMoveObjectToPosition(newPos, obj);
  return script_ClasicPuzzle->OnPuzzleMoveObjectToPosition(newPos, *block,
                                                           script_ClasicPuzzle->node());
}

}  // namespace orlo
