#pragma once

#include <string>
#include <vector>

#include "support/stage.h"

namespace orlo {

/// The real game on a `Stage`, watched for what a player must never see.
///
///     Driver game("Level_01", {.size = {1024, 768}, .seed = 3});
class Driver : public Stage {
 public:
  struct Timing {
    double median = 0, p99 = 0;
  };
  struct FrameReport {
    Timing tickMs, drawMs;
    int mostDrawCalls = 0;
    /// The pixels drawn in a frame, as a share of the view's: 1 for each layer drawn over it all.
    Timing drawnViews;
  };

  /// Starts in that scene; with "", in none.
  explicit Driver(std::string_view scene, const Options& options = {});

  /// The scenes of the levels that the build has, in order: "Level_01" and on.
  static std::vector<std::string> Levels();

  /// The faults but one: a button of a level that is not built yet leads to the level select, with
  /// an error logged.
  std::vector<std::string> UnexpectedFaults() const;

  /// Runs and draws that many ticks, and times them.
  FrameReport Frames(int count);

 protected:
  void AfterTick() override;

 private:
  void InspectPictures();

  /// Each flawed picture is reported once.
  std::vector<Ref<Component>> reported_;
};

}  // namespace orlo
