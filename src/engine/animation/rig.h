#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/ease.h"
#include "engine/base/math.h"

namespace orlo {

class Data;
struct Atlas;
struct AtlasRegion;

/// A named moment of an animation, such as a hoof touching the ground.
struct AnimationEvent {
  float time = 0;
  std::string name;
};

/// One named animation of a rig.
struct Animation {
  struct Key {
    float time;
    float value;
    Ease ease;  ///< Leads into this key.
  };
  /// The keys of one of a pose's numbers.
  struct Channel {
    int number;
    std::vector<Key> keys;
  };
  /// From `time` on, the slot shows the part.
  struct PartKey {
    float time;
    int slot;
    int part;
  };

  std::string name;
  float duration = 0;
  std::vector<Channel> channels;
  std::vector<PartKey> partKeys;       ///< Each slot's are in order of time.
  std::vector<AnimationEvent> events;  ///< In order of time.
};

/// What a `Name.skeleton.json` and its drawing say (see docs/content.md); all skeletons of that
/// name share it. Things refer to each other by index. Positions are as drawn, but with y up.
struct Rig {
  static constexpr int kNone = -1;

  struct Bone {
    std::string name;
    int parent;  ///< Always an earlier bone; `kNone` for the root.
    Vec2 joint;
  };
  struct Slot {
    std::string name;
    int part;  ///< What it shows as drawn, or `kNone`.
  };
  struct Part {
    std::string name;
    int bone;
    int slot;
  };
  struct Skin {
    std::string name;
    std::vector<const AtlasRegion*> regions;  ///< One for each part.
  };

  /// Reads each rig once a run. Throws a `ContentError` when it is missing or wrong.
  static std::shared_ptr<const Rig> Load(const std::string& name);
  /// A rig's name.
  static std::shared_ptr<const Rig> FromData(const Data& data);

  std::string name;
  std::shared_ptr<const Atlas> atlas;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Part> parts;            ///< In drawing order.
  std::vector<Skin> skins;            ///< The first, named "", is the drawing itself.
  std::vector<Animation> animations;  ///< In the order of the file.
};

/// The index of the bone, slot, part, skin or animation of that name, or `Rig::kNone`.
template <class Named>
int IndexOfName(const std::vector<Named>& list, std::string_view name) {
  for (int i = 0; i < std::ssize(list); ++i) {
    if (list[i].name == name) return i;
  }
  return Rig::kNone;
}

}  // namespace orlo
