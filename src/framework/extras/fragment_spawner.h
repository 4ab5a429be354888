#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/run_long.h"
#include "engine/render/sprite.h"
#include "engine/scene/node.h"

namespace orlo {

class Fragment;
class RigidBody;

/// Breaks a block's picture into small flying pieces that scatter, spin, fall and fade. The pieces
/// alive at once in the whole scene are capped.
class FragmentSpawner : public Component {
 public:
  static void Describe(TypeBuilder<FragmentSpawner>& type);

  static int MaxAmountOfFragmentsInScene() { return *m_maxAmountOfFragmentsInScene; }
  static void SetMaxAmountOfFragmentsInScene(int value) { *m_maxAmountOfFragmentsInScene = value; }
  static int CurrentAmountOfFragmentsInScene() { return *m_currentAmountOfFragmentsInScene; }
  /// Counts a piece; one past the cap is removed at once.
  static void RegisterFragment(Fragment* p_frag);
  /// Stops counting a piece, once however often it is called; with `p_forceDestroy` removes it.
  static void UnregisterFragment(Fragment* p_frag, bool p_forceDestroy);
  static void ResetFragmentsInScene() { *m_currentAmountOfFragmentsInScene = 0; }

  std::vector<Sprite>& SpriteList() { return m_spriteList; }
  const Template<>& IndividualFragmentEffect() const { return m_individualFragmentEffect; }
  void SetIndividualFragmentEffect(Template<> value) { m_individualFragmentEffect = value; }
  int MaxAmountOfFragments() const { return m_maxAmountOfFragments; }
  void SetMaxAmountOfFragments(int value) { m_maxAmountOfFragments = value; }
  float MinImpulseForce() const { return m_minImpulseForce; }
  void SetMinImpulseForce(float value) { m_minImpulseForce = value; }
  float MaxImpulseForce() const { return m_maxImpulseForce; }
  void SetMaxImpulseForce(float value) { m_maxImpulseForce = value; }
  float MinAngularVelocity() const { return m_minAngularVelocity; }
  void SetMinAngularVelocity(float value) { m_minAngularVelocity = value; }
  float MaxAngularVelocity() const { return m_maxAngularVelocity; }
  void SetMaxAngularVelocity(float value) { m_maxAngularVelocity = value; }
  float LifeTime() const { return m_lifeTime; }
  void SetLifeTime(float value) { m_lifeTime = value; }
  Vec2 MinInitialOffset() const { return m_minInitialOffset; }
  void SetMinInitialOffset(Vec2 value) { m_minInitialOffset = value; }
  Vec2 MaxInitialOffset() const { return m_maxInitialOffset; }
  void SetMaxInitialOffset(Vec2 value) { m_maxInitialOffset = value; }
  float FragmentScale() const { return m_fragmentScale; }
  void SetFragmentScale(float value) { m_fragmentScale = value; }
  float FragmentMass() const { return m_fragmentMass; }
  void SetFragmentMass(float value) { m_fragmentMass = value; }
  float FragmentGravityScale() const { return m_fragmentGravityScale; }
  void SetFragmentGravityScale(float value) { m_fragmentGravityScale = value; }
  bool CreateFragmentCollider() const { return m_createFragmentCollider; }
  void SetCreateFragmentCollider(bool value) { m_createFragmentCollider = value; }
  bool EnableIndividualFragmentEffect() const { return m_enableIndividualFragmentEffect; }
  void SetEnableIndividualFragmentEffect(bool value) { m_enableIndividualFragmentEffect = value; }
  bool UseOldRigidBodyVelocity() const { return m_useOldRigidBodyVelocity; }
  void SetUseOldRigidBodyVelocity(bool value) { m_useOldRigidBodyVelocity = value; }
  bool IsLocalDistance() const { return m_isLocalDistance; }
  void SetIsLocalDistance(bool value) { m_isLocalDistance = value; }

  /// The scatter area's corners, scaled by the world scale when the distance is local.
  Vec2 GetGlobalMinInitialOffSet() const;
  Vec2 GetGlobalMaxInitialOffSet() const;
  void AddRandomImpulse(RigidBody* p_body) const;
  void AddRandomRotation(RigidBody* p_body) const;

  /// One burst, as large as the sprites, the burst size and the room left under the cap allow.
  virtual void SpawnFragments();
  /// The node that holds a burst's pieces and fades them away.
  virtual Node* CreateNewFragmentContainer();
  virtual Node* CreateFragment(Node* p_parent, const Sprite& p_sprite, int p_index);

  /// Tuning: pieces collide through two small circles.
  static constexpr float kFragmentRadius = 0.01f;
  static constexpr Vec2 kSecondCircleOffset{0.005f, 0.005f};
  static constexpr float kFadeDelay = 0.5f;
  static constexpr int kFragmentSortingOrder = 15;

 private:
  static inline RunLong<int> m_maxAmountOfFragmentsInScene{40};
  static inline RunLong<int> m_currentAmountOfFragmentsInScene;

  std::vector<Sprite> m_spriteList;
  Template<> m_individualFragmentEffect;
  int m_maxAmountOfFragments = 5;
  float m_minImpulseForce = 0.003f;
  float m_maxImpulseForce = 0.012f;
  float m_minAngularVelocity = 400;
  float m_maxAngularVelocity = 800;
  float m_lifeTime = 1;
  Vec2 m_minInitialOffset{-0.5f, -0.5f};
  Vec2 m_maxInitialOffset{0.5f, 0.5f};
  float m_fragmentScale = 1;
  float m_fragmentMass = 0.008f;
  float m_fragmentGravityScale = 0.7f;
  bool m_createFragmentCollider = true;
  bool m_enableIndividualFragmentEffect = true;
  bool m_useOldRigidBodyVelocity = true;
  bool m_isLocalDistance = true;
};

/// Marks a piece of a burst, which counts towards the scene's cap while it lives.
class Fragment : public Component {
 public:
  bool IsRegistered() const { return _isRegistered; }

  void OnCreate() override;
  void OnDestroy() override;

 private:
  friend class FragmentSpawner;
  bool _isRegistered = false;
};

/// Places the block kit's effects, and tells the shape family of a block from its name.
class BlockKitUtils {
 public:
  static Node* InstantiateEffect(const Node* p_effect);
  /// Every renderer on the instance's own node gets that sorting order.
  static Node* InstantiateEffect(const Node* p_effect, int p_depth);
  /// At the owner's place and turn, under the owner or its parent, at the template's scale.
  static Node* InstantiateEffectOverOwner(Node* p_owner, const Node* p_effect,
                                          bool p_forceLocalScale, bool p_instantiateInOwnerParent,
                                          bool p_keepOriginalRotation);
  /// The same, and every renderer of the instance's tree gets that sorting order.
  static Node* InstantiateEffectOverOwner(Node* p_owner, const Node* p_effect, int p_depth,
                                          bool p_forceLocalScale, bool p_instantiateInOwnerParent);
  /// With no shape name every object fits; else one of its parts between '_' is in the name.
  static bool ObjectIsFromThisShape(const Node* p_object, std::string_view p_shapeName);
  /// "Square_Box_Bar_Brick", "Circle_Wheel_Ellipse", "TriangleRect", "TriangleEqui",
  /// "SpecialShape" or "".
  static std::string FindShapeName(const Node* p_object);
};

}  // namespace orlo
