/*
 * Reads the command line and either draws one atlas folder as a contact sheet or brings an output
 * folder up to date. Errors go to stderr and make the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <fmt/core.h>

#include "baker/bake.h"
#include "baker/contact_sheet.h"

int main(int argc, char** argv) try {
  using namespace orlo::baker;

  std::string source, out;
  bool sheet = false;
  double zoom = 1;
  BakeOptions options{.threads = 3};
  CLI::App app("Bakes the game's content sources into its resources.", "orlo-bake");
  app.add_option("source", source, "The content folder")->required()->check(CLI::ExistingDirectory);
  app.add_option("out", out, "The folder to bring up to date")->required();
  app.add_option("-j,--jobs", options.threads, "Sources baked at once")->check(CLI::Range(1, 64));
  app.add_flag("--sheet", sheet,
               "Draw the atlas folder `source` as a contact sheet, the PNG `out`");
  app.add_option("--zoom", zoom, "The sheet's pixels a unit")->check(CLI::Range(0.1, 4.0));
  // Returns from main by itself after a bad argument or a request for help.
  CLI11_PARSE(app, argc, argv);

  if (sheet) {
    MakeContactSheet(std::filesystem::canonical(source), zoom).SavePng(out);
    return 0;
  }

  // Hashing the running executable gives a changed baker a new version, which makes Bake redo
  // everything.
  options.version = std::to_string(std::hash<std::string>()(ReadFile("/proc/self/exe")));
  const BakeReport report = Bake(source, out, options);
  for (const std::string& error : report.errors) fmt::print(stderr, "{}\n", error);
  // Nothing is printed when all was up to date.
  if (report.baked + report.removed > 0) {
    fmt::print("{}: {} baked, {} removed\n", out, report.baked, report.removed);
  }
  // One faulty source is enough for a failing exit code, even though the others were baked.
  return report.errors.empty() ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
