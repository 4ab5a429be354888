#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace orlo::baker {

using Path = std::filesystem::path;
using Json = nlohmann::ordered_json;

/// A fault in a source, worded as a compiler would: "file:line: what is wrong".
class BakeError : public std::runtime_error {
 public:
  BakeError(const Path& file, std::string_view message);
  BakeError(const Path& file, int line, std::string_view message);
};

std::string ReadFile(const Path& file);
/// Makes the file's folder if need be.
void WriteFile(const Path& file, std::string_view bytes);
/// Comments are allowed.
Json ReadJson(const Path& file);

}  // namespace orlo::baker
