#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace orlo {

/// The build's symbols, which only editor tooling reads or writes: in the game the list is empty.
class GlobalDefinesManager {
 public:
  static std::vector<std::string>& Defines();
  static void SetDefines(std::vector<std::string> defines);
  static void Load();
  static std::vector<std::string> ParseDefines() { return {}; }
  static std::vector<std::string> ParseDefines(std::string_view) { return {}; }
  static void AddDefinesInRemoveList();
  /// Notes the name for removal, once, and takes it out of the list.
  static void RemoveDefineChecking(const std::string& p_defineName);
  static void AddDefineChecking(const std::string&) {}
  static void Save() {}
  static const std::vector<std::string>& RemoveList();
};

}  // namespace orlo
