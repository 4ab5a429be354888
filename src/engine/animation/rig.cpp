/*
 * Reads a skeleton's data into a Rig, once for each name, and shares the result. The reader's
 * constructor does the whole job in a fixed order, as each stage looks up names that earlier ones
 * stored: regions, then bones, parts with their slots, skins and animations. Names become indices
 * here, so that Pose can work with numbers alone, and a name that is not found fails at the place
 * in the data that asked for it.
 */
#include "engine/animation/rig.h"

#include <map>

#include "engine/animation/pose.h"
#include "engine/base/run_long.h"
#include "engine/platform/resources.h"
#include "engine/render/atlas.h"

namespace orlo {
namespace {

constexpr Ease kDefaultEase = Ease::InOutSine;
// The constructor pushes the root before the other bones.
constexpr int kRootBone = 0;

constexpr std::pair<std::string_view, Pose::BoneNumber> kBoneNumbers[] = {
    {"x", Pose::kX},         {"y", Pose::kY},           {"rotate", Pose::kRotate},
    {"scale", Pose::kScale}, {"scaleX", Pose::kScaleX}, {"scaleY", Pose::kScaleY}};

RunLong<std::map<std::string, std::shared_ptr<const Rig>>> loaded;

/// The members, or items, of a field that may be left out.
std::vector<std::pair<std::string, Data>> MembersOf(const Data& data, std::string_view key) {
  const std::optional<Data> field = data.Find(key);
  return field ? field->Members() : std::vector<std::pair<std::string, Data>>();
}
std::vector<Data> ItemsOf(const Data& data, std::string_view key) {
  const std::optional<Data> field = data.Find(key);
  return field ? field->Items() : std::vector<Data>();
}

/// As `IndexOfName`, but `place` is blamed when there is none.
int Require(const auto& list, const std::string& name, const std::string& kind, const Data& place) {
  const int index = IndexOfName(list, name);
  if (index == Rig::kNone) place.Fail("there is no " + kind + " \"" + name + '"');
  return index;
}

class RigReader {
 public:
  RigReader(const std::string& name, const Data& data) {
    data.AllowOnly({"atlas", "drawing", "bones", "skins", "animations"});
    rig.name = name;
    rig.atlas = Atlas::FromData(data["atlas"]);
    // The nameless first skin is the character as drawn. ReadBone looks for pivots in it through
    // drawn(), so it has to come before the bones.
    rig.skins.push_back({"", RegionsOf(data["drawing"])});
    rig.bones.push_back({"root", Rig::kNone, {}});
    for (const Data& bone : ItemsOf(data, "bones")) ReadBone(bone);
    // Each region adds one part, so a part's index is also its region's index in a skin.
    for (const AtlasRegion* region : drawn()) AddPart(*region, data["drawing"]);
    for (const auto& [skin, drawing] : MembersOf(data, "skins")) ReadSkin(skin, drawing);
    for (const auto& [animation, keys] : MembersOf(data, "animations")) {
      ReadAnimation(animation, keys);
    }
  }

  Rig rig;

 private:
  /// `[time, value]` or `[time, value, ease]`.
  struct RawKey {
    float time;
    Data value;
    Ease ease;
  };

  const std::vector<const AtlasRegion*>& drawn() const { return rig.skins.front().regions; }

  // The pointers lead into the atlas's own list, so they last only as long as rig.atlas keeps it.
  std::vector<const AtlasRegion*> RegionsOf(const Data& drawing) const {
    std::vector<const AtlasRegion*> regions;
    for (const AtlasRegion& region : rig.atlas->regions) {
      if (region.drawing == drawing.AsString()) regions.push_back(&region);
    }
    if (regions.empty()) drawing.Fail("the atlas has no drawing \"" + drawing.AsString() + '"');
    return regions;
  }

  void ReadBone(const Data& data) {
    data.AllowOnly({"name", "parent", "at"});
    Rig::Bone bone{data["name"].AsString(), kRootBone, {}};
    if (IndexOfName(rig.bones, bone.name) != Rig::kNone) data.Fail("there already is such a bone");
    if (const auto parent = data.Find("parent")) {
      // Only bones already read can be found, so parents have lower numbers than their children
      // and no loop can form. Pose::IsOutOfSight counts on this.
      bone.parent = Require(rig.bones, parent->AsString(), "earlier bone", *parent);
    }
    if (const auto at = data.Find("at")) {
      // The y changes sign: (10, 20) in the data becomes (10, -20).
      bone.joint = at->AsVec2() * Vec2(1, -1);
    } else {
      const auto namesake = std::ranges::find(drawn(), bone.name, &AtlasRegion::part);
      if (namesake == drawn().end()) data.Fail("needs \"at\": no part is named " + bone.name);
      bone.joint = (*namesake)->pivot;
    }
    rig.bones.push_back(std::move(bone));
  }

  void AddPart(const AtlasRegion& region, const Data& drawing) {
    // A region that names no bone goes to the bone called like its part, and to the root when
    // there is no such bone.
    const int bone = region.bone.empty() ? std::max(IndexOfName(rig.bones, region.part), kRootBone)
                                         : Require(rig.bones, region.bone,
                                                   "bone for " + region.name + ':', drawing);
    if (IndexOfName(rig.slots, region.slot) == Rig::kNone) {
      rig.slots.push_back({region.slot, Rig::kNone});
    }
    const int slot = IndexOfName(rig.slots, region.slot);
    // The first region of a slot that is not hidden shows at the start; if all are hidden, the
    // slot starts empty. The part's index is the list's size before it is added below.
    if (rig.slots[slot].part == Rig::kNone && !region.isHidden) {
      rig.slots[slot].part = std::ssize(rig.parts);
    }
    rig.parts.push_back({region.part, bone, slot});
  }

  void ReadSkin(const std::string& name, const Data& drawing) {
    // Starts from a copy of the drawn regions, so parts that the skin leaves out keep their look.
    Rig::Skin skin{name, drawn()};
    for (const AtlasRegion* region : RegionsOf(drawing)) {
      skin.regions[Require(rig.parts, region->part, "part to replace with", drawing)] = region;
    }
    rig.skins.push_back(std::move(skin));
  }

  void ReadAnimation(const std::string& name, const Data& data) {
    data.AllowOnly({"duration", "bones", "slots", "events"});
    Animation& animation = rig.animations.emplace_back();
    animation.name = name;
    animation.duration = data["duration"].AsFloat();
    if (animation.duration < 0) data["duration"].Fail("must not be negative");

    for (const auto& [bone, channels] : MembersOf(data, "bones")) {
      ReadBoneKeys(animation, Require(rig.bones, bone, "bone", channels), channels);
    }
    for (const auto& [slot, channels] : MembersOf(data, "slots")) {
      ReadSlotKeys(animation, Require(rig.slots, slot, "slot", channels), channels);
    }
    if (const auto events = data.Find("events")) {
      for (const RawKey& key : ReadKeys(*events)) {
        // ReadKeys has checked the time order that Track::nextEvent counts through. An event right
        // at the end is allowed.
        if (key.time > animation.duration) key.value.Fail("comes after the animation's end");
        animation.events.push_back({key.time, key.value.AsString()});
      }
    }
  }

  static void ReadBoneKeys(Animation& animation, int bone, const Data& channels) {
    for (const auto& [name, keys] : channels.Members()) {
      const auto which = std::ranges::find(kBoneNumbers, name, [](auto& row) { return row.first; });
      if (which == std::end(kBoneNumbers)) keys.Fail("a bone has nothing of that name to key");
      ReadChannel(animation, Pose::NumberOf(bone, which->second), keys);
    }
  }

  void ReadSlotKeys(Animation& animation, int slot, const Data& channels) const {
    channels.AllowOnly({"alpha", "part"});
    if (const auto keys = channels.Find("alpha")) {
      ReadChannel(animation, Pose::AlphaNumberOf(rig, slot), *keys);
    }
    if (const auto keys = channels.Find("part")) {
      for (const auto& [time, name, ease] : ReadKeys(*keys)) {
        // A null empties the slot from that time on.
        const int part =
            name.IsNull() ? Rig::kNone : Require(rig.parts, name.AsString(), "part", name);
        // Pose looks up whether a part shows by the part's own slot, so it may not be keyed in
        // another.
        if (part != Rig::kNone && rig.parts[part].slot != slot) name.Fail("is in another slot");
        animation.partKeys.push_back({time, slot, part});
      }
    }
  }

  static void ReadChannel(Animation& animation, int number, const Data& keys) {
    Animation::Channel channel{number, {}};
    for (const auto& [time, value, ease] : ReadKeys(keys)) {
      channel.keys.push_back({time, value.AsFloat(), ease});
    }
    // Sample reads the first key without asking whether there is one, so an empty channel must not
    // be kept.
    if (!channel.keys.empty()) animation.channels.push_back(std::move(channel));
  }

  static std::vector<RawKey> ReadKeys(const Data& list) {
    std::vector<RawKey> keys;
    for (const Data& key : list.Items()) {
      const std::vector<Data> items = key.Items();
      if (items.size() != 2 && items.size() != 3) key.Fail("expected [time, value, ease]");
      const float time = items[0].AsFloat();
      // Sample searches by time and needs this order. Equal times pass, and make the value jump:
      // [1, 0] followed by [1, 5] gives 5 from time 1 on.
      if (!keys.empty() && time < keys.back().time) key.Fail("is earlier than the key before it");
      keys.push_back({time, items[1], items.size() == 3 ? items[2].AsEnum<Ease>() : kDefaultEase});
    }
    return keys;
  }
};

}  // namespace

std::shared_ptr<const Rig> Rig::Load(const std::string& name) {
  // The entry is made before the reading. If that throws, the entry stays empty and the next call
  // tries again. A reference into a map stays good even when other entries are added.
  std::shared_ptr<const Rig>& rig = (*loaded)[name];
  if (!rig) {
    rig = std::make_shared<Rig>(RigReader(name, Resources::ReadData("Skeletons/" + name)).rig);
  }
  return rig;
}

std::shared_ptr<const Rig> Rig::FromData(const Data& data) {
  const std::string& name = data.AsString();
  return data.Explain([&] { return Load(name); });
}

}  // namespace orlo
