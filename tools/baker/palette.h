#pragma once

#include <map>
#include <string>
#include <string_view>

namespace orlo::baker {

/// Replaces colours in a drawing's text. "#FA0" and "#ffaa00" are the same colour.
class Palette {
 public:
  /// False unless `from` is a colour of three or six hexadecimal digits.
  bool Add(std::string_view from, std::string to);
  /// Replaces all at once, so that two colours can change places.
  std::string Recolour(std::string_view svg) const;

 private:
  std::map<std::string, std::string> replacements_;
};

}  // namespace orlo::baker
