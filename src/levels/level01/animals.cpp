/*
 * Places a random animal at each anchor of the meadow and answers taps on it. A tap runs through
 * the animal, which counts it, plays its call and reports to the herd through OnAnimalsTap. The
 * herd then decides by the count, by chance and by whether the UFO is busy if the animal is handed
 * over to be caught. GetAnimal connects the callback, but an animal must also go through Watch
 * before it can be touched.
 */
#include "levels/level01/animals.h"

#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "levels/common/scene_root.h"
#include "levels/level01/ufo.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

using ANIMAL_TYPE = Level_01_Animals::ANIMAL_TYPE;

// COUNT must stay the last enumerator: it sizes the table of calls and bounds the refill of the
// bag. A new type needs an entry in kCalls at the same position.
constexpr int kTypeCount = static_cast<int>(ANIMAL_TYPE::COUNT);
/// By type. The alien's greeting comes from its animation.
constexpr std::array<SOUND_TYPE, kTypeCount> kCalls = {
    SOUND_TYPE::Level_01_Cow, SOUND_TYPE::Level_01_Goat, SOUND_TYPE::Level_01_Pig,
    SOUND_TYPE::Level_01_Horse, SOUND_TYPE::NONE};

/// Of a hundred taps after an animal's first, so many do not bring the UFO.
constexpr int kSparedPercent = 33;

}  // namespace

// An animal.

void Level_01_Animals::Describe(TypeBuilder<Level_01_Animals>& type) {
  type.Base<GamesMainDecoration>().Field("selfAnimalType", &Level_01_Animals::selfAnimalType);
}

void Level_01_Animals::OnPlayTapAnimation(const std::string& animationStr) {
  GamesMainDecoration::OnPlayTapAnimation(animationStr);
  // Counted before the herd is told, since the herd reads TapCount and must see 1 on the first
  // tap.
  ++tapCount;
  AudioController::Instance().PlaySoundEffect(kCalls.at(static_cast<int>(selfAnimalType)));
  OnAnimalsTap(*this);
}

void Level_01_Animals::OnAnimationEvent(const Playback&, const AnimationEvent& e) {
  if (e.name == "AlienHello")
    AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Level_01_Alien);
}

// The herd.

void Level_01_AnimalsController::Describe(TypeBuilder<Level_01_AnimalsController>& type) {
  type.Field("script_UfoController", &Level_01_AnimalsController::script_UfoController)
      .Field("list_PositionGO", &Level_01_AnimalsController::list_PositionGO)
      .Field("list_AnimalsPrefab", &Level_01_AnimalsController::list_AnimalsPrefab);
}

void Level_01_AnimalsController::Init() {
  for (const Ref<Node>& anchor : list_PositionGO) {
    // Passing the alien as the current type keeps it out of the meadow at the start.
    Level_01_Animals& animal = GetAnimal(GetAnimalsType(ANIMAL_TYPE::alien));
    animal.node().SetPosition(anchor->Position());
    animal.node().SetLocalScale(anchor->LocalScale());
    animal.node().SetParent(anchor.get());
    animal.PointGO = anchor;
    Watch(animal);
  }
}

ANIMAL_TYPE Level_01_AnimalsController::GetAnimalsType(ANIMAL_TYPE curtype) {
  auto& bag = list_AnimalsTypeToShow;
  // True for an empty bag and for one that holds nothing but curtype, so there is always a
  // candidate left. When Init starts with an empty bag, four draws use up cow, goat, pig and
  // horse; the fifth finds only the alien, and the bag is filled anew with all five.
  if (std::ranges::count(bag, curtype) == std::ssize(bag)) {
    bag.clear();
    for (int type = 0; type < kTypeCount; ++type) bag.push_back(static_cast<ANIMAL_TYPE>(type));
  }
  std::vector<ANIMAL_TYPE> candidates = bag;
  std::erase(candidates, curtype);
  const ANIMAL_TYPE drawn = Random::Pick(candidates);
  // Only the drawn type leaves the bag. The excluded curtype stays in it for a later turn.
  std::erase(bag, drawn);
  return drawn;
}

Level_01_Animals& Level_01_AnimalsController::GetAnimal(ANIMAL_TYPE type) {
  Level_01_Animals& animal = Instantiate(GetAnimalPrefab(type));
  animal.OnAnimalsTap = {this, &Level_01_AnimalsController::OnAnimalsTap};
  list_Animals.push_back(animal);
  return animal;
}

// The first template of the type wins. A type without one throws, so list_AnimalsPrefab must cover
// each type that can be drawn.
const Level_01_Animals& Level_01_AnimalsController::GetAnimalPrefab(ANIMAL_TYPE type) const {
  for (const auto& prefab : list_AnimalsPrefab) {
    if (prefab->selfAnimalType == type) return *prefab;
  }
  throw std::out_of_range("no template for the animal " + std::string(EnumName(type)));
}

void Level_01_AnimalsController::Watch(Level_01_Animals& animal) {
  GamesMainTouchableController::SceneTouches().AddWatchObject(animal.node(), &animal,
                                                              animal.selfTouchType);
}

void Level_01_AnimalsController::OnAnimalsTap(Level_01_Animals& animal) {
  // The first tap never brings the UFO. Taps made while it is busy are still counted by the
  // animal, so the next one may qualify at once.
  if (script_UfoController->IsBusy() || animal.TapCount() <= 1) return;
  if (Random::Index(100) < kSparedPercent) return;
  std::erase(list_Animals, &animal);
  // The animal stops being watched before it is handed over, so that it takes no more taps while
  // it is being caught.
  GamesMainTouchableController::SceneTouches().RemoveWatchObject(animal.node());
  script_UfoController->CatchAnimal(animal);
}

}  // namespace orlo
