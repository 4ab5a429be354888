#pragma once

#include <filesystem>
#include <string>

namespace orlo {

/// The values that survive between runs: one flat JSON object, settings.json, in the data folder.
///
/// A save replaces the file in one step and then does the same for a spare copy, so neither a kill
/// nor a damaged file loses a value that was saved. A damaged file is set aside, never overwritten.
class SettingsStore {
 public:
  /// Loads what is stored in the folder. Without a folder, the store lives in memory only.
  static void Open(const std::filesystem::path& dataFolder);

  static bool Has(const std::string& key);
  /// A key that is missing, or holds another kind of value, gives the fallback.
  static int GetInt(const std::string& key, int fallback = 0);
  static float GetFloat(const std::string& key, float fallback = 0);
  static std::string GetString(const std::string& key, std::string fallback = "");

  /// Each is a "store" in the journal, and reaches the disk with the next `Save`.
  static void SetInt(const std::string& key, int value);
  static void SetFloat(const std::string& key, float value);
  static void SetString(const std::string& key, const std::string& value);

  /// On failure it logs a warning and answers false; the values hold for the rest of the run.
  static bool Save();
};

}  // namespace orlo
