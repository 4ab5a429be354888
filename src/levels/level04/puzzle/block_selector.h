#pragma once

#include "engine/render/renderer.h"

namespace orlo {

/// The highlight of the block that is waiting for a partner to swap with.
class ClasicPuzzle_BlockSelector : public Component {
 public:
  static void Describe(TypeBuilder<ClasicPuzzle_BlockSelector>& type);

  /// Activates it, invisible, as a plane of that colour and scale.
  void Init(Color color, Vec3 localScale);

  bool IsSelected() const { return isSelected; }
  void OnSelect();
  void OnDeSelect();
  void ChangeSelection();

 private:
  void SetTransparent(float to);
  void OnColorUpdate(float val);

  Ref<Renderer> selfRenderer;
  /// Optional; fades along. The plane alone shows only in the thin gap around the block.
  Ref<Renderer> frame;
  bool isSelected = false;
};

}  // namespace orlo
