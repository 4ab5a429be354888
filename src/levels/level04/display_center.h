#pragma once

#include "engine/animation/skeleton.h"

namespace orlo {

/// The loudspeaker and the two sound meters that move while a planet is told about.
class Level_04_DisplayCenter : public Component {
 public:
  static void Describe(TypeBuilder<Level_04_DisplayCenter>& type);

  void Play();
  void Stop();

  void OnStart() override;

 private:
  Ref<Skeleton> skeletonAnimation;
};

}  // namespace orlo
