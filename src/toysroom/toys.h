#pragma once

#include <string>
#include <vector>

#include "engine/animation/skeleton.h"
#include "engine/base/event.h"
#include "media/audio_ids.h"
#include "toysroom/cabinet_item.h"

namespace orlo {

class SpriteRenderer;
class ToysRoom_CabinetScrollItem;

/// Drops a released toy to the floor line, squashing as it falls and springing back on landing.
class ToysRoom_ToyFall : public Component {
 public:
  using actionToyFall = Callback<>;

  static void Describe(TypeBuilder<ToysRoom_ToyFall>& type);

  actionToyFall OnToyFallComplete;
  Ref<Node> mainTransform;
  Ref<Node> scaleTransform;

  void FallStart(Vec3 pos);
  void OnFallUpdate(float t);
  void OnFallComplete();
  void OnElasticComplete();
  void FallStop();

 private:
  Vec3 fallFrom{0}, fallTo{0};
  float scaleMax = 0;
};

/// Fades every slot of a toy's figure in.
class ToysRoom_ToyAlpha : public Component {
 public:
  static void Describe(TypeBuilder<ToysRoom_ToyAlpha>& type);

  Ref<Skeleton> skeletonAnimation;

  void Show(float time);
  void OnCoorUpdate(float v);
};

/// A won toy: carried by a finger onto its shelf, into the train, or dropped to the floor.
class ToysRoom_Toy : public ToysRoom_ToyGeneral {
 public:
  static void Describe(TypeBuilder<ToysRoom_Toy>& type);

  Ref<Skeleton> skeletonAnimation;
  /// The figure's renderer, clipped by the cabinet's window while the toy sits on its shelf.
  Ref<Skeleton> meshRenderer;
  Ref<ToysRoom_ToyFall> script_ToyFall;
  Ref<ToysRoom_ToyAlpha> script_ToyAlpha;
  std::vector<std::string> list_AnimationString;

  ToysRoom_CabinetScrollItem* Script_CabinetScrollItem() const {
    return script_CabinetScrollItem.get();
  }
  void SetScript_CabinetScrollItem(ToysRoom_CabinetScrollItem* item) {
    script_CabinetScrollItem = item;
  }

  /// Also starts the figure's looping "Idle" on track 1, which the one-shots of track 0 play over.
  void Init() override;
  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  Vec3 OnMovePos(Vec3 newPos, WatchTouchableObjects& watchObj) override;
  void OnTouchUp(WatchTouchableObjects& watchObj) override;
  void HandleEvent(const Playback& entry, const AnimationEvent& event);
  /// A one-shot of `list_AnimationString` on track 0, unless one there has not completed.
  void PlayAnim();
  void OnToyFallComplete() { PlayAnim(); }
  void ShowFromAlpha();
  void Destroy();
  /// Clipped by the cabinet's window, or drawn whole.
  void SetClipped(bool clipped);

 private:
  void animationEventStart(const Playback&) {}
  void animationEventComplete(const Playback&) {}

  Ref<ToysRoom_CabinetScrollItem> script_CabinetScrollItem;
  SOUND_TYPE playSoundType = SOUND_TYPE::NONE;
  Vec3 floorPosition{0};
  Vec3 touchDownPos{0};
};

/// A won candy, eaten a bite a touch.
class ToysRoom_Candy : public ToysRoom_ToyGeneral {
 public:
  static void Describe(TypeBuilder<ToysRoom_Candy>& type);

  Ref<Node> scaleContainerGO;
  /// One picture a bite, the whole candy first.
  std::vector<Ref<SpriteRenderer>> list_SpriteRenderer;

  int CurSpriteID() const { return curSpriteID; }

  void OnTouchDown(WatchTouchableObjects& watchObj) override;
  void OnScaleIn();

 private:
  int curSpriteID = 0;
};

}  // namespace orlo
