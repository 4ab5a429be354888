#pragma once

#include <string>
#include <string_view>

namespace orlo {

/// Edits and tests of texts. A missing text is the empty one.
class StringHelper {
 public:
  /// Unchanged when `p_oldText` is empty or does not occur.
  static std::string ReplaceFirst(std::string_view p_text, std::string_view p_oldText,
                                  std::string_view p_newText);
  static std::string ReplaceLast(std::string_view p_text, std::string_view p_oldText,
                                 std::string_view p_newText);
  /// Names a web address anywhere, in any case.
  static bool IsUrl(std::string_view p_string);
};

class RegexUtils {
 public:
  static bool IsValidEmail(std::string_view inputEmail);
};

class _String {
 public:
  /// Empty, or nothing but white space of any kind.
  static bool IsNullOrWhiteSpace(std::string_view value);
  /// Empty, or nothing but spaces: tabs and line breaks are content.
  static bool IsNullOrEmptyOrWhiteSpace(std::string_view value);
  /// The text up to its last space; all of it when it has none.
  static std::string RemoveLastWord(std::string_view value);
};

}  // namespace orlo
