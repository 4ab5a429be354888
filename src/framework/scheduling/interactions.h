#pragma once

#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "framework/core/scene_parameters.h"
#include "framework/core/show_object_records.h"
#include "framework/scheduling/interaction_behaviour.h"

namespace orlo {

class Renderer;

/// Marks the node whose children change the scene. Nothing else.
class SceneChangerWidget : public Component {};
class SceneChangerListView : public Component {};

/// Loads a scene behind a fade, after handing its parameters on. A send resumes a pause first.
class ChangeSceneInteraction
    : public InteractionBehaviourWithParameters<Vesk::Core::SceneStringParameter> {
 public:
  static void Describe(TypeBuilder<ChangeSceneInteraction>& type);

  /// The widget of the parent node, looked up when none is set.
  SceneChangerWidget* Owner();
  void SetOwner(SceneChangerWidget* owner) { m_owner = owner; }
  float FadeTime() const { return m_fadeTime; }
  void SetFadeTime(float seconds) { m_fadeTime = seconds; }
  virtual std::string StageToLoadOnClick() { return m_stageToLoadOnClick; }
  virtual void SetStageToLoadOnClick(std::string name) { m_stageToLoadOnClick = std::move(name); }

  void Send() override { ChangeScene(); }
  /// False when the scene cannot be loaded; the parameters were handed on all the same.
  bool ChangeScene();

  void OnCreate() override;

 protected:
  /// The parameters are handed on inside the change.
  void BeforeSend() override {}
  bool ChangeSceneInternal(const std::string& p_stageName);

  Ref<SceneChangerWidget> m_owner;
  std::string m_stageToLoadOnClick;
  float m_fadeTime = 1;
};

/// To the scene after the present one in the scene list.
class NextLevelByIndexInteraction : public ChangeSceneInteraction {
 public:
  static void Describe(TypeBuilder<NextLevelByIndexInteraction>& type);
  std::string StageToLoadOnClick() override;
  void SetStageToLoadOnClick(std::string) override {}
};

/// To the scene before the present one in the scene list.
class PreviousLevelByIndexInteraction : public ChangeSceneInteraction {
 public:
  static void Describe(TypeBuilder<PreviousLevelByIndexInteraction>& type);
  std::string StageToLoadOnClick() override;
  void SetStageToLoadOnClick(std::string) override {}
};

/// The present scene again.
class RetryLevelInteraction : public ChangeSceneInteraction {
 public:
  static void Describe(TypeBuilder<RetryLevelInteraction>& type);
  std::string StageToLoadOnClick() override;
  void SetStageToLoadOnClick(std::string) override {}
};

/// Shows and hides nodes and panels, each after its own delay.
class ShowHideInteraction
    : public InteractionBehaviourWithParameters<Vesk::Core::SceneStringParameter> {
 public:
  static void Describe(TypeBuilder<ShowHideInteraction>& type);

  std::vector<ObjectShowActionStruct>& Targets() { return m_targets; }

  void Send() override;

 protected:
  std::vector<ObjectShowActionStruct> m_targets;
};

/// Shows one node or panel and hides another, at once.
class ShowInteraction : public InteractionBehaviour {
 public:
  static void Describe(TypeBuilder<ShowInteraction>& type);

  Node* TargetToShow() const { return m_targetToShow.get(); }
  void SetTargetToShow(Node* target) { m_targetToShow = target; }
  Node* TargetToHide() const { return m_targetToHide.get(); }
  void SetTargetToHide(Node* target) { m_targetToHide = target; }

  void Send() override;

 protected:
  Ref<Node> m_targetToShow;
  Ref<Node> m_targetToHide;
};

/// Opens a web or store address.
class URLInteraction : public InteractionBehaviour {
 public:
  static void Describe(TypeBuilder<URLInteraction>& type);

  static constexpr const char* kDefaultUrl = "https://www.orlo.games";

  const std::string& Url() const { return m_url; }
  void SetUrl(std::string url) { m_url = std::move(url); }

  void Send() override;

 protected:
  std::string m_url = kDefaultUrl;
};

/// Closes the game.
class QuitGameInteraction : public InteractionBehaviour {
 public:
  void Send() override;
};

/// Turns the screen to an orientation, or lets it follow the device.
class OrientationSetterInteraction : public InteractionBehaviour {
 public:
  static void Describe(TypeBuilder<OrientationSetterInteraction>& type);

  ScreenOrientation Orientation() const { return m_orientation; }
  void SetOrientation(ScreenOrientation orientation) { m_orientation = orientation; }

  void Send() override;

 protected:
  ScreenOrientation m_orientation = ScreenOrientation::AutoRotation;
};

/// The framework's sound manager as the mute toggle sees it. It lives in a layer above, which
/// fills this in when it registers; until then the toggle flips only itself.
struct MuteAudioSeam {
  /// The mute of the music (true) or of the effects; makes the manager when there is none.
  bool (*isMuted)(bool music) = nullptr;
  void (*setMuted)(bool music, bool muted) = nullptr;
};

/// Toggles the mute of the framework's music, or of its sound effects, and follows changes made
/// elsewhere.
class MuteInteraction : public InteractionBehaviour {
 public:
  static void Describe(TypeBuilder<MuteInteraction>& type);

  static void SetAudioManager(MuteAudioSeam seam) { audioManager = seam; }

  bool IsMuted() const { return m_isMuted; }
  void SetIsMuted(bool muted);
  const std::string& MuteSpriteName() const { return m_muteSpriteName; }
  void SetMuteSpriteName(std::string name) { m_muteSpriteName = std::move(name); }
  const std::string& NormalSpriteName() const { return m_normalSpriteName; }
  void SetNormalSpriteName(std::string name) { m_normalSpriteName = std::move(name); }
  bool IsBackgroundMusic() const { return m_isBackgroundMusic; }
  void SetIsBackgroundMusic(bool music) { m_isBackgroundMusic = music; }

  void Send() override;
  void OnCreate() override;
  void OnUpdate() override;

 protected:
  /// Takes the audio manager's mute when it differs.
  virtual void CorrectValues();
  /// Where the two pictures would be swapped; the content names them, and nothing shows them yet.
  virtual void ChangeSprite() {}
  virtual void ApplyInAudioManager();

  static inline MuteAudioSeam audioManager;

  bool m_isMuted = false;
  std::string m_muteSpriteName;
  std::string m_normalSpriteName;
  bool m_isBackgroundMusic = true;
};

/// Eases its target to one look while it is hovered and to another while it is pressed, and back
/// to the target's own when left. It never sends. `T` is what it eases: a scale or a colour.
template <class T>
class PressEffectInteraction : public InteractionBehaviour {
 public:
  static void Describe(TypeBuilder<PressEffectInteraction>& type);

  /// The own node when none is set.
  Ref<Node> tweenTarget;
  T hover;
  T pressed;
  float duration = 0.2f;

  void OnHover(bool isOver) override;
  void OnPress(bool isPressed) override;
  void OnCreate() override;
  void OnDisable() override;

 protected:
  PressEffectInteraction(T hoverLook, T pressedLook) : hover(hoverLook), pressed(pressedLook) {}

  /// The target's own look, from its start.
  virtual T Resting() const = 0;
  /// What `hover` or `pressed` makes of the target.
  virtual T Shown(const T& look) const { return look; }
  /// Eases the target's timer to a look.
  virtual void InitTween(Node* p_tweenTarget, float p_durantion, T p_to) = 0;
  /// Leaves the target's timer at rest, at its own look.
  virtual void StopTween(Node& p_tweenTarget) = 0;
};

extern template class PressEffectInteraction<Vec3>;
extern template class PressEffectInteraction<Color>;

/// Scales its target while it is pressed or hovered; the two are factors of its own scale.
class ScaleEffectInteraction : public PressEffectInteraction<Vec3> {
 public:
  ScaleEffectInteraction() : PressEffectInteraction({1.1f, 1.1f, 1.1f}, {1.05f, 1.05f, 1.05f}) {}

  void OnStart() override;

 protected:
  Vec3 Resting() const override { return _scale; }
  Vec3 Shown(const Vec3& look) const override { return _scale * look; }
  void InitTween(Node* p_tweenTarget, float p_durantion, Vec3 p_to) override;
  void StopTween(Node& p_tweenTarget) override;

  /// The target's scale at the start.
  Vec3 _scale{1};
};

/// Tints its target while it is pressed or hovered.
class ColorEffectInteraction : public PressEffectInteraction<Color> {
 public:
  ColorEffectInteraction() : PressEffectInteraction({0.6f, 1, 0.2f, 1}, {0.5f, 0.5f, 0.5f, 1}) {}

  /// The target's colour at the start.
  Color defaultColor();
  void SetDefaultColor(Color color);

  void OnStart() override;

 protected:
  Color Resting() const override { return mColor; }
  void InitTween(Node* p_tweenTarget, float p_durantion, Color p_to) override;
  void StopTween(Node& p_tweenTarget) override;
  void Init();
  /// The colour the target shows now: its renderer's, else its interface graphic's.
  Color CurrentColor() const;
  /// The colour of a renderer that its timer changes: a sprite's own, else its material's.
  static Color TintOf(const Renderer& renderer);

  Color mColor;
};

}  // namespace orlo
