#pragma once

#include <filesystem>

namespace orlo {

/// Where the running program lies, whatever the working directory.
std::filesystem::path ProgramFolder();

/// The user's data folder for a program of that name, as XDG places it. It may not exist yet.
std::filesystem::path UserDataFolder(std::string_view programName);

}  // namespace orlo
