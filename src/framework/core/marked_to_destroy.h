#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace orlo {

/// Holds one node or component that framework code handed to `VeskUtils::Destroy`. It lives on a
/// node of its own, "DestroyMark", that survives scene loads. While it waits, a node's name carries
/// "(MarkedToDestroy)"; when its time is up the target is switched off and destroyed within the
/// frame, and then the marker removes itself. After every scene load each marker destroys its
/// target at once.
class MarkedToDestroy : public Component {
 public:
  static constexpr const char* kMarkSuffix = "(MarkedToDestroy)";
  static constexpr const char* kNodeName = "DestroyMark";

  static void Describe(TypeBuilder<MarkedToDestroy>& type);

  /// The first marker whose target is this very object; null when there is none.
  static MarkedToDestroy* GetMark(const Object* object);
  static bool IsMarked(const Object* object) { return GetMark(object) != nullptr; }
  /// Undoes the mark: the name and the activity come back, and the marker goes away by itself.
  static void RemoveMark(const Object* object);

  const Ref<Object>& Target() const { return m_target; }
  void SetTarget(Ref<Object> target) { m_target = std::move(target); }
  bool OnlyDestroyInEditor() const { return m_onlyDestroyInEditor; }
  void SetOnlyDestroyInEditor(bool only) { m_onlyDestroyInEditor = only; }
  bool DestroyOnStart() const { return m_destroyOnStart; }
  void SetDestroyOnStart(bool destroy) { m_destroyOnStart = destroy; }
  float TimeToDestroy() const { return m_timeToDestroy; }
  void SetTimeToDestroy(float seconds) { m_timeToDestroy = seconds; }
  bool IgnoreTimeScale() const { return m_ignoreTimeScale; }
  void SetIgnoreTimeScale(bool ignore) { m_ignoreTimeScale = ignore; }

  Node* SceneObjectCastedTarget() const { return m_target.As<Node>(); }
  Component* ComponentCastedTarget() const { return m_target.As<Component>(); }

  void OnCreate() override;
  void OnStart() override;
  void OnSceneLoaded() override;
  void OnUpdate() override;
  void OnLateUpdate() override;
  void OnDestroy() override;
  virtual void UpdateTime();
  virtual void DestroyTarget();
  virtual void InitAsSceneObjectTarget();

  /// Once the time is up: switches the target off.
  void CheckActivation();
  /// Once the time is up: switches the target on again.
  void ReverseCheckActivation();

 private:
  /// In the running game a marker acts unless it was meant for the editor only.
  bool Acts() const { return !m_onlyDestroyInEditor; }

  Ref<Object> m_target;
  bool m_onlyDestroyInEditor = false;
  bool m_destroyOnStart = false;
  float m_timeToDestroy = 0;
  bool m_ignoreTimeScale = true;
};

/// A component that is told before it is destroyed.
class DisposableBehaviour : public Component {
 public:
  virtual void OnComponentDestroyed() {}
  /// Calls `OnComponentDestroyed`, then destroys the component within the call.
  void Destroy();
};

/// Destroys a node as soon as it starts: its own, unless the scene names another.
class DestroyObjectOnStart : public Component {
 public:
  static void Describe(TypeBuilder<DestroyObjectOnStart>& type);

  const Ref<Node>& ObjectToDestroy() const { return m_objectToDestroy; }
  void SetObjectToDestroy(Ref<Node> object) { m_objectToDestroy = std::move(object); }

  void OnStart() override;

 private:
  Ref<Node> m_objectToDestroy;
};

/// Hands its own node to deferred destruction in every frame in which `Trackable` is gone.
class DestroyWhenTrackableDontExist : public Component {
 public:
  static void Describe(TypeBuilder<DestroyWhenTrackableDontExist>& type);

  const Ref<Node>& Trackable() const { return m_trackable; }
  void SetTrackable(Ref<Node> trackable) {
    if (m_trackable != trackable) m_trackable = std::move(trackable);
  }

  void OnUpdate() override;

 private:
  Ref<Node> m_trackable;
};

}  // namespace orlo
