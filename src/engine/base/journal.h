#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/value.h"

namespace orlo {

/// What the game did that an onlooker could notice: a scene opened, a clip sounded, a setting was
/// written, something went wrong. The driver and the tests listen; in the game nobody does.
class Journal {
 public:
  using Fields = std::vector<std::pair<std::string, Value>>;

  struct Entry {
    double time;
    std::string type;
    Fields fields;

    /// The field of that name; empty when there is none.
    Value operator[](std::string_view name) const;
  };

  static void Record(std::string type, Fields fields);

  /// Replaces the one listener; an empty function ends the listening.
  static void Listen(std::function<void(const Entry&)> listener);
};

}  // namespace orlo
