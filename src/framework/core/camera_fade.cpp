#include "framework/core/camera_fade.h"

#include <cmath>

#include "engine/base/clock.h"
#include "engine/render/frame.h"
#include "engine/scene/world.h"
#include "framework/core/scene_manager.h"

namespace orlo {

CameraFade& CameraFade::Instance() {
  if (mInstance) return *mInstance;
  if (CameraFade* placed = World::Find<CameraFade>()) {
    mInstance = placed;
    return *placed;
  }
  return Node::Create("CameraFade").AddComponent<CameraFade>();
}

bool CameraFade::IsFading() { return mInstance && mInstance->m_isFading; }

void CameraFade::SetScreenOverlayColor(Color color) { Instance().ShowColor(color); }

void CameraFade::StartAlphaFade(Color color, bool isFadeOut, float fadeDuration) {
  Instance().Fade(color, isFadeOut, fadeDuration);
}

void CameraFade::StartAlphaFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay) {
  CameraFade& fade = Instance();
  fade.m_FadeDelay = fadeDelay;
  fade.Fade(color, isFadeOut, fadeDuration);
}

void CameraFade::StartAlphaFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay,
                                Callback<> OnFadeFinish) {
  CameraFade& fade = Instance();
  fade.m_FadeDelay = fadeDelay;
  fade.m_OnFadeFinish = std::move(OnFadeFinish);
  fade.Fade(color, isFadeOut, fadeDuration);
}

void CameraFade::Fade(Color color, bool isFadeOut, float fadeDuration) {
  m_isFading = !isFadeOut;
  m_canDestroy = false;
  const Color clear = color.WithAlpha(0);
  m_TargetScreenOverlayColor = isFadeOut ? clear : color;
  if (fadeDuration <= 0) {
    // Straight to the end; the next overlay pass after the delay completes the fade.
    ShowColor(m_TargetScreenOverlayColor);
    m_DeltaColor = kClear;
    return;
  }
  ShowColor(isFadeOut ? color : clear);
  m_DeltaColor = (m_TargetScreenOverlayColor - m_CurrentScreenOverlayColor) * (1 / fadeDuration);
}

void CameraFade::ShowColor(Color color) { m_CurrentScreenOverlayColor = color; }

void CameraFade::LoadSceneWithFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay,
                                   const std::string& sceneToLoad, bool waitPreviousLoad) {
  LoadWithFade(
      color, isFadeOut, fadeDuration, fadeDelay,
      [sceneToLoad] { Vesk::Core::SceneManager::LoadLevel(sceneToLoad, true); }, waitPreviousLoad);
}

void CameraFade::LoadSceneWithFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay,
                                   int sceneToLoadIndex, bool waitPreviousLoad) {
  LoadWithFade(
      color, isFadeOut, fadeDuration, fadeDelay,
      [sceneToLoadIndex] { Vesk::Core::SceneManager::LoadLevel(sceneToLoadIndex, true); },
      waitPreviousLoad);
}

void CameraFade::LoadSceneWithFadePingPong(Color color, bool m_fadeOutFadeIn, float fadeDuration,
                                           float fadeOneDelay, float fadeTwoDelay,
                                           const std::string& sceneToLoad) {
  PingPong(color, m_fadeOutFadeIn, fadeDuration, fadeOneDelay, fadeTwoDelay,
           [sceneToLoad] { Vesk::Core::SceneManager::LoadLevel(sceneToLoad, true); });
}

void CameraFade::LoadSceneWithFadePingPong(Color color, bool m_fadeOutFadeIn, float fadeDuration,
                                           float fadeOneDelay, float fadeTwoDelay,
                                           int sceneToLoadIndex) {
  PingPong(color, m_fadeOutFadeIn, fadeDuration, fadeOneDelay, fadeTwoDelay,
           [sceneToLoadIndex] { Vesk::Core::SceneManager::LoadLevel(sceneToLoadIndex, true); });
}

void CameraFade::LoadWithFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay,
                              const Load& load, bool waitPreviousLoad) {
  if (waitPreviousLoad && IsFading()) return;
  if (isFadeOut) {
    load();
    StartAlphaFade(color, true, fadeDuration, fadeDelay, nullptr);
  } else {
    StartAlphaFade(color, false, fadeDuration, fadeDelay, Callback<>::Ownerless(load));
  }
}

void CameraFade::PingPong(Color color, bool fadeOutFadeIn, float fadeDuration, float fadeOneDelay,
                          float fadeTwoDelay, const Load& load) {
  if (IsFading()) return;
  StartAlphaFade(color, !fadeOutFadeIn, fadeDuration, fadeOneDelay, Callback<>::Ownerless([=] {
                   LoadWithFade(color, fadeOutFadeIn, fadeDuration, fadeTwoDelay, load, false);
                 }));
}

void CameraFade::FinishFade() {
  m_canDestroy = true;
  ShowColor(m_TargetScreenOverlayColor);
  m_DeltaColor = kClear;
  const Callback<> finished = m_OnFadeFinish;
  finished();
  if (m_canDestroy) Die();
}

void CameraFade::Die() {
  CallEvent(false);
  if (mInstance == this) mInstance = nullptr;
  DestroyNow(Ref<Object>(&node()));
}

void CameraFade::CallEvent(bool p_force) {
  if (!m_isFading && !p_force) return;
  m_isFading = false;
  OnFinishFade->Raise();
}

float CameraFade::GetDeltaTime() const { return Clock::UnscaledDelta(); }

void CameraFade::OnCreate() {
  if (mInstance) return;
  PersistentObject::OnCreate();
  mInstance = this;
  m_FadeTexture = Texture::White();
}

void CameraFade::OnUpdate() {
  if (m_FadeDelay > 0) m_FadeDelay -= GetDeltaTime();
}

void CameraFade::OnOverlay() {
  if (m_FadeDelay <= 0) {
    const float dt = GetDeltaTime();
    if (m_CurrentScreenOverlayColor == m_TargetScreenOverlayColor ||
        std::abs(m_CurrentScreenOverlayColor.a - m_TargetScreenOverlayColor.a) <
            std::abs(m_DeltaColor.a) * dt) {
      FinishFade();
    } else {
      ShowColor(m_CurrentScreenOverlayColor + m_DeltaColor * dt);
    }
  }
  if (IsAlive() && m_CurrentScreenOverlayColor.a > 0) {
    Overlay::Cover(m_CurrentScreenOverlayColor, m_FadeGUIDepth, m_FadeTexture);
  }
}

void CameraFade::OnDestroy() {
  CallEvent(false);
  if (mInstance == this) mInstance = nullptr;
}

void CameraFade::OnQuit() { mInstance = nullptr; }

}  // namespace orlo
