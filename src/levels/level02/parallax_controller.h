#pragma once

#include <string>
#include <vector>

#include "engine/base/event.h"
#include "engine/scene/node.h"

namespace orlo {

/// One layer of the scene that a lift ride moves.
struct Level_02_ParalaxStruct {
  static void Describe(TypeBuilder<Level_02_ParalaxStruct>& type);

  /// Only a label.
  std::string name;
  Ref<Node> containerGO;
  /// 1 for what stands beside the lift, less for what is far away.
  float speedKoef = 0;
  bool isCabine = false;
  /// Where it was when the ride began.
  Vec3 pos;
};

/// The lift. Its cabin climbs no higher than y 0; from there on the scenery sinks instead.
class Level_02_ParalaxController : public Component {
 public:
  static void Describe(TypeBuilder<Level_02_ParalaxController>& type);

  /// The cabin comes first. Its parent, the rails, stands at y 0.
  std::vector<Level_02_ParalaxStruct> list_Paralax;
  bool isCabineMove = true;
  float paralaxSpeed = 100;
  /// A ride has ended.
  Callback<> OnParalaxControllerComplete;

  /// The hero radios, and then rides until the scenery has moved by `height`: a negative one
  /// climbs. With a positive one the cabin goes down, and the scenery stays.
  void CatchUpCabine(float height);
  /// A quick ride down and out of the view.
  void HideCabine();
  /// Slides the whole lift out to the right.
  void HideCabineRails();
  /// True while the cabin is up.
  bool IsGenerateSmoke() const { return CabinHeight() >= 0; }

  void OnStart() override { SetStartPos(); }

 private:
  float CabinHeight() const { return list_Paralax.at(0).containerGO->LocalPosition().y; }
  void SetStartPos();
  void OnValueUpdate(float val);
  void OnLisftSoundStart();
  void OnLisftSoundComplete();

  /// At the start of the ride.
  float cabineLocalPosY = 0;
};

}  // namespace orlo
