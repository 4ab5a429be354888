#pragma once

#include "framework/core/serial_codec.h"

namespace orlo {

/// The base of the framework's serialisable structures. `FoldOut` is only whether an editor shows
/// the structure expanded; it is written with it and plays no other part.
class FoldOutStruct : public Serializable {
 public:
  static void Describe(TypeBuilder<FoldOutStruct>& type) { type.Base<Serializable>(); }

  virtual bool FoldOut() const { return _foldOut; }
  virtual void SetFoldOut(bool value) {
    if (_foldOut != value) _foldOut = value;
  }

  void WriteMembers(SerialWriter& out) const override { WriteMember(out, "FoldOut", FoldOut()); }
  bool ReadMembers(const SerialReader& in) override {
    bool foldOut = FoldOut();
    if (!ReadMember(in, "FoldOut", foldOut)) return false;
    SetFoldOut(foldOut);
    return true;
  }

 private:
  bool _foldOut = false;
};

}  // namespace orlo
