/*
 * Holds the settings as one JSON object in memory and mirrors it in two files. Open replaces the
 * whole state and takes the first file that loads, so the spare counts only when settings.json is
 * absent or damaged. The getters read through Stored and the setters write through Set, which also
 * journals; neither touches the disk. Save writes the whole object to both files.
 */
#include "engine/platform/settings_store.h"

#include <nlohmann/json.hpp>

#include "engine/base/journal.h"
#include "engine/base/log.h"
#include "engine/base/run_long.h"
#include "engine/platform/replace_file.h"
#include "engine/platform/resources.h"

namespace orlo {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

/// The file and its spare copy, in the order in which they are read and written.
constexpr const char* kFileNames[] = {"settings.json", "settings.spare.json"};

struct State {
  fs::path folder;
  Json values = Json::object();
  bool hasSaveFailed = false;
};

RunLong<State> state;

void SetAside(const fs::path& file) {
  std::error_code ignored;
  fs::path aside;
  // Counts up to a free name, settings.json.damaged-1, then -2, so that earlier damaged files are
  // kept.
  for (int number = 1; aside.empty() || fs::exists(aside, ignored); ++number) {
    aside = fmt::format("{}.damaged-{}", file.string(), number);
  }
  fs::rename(file, aside, ignored);
  Log::Warning("{} is damaged; setting it aside as {}", file.string(), aside.filename().string());
}

std::optional<Json> Load(const fs::path& file) {
  std::error_code ignored;
  if (!fs::exists(file, ignored)) return std::nullopt;
  // Broken text parses to a discarded value, which is no object, and so fails the next test as a
  // nested value does.
  Json values = Json::parse(ReadFile(file).value_or(""), nullptr, /*allow_exceptions=*/false);
  if (values.is_object() && std::ranges::all_of(values, &Json::is_primitive)) return values;
  SetAside(file);
  return std::nullopt;
}

// A missing key gives a shared null, so callers need only test the type. A stored null counts as
// missing too.
const Json& Stored(const std::string& key) {
  static const Json kNothing;
  const auto found = state->values.find(key);
  return found == state->values.end() ? kNothing : *found;
}

void Set(const std::string& key, const auto& value) {
  state->values[key] = value;
  Journal::Record("store", {{"key", key}, {"value", value}});
}

}  // namespace

void SettingsStore::Open(const fs::path& dataFolder) {
  state = State{.folder = dataFolder};
  if (dataFolder.empty()) return;
  for (const char* name : kFileNames) {
    if (auto values = Load(dataFolder / name)) {
      state->values = std::move(*values);
      return;
    }
  }
}

bool SettingsStore::Has(const std::string& key) { return !Stored(key).is_null(); }

int SettingsStore::GetInt(const std::string& key, int fallback) {
  const Json& value = Stored(key);
  // The conversion to int narrows silently, and comparing it with the double catches that:
  // 3000000000 turns into -1294967296 and gives the fallback.
  const bool fits = value.is_number_integer() && value.get<int>() == value.get<double>();
  return fits ? value.get<int>() : fallback;
}

float SettingsStore::GetFloat(const std::string& key, float fallback) {
  return Stored(key).is_number() ? Stored(key).get<float>() : fallback;
}

std::string SettingsStore::GetString(const std::string& key, std::string fallback) {
  return Stored(key).is_string() ? Stored(key).get<std::string>() : std::move(fallback);
}

void SettingsStore::SetInt(const std::string& key, int value) { Set(key, value); }
void SettingsStore::SetFloat(const std::string& key, float value) { Set(key, value); }
void SettingsStore::SetString(const std::string& key, const std::string& value) { Set(key, value); }

bool SettingsStore::Save() {
  if (state->folder.empty()) return true;
  // Invalid UTF-8 is replaced, where dump would throw by default.
  const std::string text = state->values.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';

  std::error_code error;
  fs::create_directories(state->folder, error);
  for (const char* name : kFileNames) {
    // The spare is written only after the main file has succeeded, so a failure there leaves the
    // old spare whole.
    if (!error) error = ReplaceFile(state->folder / name, text);
  }
  // One warning is enough for a folder that stays unwritable.
  if (error && !state->hasSaveFailed) {
    Log::Warning("cannot save the settings in {}: {}", state->folder.string(), error.message());
  }
  // A success clears the flag, so a later failure warns again.
  state->hasSaveFailed = static_cast<bool>(error);
  return !error;
}

}  // namespace orlo
