#pragma once

#include <functional>
#include <string>

#include "engine/base/event.h"
#include "engine/base/run_long.h"
#include "engine/render/texture.h"
#include "framework/core/persistent_object.h"

namespace orlo {

/// The framework's veil over the whole screen, on real time, which can chain a scene load to a
/// fade and removes itself when a fade ends. While it exists the screen counts as in transition,
/// and pointer triggers, press effects and most sound triggers hold still.
///
/// A covering fade (fade in) goes from the colour without alpha to the colour; an uncovering one
/// (fade out) the other way. A fade of no time jumps to its end, and still completes.
class CameraFade : public PersistentObject {
 public:
  /// Raised when the veil goes away right after a covering fade.
  static inline RunLong<Event<>> OnFinishFade;

  /// The veil; made when there is none.
  static CameraFade& Instance();
  static void SetInstance(CameraFade* fade) { mInstance = fade; }
  static bool InstanceExists() { return static_cast<bool>(mInstance); }
  /// The veil exists and its last fade was a covering one.
  static bool IsFading();

  static void SetScreenOverlayColor(Color color);
  /// The delay and completion of the last fade stay.
  static void StartAlphaFade(Color color, bool isFadeOut, float fadeDuration);
  static void StartAlphaFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay);
  static void StartAlphaFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay,
                             Callback<> OnFadeFinish);

  /// One fade chained to a load: an uncovering fade loads first, a covering one at its end.
  static void LoadSceneWithFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay,
                                const std::string& sceneToLoad, bool waitPreviousLoad);
  static void LoadSceneWithFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay,
                                int sceneToLoadIndex, bool waitPreviousLoad);
  /// Two fades with the load between them; ignored while a covering fade runs. With
  /// `m_fadeOutFadeIn` the screen is covered, the scene loaded and the screen uncovered.
  static void LoadSceneWithFadePingPong(Color color, bool m_fadeOutFadeIn, float fadeDuration,
                                        float fadeOneDelay, float fadeTwoDelay,
                                        const std::string& sceneToLoad);
  static void LoadSceneWithFadePingPong(Color color, bool m_fadeOutFadeIn, float fadeDuration,
                                        float fadeOneDelay, float fadeTwoDelay,
                                        int sceneToLoadIndex);
  static void LoadSceneWithFadePingPong(Color color, bool m_fadeOutFadeIn, float fadeDuration,
                                        const std::string& sceneToLoad) {
    LoadSceneWithFadePingPong(color, m_fadeOutFadeIn, fadeDuration, 0, 0, sceneToLoad);
  }
  static void LoadSceneWithFadePingPong(Color color, bool m_fadeOutFadeIn, float fadeDuration,
                                        int sceneToLoadIndex) {
    LoadSceneWithFadePingPong(color, m_fadeOutFadeIn, fadeDuration, 0, 0, sceneToLoadIndex);
  }
  static void LoadSceneWithFadePingPong(Color color, float fadeDuration,
                                        const std::string& sceneToLoad) {
    LoadSceneWithFadePingPong(color, true, fadeDuration, 0, 0, sceneToLoad);
  }
  static void LoadSceneWithFadePingPong(Color color, float fadeDuration, int sceneToLoadIndex) {
    LoadSceneWithFadePingPong(color, true, fadeDuration, 0, 0, sceneToLoadIndex);
  }

  Color CurrentColor() const { return m_CurrentScreenOverlayColor; }

  void FinishFade();
  void Die();
  void CallEvent(bool p_force);
  float GetDeltaTime() const;

  void OnCreate() override;
  void OnOverlay() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnQuit() override;

 private:
  using Load = std::function<void()>;

  static void LoadWithFade(Color color, bool isFadeOut, float fadeDuration, float fadeDelay,
                           const Load& load, bool waitPreviousLoad);
  static void PingPong(Color color, bool fadeOutFadeIn, float fadeDuration, float fadeOneDelay,
                       float fadeTwoDelay, const Load& load);
  void Fade(Color color, bool isFadeOut, float fadeDuration);
  void ShowColor(Color color);

  static inline Ref<CameraFade> mInstance;

  /// The veil's colour, drawn as a tint of it.
  TexturePtr m_FadeTexture;
  Color m_CurrentScreenOverlayColor = kClear;
  Color m_TargetScreenOverlayColor = kClear;
  Color m_DeltaColor = kClear;
  /// In front of whatever else the overlay draws.
  int m_FadeGUIDepth = -1000;
  float m_FadeDelay = 0;
  Callback<> m_OnFadeFinish;
  bool m_canDestroy = false;
  bool m_isFading = false;
};

}  // namespace orlo
