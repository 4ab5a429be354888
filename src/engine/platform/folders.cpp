/*
 * Asks SDL for the program's folder, falling back on the working directory, and GLib for the
 * user's data folder.
 */
#include "engine/platform/folders.h"

#include <SDL.h>
#include <glib.h>

namespace orlo {

std::filesystem::path ProgramFolder() {
  const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetBasePath(), &SDL_free);
  return folder ? folder.get() : ".";
}

std::filesystem::path UserDataFolder(std::string_view programName) {
  return std::filesystem::path(g_get_user_data_dir()) / programName;
}

}  // namespace orlo
