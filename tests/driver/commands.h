#pragma once

#include <string>

#include "driver/driver.h"

namespace orlo {

/// Carries out one line of the driver's language (docs/driver.md) and answers one line of JSON.
std::string RunCommand(Driver& driver, const std::string& line);

}  // namespace orlo
