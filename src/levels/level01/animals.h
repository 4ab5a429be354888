#pragma once

#include <vector>

#include "levels/common/decoration.h"

namespace orlo {

class Level_01_UfoController;

/// An animal of the farm, or the alien. It answers a tap in its own voice.
class Level_01_Animals : public GamesMainDecoration {
 public:
  enum class ANIMAL_TYPE { cow, goat, pig, horse, alien, COUNT };

  static void Describe(TypeBuilder<Level_01_Animals>& type);

  Callback<void(Level_01_Animals&)> OnAnimalsTap;
  ANIMAL_TYPE selfAnimalType = ANIMAL_TYPE::cow;
  /// Its place in the meadow.
  Ref<Node> PointGO;

  /// The taps that it has answered.
  int TapCount() const { return tapCount; }

  void OnPlayTapAnimation(const std::string& animationStr) override;

 private:
  void OnAnimationEvent(const Playback& entry, const AnimationEvent& e) override;

  int tapCount = 0;
};

/// Fills the meadow with animals, and calls the UFO for one that is tapped again and again.
class Level_01_AnimalsController : public Component {
 public:
  using ANIMAL_TYPE = Level_01_Animals::ANIMAL_TYPE;

  static void Describe(TypeBuilder<Level_01_AnimalsController>& type);

  /// Draws a type other than `curtype` from a bag, so that every type has its turn.
  ANIMAL_TYPE GetAnimalsType(ANIMAL_TYPE curtype);
  /// A new animal, at the top of the scene and not yet watched for touches.
  Level_01_Animals& GetAnimal(ANIMAL_TYPE type);
  /// Lets the animal be tapped.
  static void Watch(Level_01_Animals& animal);

  void OnStart() override { Init(); }

 private:
  void Init();
  const Level_01_Animals& GetAnimalPrefab(ANIMAL_TYPE type) const;
  void OnAnimalsTap(Level_01_Animals& animal);

  Ref<Level_01_UfoController> script_UfoController;
  /// Each of scale 1, since that is the size at which the UFO sets an animal down.
  std::vector<Ref<Node>> list_PositionGO;
  std::vector<Template<Level_01_Animals>> list_AnimalsPrefab;
  std::vector<Ref<Level_01_Animals>> list_Animals;
  /// The bag.
  std::vector<ANIMAL_TYPE> list_AnimalsTypeToShow;
};

}  // namespace orlo
