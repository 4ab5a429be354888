#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/render/label.h"

namespace orlo {

/// The countdown: it comes down from above, runs four seconds with their hundredths, and leaves.
class Level_02_Watch : public Component {
 public:
  /// What `OnWatchTime` is told when the last second has run out.
  static constexpr int kTimeIsUp = -1;

  static void Describe(TypeBuilder<Level_02_Watch>& type);

  Ref<Label> label_Watch;
  /// Told 3, 2, 1 and 0 as each of those seconds begins, and then `kTimeIsUp`.
  Callback<void(int)> OnWatchTime;

  /// Slides in, then counts down.
  void Show();
  void Hide();

 private:
  using Step = void (Level_02_Watch::*)();

  void OnShowComplete();
  void On3Complete() { BeginSecond(3, &Level_02_Watch::On2Complete); }
  void On2Complete() { BeginSecond(2, &Level_02_Watch::On1Complete); }
  void On1Complete() { BeginSecond(1, &Level_02_Watch::On0Complete); }
  void On0Complete() { BeginSecond(0, &Level_02_Watch::OnLaunchComplete); }
  void OnLaunchComplete();

  void BeginSecond(int second, Step next);
  /// Runs the hundredths down.
  void Launch(Step onComplete);
  void OnWatchUpdate(float hundredths);
  void OnDubblDot() { smid = ":"; }
  void TimeUpdate();

  int sec = 4;
  int msec = 0;
  /// The separator, which blinks.
  std::string smid = ":";
};

}  // namespace orlo
