#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

namespace orlo {

/// Writes a file so that, whenever the game or the power is cut, it holds either all of its old
/// bytes or all of the new ones.
[[nodiscard]] std::error_code ReplaceFile(const std::filesystem::path& file,
                                          std::string_view bytes);

}  // namespace orlo
