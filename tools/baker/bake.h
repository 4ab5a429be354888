#pragma once

#include <string>
#include <vector>

#include "baker/source_file.h"

namespace orlo::baker {

struct BakeOptions {
  int threads = 1;
  /// Identifies the baker itself: when it differs from last time, everything is redone.
  std::string version = {};
};

struct BakeReport {
  int baked = 0;    ///< sources that were redone
  int removed = 0;  ///< outputs whose source is gone
  std::vector<std::string> errors;
};

/// Brings the folder `out` up to date with the sources under `content`, as docs/content.md sets
/// out. A faulty source is reported, and tried again next time; the others are still baked.
BakeReport Bake(const Path& content, const Path& out, const BakeOptions& options = {});

}  // namespace orlo::baker
