#pragma once

#include "levels/level03/garbage_item.h"

namespace orlo {

/// A slot of the display: an outline that waits for one piece of its kind, and then shows it.
class Level_03_GarbagePattern : public Level_03_GarbageMain {
 public:
  /// False from the moment that a piece is on its way.
  bool IsTaskActive() const { return isTaskActive; }
  /// Draws the piece in, and takes on its picture.
  void SetTaskComplete(Level_03_GarbageItem& piece);

 protected:
  void SetGarbageImg(std::string_view prefix) override;

 private:
  void OnCollectItemScaleUpdate(float scale);
  void OnSetTaskComplete();

  Ref<Level_03_GarbageItem> collectItem;
  bool isTaskActive = true;
};

}  // namespace orlo
