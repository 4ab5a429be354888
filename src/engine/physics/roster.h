#pragma once

#include <vector>

#include "engine/base/ref.h"
#include "engine/base/run_long.h"

namespace orlo {

/// All components of one class, so that no step has to search the scene for them.
template <class T>
class Roster {
 public:
  /// Once, from the component's `OnCreate`.
  static void Add(T& component) { members_->emplace_back(component); }

  /// Those that are enabled on an active node, oldest first.
  static std::vector<T*> Running() {
    EraseEmpty(*members_);
    std::vector<T*> running;
    for (const Ref<T>& member : *members_) {
      if (member->IsRunning()) running.push_back(member.get());
    }
    return running;
  }

 private:
  static inline RunLong<std::vector<Ref<T>>> members_;
};

}  // namespace orlo
