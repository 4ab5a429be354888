#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/skeleton.h"
#include "framework/input/games_touchable_object.h"
#include "media/audio_ids.h"

namespace orlo {

/// Orlo, the hero (the template "Hero"). He waves or giggles when touched, approves and disagrees,
/// and jumps for joy when a round is won. With the voices off he makes small sounds in their place.
class BoyController : public GamesTouchableObject {
 public:
  enum class ANIMATION_TYPE {
    NONE,
    TRUE,
    FALSE,
    HAPPY,
    /// His answer to a touch, whatever he holds.
    TAP,
    /// A wave.
    TAP_HAND,
    RADIO,
    TABLET_IN,
    TABLET_OUT,
    TABLET_IDLE,
    MENU_IDLE,
    MENU_TAP,
    MENU_HAND,
    TABLET_TAP,
  };

  /// What `PlayAnim` answers when he is busy with something that must not be cut.
  static constexpr float kRefused = -1;

  static void Describe(TypeBuilder<BoyController>& type);

  /// The joy, the approval or the putting away of the tablet has ended.
  Callback<> OnBoyJoyComplete, OnBoyTrueComplete, OnBoyTabletOutComplete;

  Ref<Skeleton> boyAnimation;
  /// In the main menu he holds a flag, and answers touches with it in his hand.
  bool IsBoyMenu = false;
  /// He starts in the working helmet instead of the spacesuit's.
  bool wearsWorkingHelmet = false;

  /// Brings him to life; the scene root does this for its own hero.
  void Init();

  /// Plays it, then idles again. Answers its length, or `kRefused`: the joy refuses `TRUE`,
  /// `FALSE`, `HAPPY` and the taps; the radio and the tablet's coming and going refuse the taps.
  /// `NONE`, `TABLET_IDLE`, `MENU_TAP` and `TABLET_TAP` can only be asked about, and answer 0.
  float PlayAnim(ANIMATION_TYPE animType);
  float AnimTrue();
  float AnimFalse();
  /// Follows what is playing, instead of cutting it.
  float AnimIdleMenu();

  /// Whether the name of a current animation contains one of the type's names.
  bool IsAnimationPlay(ANIMATION_TYPE animType) const;
  std::vector<std::string_view> GetAnimationStringByType(ANIMATION_TYPE animType) const;
  float GetAnimationTime(std::string_view animStr) const;
  void ChangeAnimationHappyStr(std::string str) { strAnimationHappy = std::move(str); }

  void HideSpacesuitHelmet() { HideSlot("helmet1"); }
  void HideWorkingHelmet() { HideSlot("helmet2"); }
  /// For good; nothing happens if there is no such slot. Off the ground, hide "shadow".
  void HideSlot(std::string_view slotName);

  void OnCreate() override;
  void OnTouchDown(WatchTouchableObjects&) override { PlayAnim(ANIMATION_TYPE::TAP); }

 private:
  float AnimHappy();
  float AnimTap();
  float Judge(std::string_view animation, SOUND_TYPE wordless);
  /// Plays one animation and then loops the other.
  float Act(std::string_view animation, std::string_view idle, SOUND_TYPE sound = SOUND_TYPE::NONE);
  bool IsBusy() const;

  void OnAnimationComplete(const Playback& playback);
  void OnAnimationEvent(const Playback& playback, const AnimationEvent& event);

  std::string strAnimationHappy = "joy";
};

}  // namespace orlo
