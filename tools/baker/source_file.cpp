/*
 * Moves whole files between disk and memory and reports each failure it detects as a BakeError
 * whose text begins with the file's path. ReadJson builds on ReadFile, so a missing file and
 * malformed JSON reach the caller as the same type.
 */
#include "baker/source_file.h"

#include <fstream>
#include <sstream>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

namespace orlo::baker {

BakeError::BakeError(const Path& file, std::string_view message)
    : std::runtime_error(fmt::format("{}: {}", file.string(), message)) {}

BakeError::BakeError(const Path& file, int line, std::string_view message)
    : std::runtime_error(fmt::format("{}:{}: {}", file.string(), line, message)) {}

std::string ReadFile(const Path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BakeError(file, "cannot be read");
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return std::move(bytes).str();
}

void WriteFile(const Path& file, std::string_view bytes) {
  // A bare name such as "out.json" has no parent, so there is no folder to make.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  // Without the flush, bytes could still be buffered here and a full disk would go unnoticed.
  if (!(out << bytes << std::flush)) throw BakeError(file, "cannot be written");
}

Json ReadJson(const Path& file) {
  try {
    return Json::parse(ReadFile(file), nullptr, /*allow_exceptions=*/true,
                       /*ignore_comments=*/true);
  } catch (const Json::parse_error& error) {
    const std::string_view message = error.what();
    throw BakeError(file, message.substr(message.find("] ") + 2));  // without the library's tag
  }
}

}  // namespace orlo::baker
