/*
 * Keeps the windows changing on a timer that renews itself: each step switches one window and
 * books the next step. A tap cancels the step that is pending, lights the whole house and books a
 * new one. The windows' active flags are the only record of what is lit, so each decision counts
 * them afresh.
 */
#include "levels/level01/house.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kAllLitSeconds = 2;

}  // namespace

void Level_01_House::Describe(TypeBuilder<Level_01_House>& type) {
  type.Base<GamesTouchableObject>()
      .Field("list_WindowsLight", &Level_01_House::list_WindowsLight)
      .Field("lightChangeTimeRnd", &Level_01_House::lightChangeTimeRnd);
}

void Level_01_House::OnStart() {
  SetLightAll(false);
  OnLight();
}

void Level_01_House::OnTouchDown(WatchTouchableObjects&) {
  AudioController& audio = AudioController::Instance();
  if (audio.IsSoundPlayNow(SOUND_TYPE::Level_01_House)) return;
  audio.PlaySoundEffect(SOUND_TYPE::Level_01_House);
  StopLightTimer();
  SetLightAll(true);
  StartLightTimer();
}

void Level_01_House::OnLight() {
  // After a tap this brings the count back to 0, so the step goes on to light a single window.
  if (IsAllLit()) SetLightAll(false);
  // From one lit window it goes to two and from two back to one.
  const bool switchOn = GetLightWndCount() <= 1;
  SetLight(GetRndWnd(!switchOn), switchOn);
  StartLightTimer();
}

void Level_01_House::StartLightTimer() {
  float seconds = Random::Range(lightChangeTimeRnd.x, lightChangeTimeRnd.y);
  // Two lit windows last half as long as one: 4 to 8 seconds become 2 to 4.
  if (GetLightWndCount() > 1) seconds /= 2;
  CallAfter("OnLight", IsAllLit() ? kAllLitSeconds : seconds, &Level_01_House::OnLight);
}

void Level_01_House::SetLightAll(bool flag) {
  for (const Ref<Node>& light : list_WindowsLight) light->SetActive(flag);
}

void Level_01_House::SetLight(int wndId, bool flag) {
  if (wndId >= 0) list_WindowsLight.at(wndId)->SetActive(flag);
}

int Level_01_House::GetRndWnd(bool isLight) const {
  std::vector<int> windows;
  for (int i = 0; i < std::ssize(list_WindowsLight); ++i) {
    if (list_WindowsLight[i]->IsActiveSelf() == isLight) windows.push_back(i);
  }
  return windows.empty() ? -1 : Random::Pick(windows);
}

int Level_01_House::GetLightWndCount() const {
  return std::ranges::count_if(list_WindowsLight, &Node::IsActiveSelf);
}

}  // namespace orlo
