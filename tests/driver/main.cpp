/*
 * Opens the scene named on the command line, then answers the lines of standard input one by one
 * until it ends.
 */
#include <cstdlib>
#include <iostream>

#include "app/command_line.h"
#include "driver/commands.h"
#include "engine/platform/device.h"

int main(int argc, char** argv) {
  using namespace orlo;
  const auto options = CommandLine::Parse(CommandLine::Program::Driver, argc, argv);
  Driver driver("", {.size = options.size,
                     .seed = options.seed.value_or(1),
                     .dataFolder = options.dataFolder,
                     .contentFolder = options.contentFolder,
                     .recordFile = options.recordFile});
  Device::SetLocale(Device::SystemLocale());
  if (!driver.Open(options.scene)) return EXIT_FAILURE;

  for (std::string line; std::getline(std::cin, line);) {
    // The flush of endl matters: a program that waits for this answer before sending more would
    // otherwise hang.
    std::cout << RunCommand(driver, line) << std::endl;
  }
  return EXIT_SUCCESS;
}
