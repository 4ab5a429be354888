/*
 * Makes a uniquely named folder in the system's temporary directory and deletes it with the
 * object.
 */
#include "support/temporary_folder.h"

#include <cstdlib>
#include <fstream>

namespace orlo {

namespace fs = std::filesystem;

TemporaryFolder::TemporaryFolder() {
  std::string pattern = fs::temp_directory_path() / "orlo-XXXXXX";
  // `mkdtemp` writes the real name over the six X's, so the pattern must be a writable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

void TemporaryFolder::Write(const fs::path& file, std::string_view text) const {
  fs::create_directories((path_ / file).parent_path());
  std::ofstream(path_ / file, std::ios::binary) << text;
}

}  // namespace orlo
