/*
 * Bakes a content folder into game resources, redoing only what is stale. PlanJobs turns each
 * source into jobs that name their inputs and outputs, and worker threads then run the jobs whose
 * fingerprint differs from the ledger's or whose files are missing. Errors are collected per
 * source or job, so one failure does not stop the rest. When the workers are done, Bake writes a
 * new ledger and removes outputs that the old one lists but no job makes any more.
 */
#include "baker/bake.h"

#include <algorithm>
#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <thread>

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include "baker/atlas_source.h"
#include "baker/packed_atlas.h"

namespace orlo::baker {
namespace {

namespace fs = std::filesystem;

/// Lists every output with a fingerprint of what it was made from.
constexpr char kLedgerName[] = ".baked.json";

// The kind is a second extension before .json, and it decides the output folder wherever the
// source lies: Room.scene.json becomes Scenes/Room.json.
constexpr std::pair<std::string_view, std::string_view> kDocumentFolders[] = {
    {".scene", "Scenes"}, {".skeleton", "Skeletons"}, {".template", "Templates"}};
constexpr std::string_view kCopiedExtensions[] = {".json", ".opus", ".png", ".txt"};

/// Makes some outputs from some inputs, independently of every other job.
struct Job {
  Path source;
  // Their names and contents make up the fingerprint, so a file that is read but not listed here
  // would not cause a new bake.
  std::vector<Path> inputs;
  std::vector<std::string> outputs;                         ///< resource paths, with extensions
  std::function<void(const std::vector<Path>& files)> run;  ///< is given a file for each output

  // The fields from here on are filled in by the one worker that takes the job, and read after all
  // workers have ended.
  std::string fingerprint = {};
  bool ran = false;
  std::string error = {};
};

// The lambda copies the source and the edition, because AddJobs's own AtlasSource is gone by the
// time the job runs. The files arrive in the order of the outputs, so the two lists must change
// together.
Job AtlasJob(const Path& folder, const AtlasSource& source, const AtlasSource::Edition& edition) {
  const std::string base = "Images/Atlas/" + edition.name;
  return {
      folder,
      source.inputs(),
      {base + "@2x.png", base + ".png", base + ".placeholder.png", base + ".json"},
      [=](const std::vector<Path>& files) {
        const PackedAtlas atlas(folder, source.Cut(edition));
        atlas.Page(kDensity).SavePng(files[0]);
        const Bitmap page = atlas.Page(1);
        page.SavePng(files[1]);
        page.Shrunk(PackedAtlas::kPlaceholderSide, PackedAtlas::kPlaceholderSide).SavePng(files[2]);
        WriteFile(files[3], atlas.Description());
      }};
}

Job PictureJob(const Path& file, Path resource) {
  const std::string base = resource.replace_extension();
  return {
      file, {file}, {base + "@2x.png", base + ".png"}, [=](const std::vector<Path>& files) {
        const Bitmap picture = RenderDrawing(file);
        // The picture is rendered at kDensity pixels to a unit, so the limit is scaled up to
        // match, while the message gives it in units.
        if (std::max(picture.width(), picture.height()) > kMaxPictureSide * kDensity) {
          throw BakeError(file, fmt::format("does not fit {0} x {0}", kMaxPictureSide));
        }
        picture.SavePng(files[0]);
        picture.Shrunk(picture.width() / kDensity, picture.height() / kDensity).SavePng(files[1]);
      }};
}

Job CopyJob(const Path& file, const Path& resource) {
  return {file, {file}, {resource}, [=](const std::vector<Path>& files) {
            if (file.extension() == ".json") ReadJson(file);  // a slip of syntax fails the build
            WriteFile(files[0], ReadFile(file));
          }};
}

/// `file`, relative to the content folder, from its first capital-letter folder on; or nothing.
Path ResourcePath(const Path& file) {
  // For example, bears/Images/Den/bear.svg becomes Images/Den/bear.svg. Once a capital has been
  // met, the folders after it are kept whatever their case. With no such folder the result is
  // empty and the file is not baked.
  Path folders;
  for (const Path& folder : file.parent_path()) {
    // The cast matters because isupper is undefined for the negative values that a plain char can
    // hold.
    if (!folders.empty() || std::isupper(static_cast<unsigned char>(folder.native()[0]))) {
      folders /= folder;
    }
  }
  return folders.empty() ? Path() : folders / file.filename();
}

void AddJobs(std::vector<Job>& jobs, const Path& content, const Path& source) {
  const std::string extension = source.extension();
  if (extension == ".atlas") {
    const AtlasSource atlas(source);
    // The atlases of a folder share its whole list of inputs, so a change to one drawing makes
    // them all stale.
    for (const auto& edition : atlas.editions()) jobs.push_back(AtlasJob(source, atlas, edition));
    return;
  }
  for (const auto& [kind, folder] : kDocumentFolders) {
    // The stem of Room.scene.json is Room.scene, whose own extension is the kind.
    if (extension == ".json" && source.stem().extension() == kind) {
      jobs.push_back(CopyJob(source, Path(folder) / source.stem().replace_extension(".json")));
      return;
    }
  }
  const Path resource = ResourcePath(source.lexically_relative(content));
  if (resource.empty()) return;
  if (extension == ".svg") {
    jobs.push_back(PictureJob(source, resource));
  } else if (std::ranges::count(kCopiedExtensions, extension)) {
    jobs.push_back(CopyJob(source, resource));
  }
}

/// Atlas folders, and all files outside them.
std::set<Path> FindSources(const Path& content) {
  std::set<Path> sources;
  for (fs::recursive_directory_iterator entry(content), end; entry != end; ++entry) {
    const bool isAtlas = entry->path().extension() == ".atlas";
    // Keeps the walk out of the atlas folder, whose drawings would otherwise be found as separate
    // sources too.
    if (isAtlas) entry.disable_recursion_pending();
    if (isAtlas || entry->is_regular_file()) sources.insert(entry->path());
  }
  return sources;
}

std::vector<Job> PlanJobs(const Path& content, std::vector<std::string>& errors) {
  std::vector<Job> jobs;
  for (const Path& source : FindSources(content)) {
    try {
      AddJobs(jobs, content, source);
    } catch (const std::exception& error) {
      errors.push_back(error.what());
    }
  }

  // Sources in different folders can lead to the same resource path, such as a/Images/x.png and
  // b/Images/x.png. The first keeps the output and the later job gets an error, which also keeps
  // two workers from writing one file.
  std::map<std::string, Path> makers;
  for (Job& job : jobs) {
    for (const std::string& output : job.outputs) {
      const auto [maker, isFirst] = makers.emplace(output, job.source);
      if (isFirst) continue;
      job.error = fmt::format("{}: {} is already made from {}", job.source.string(), output,
                              maker->second.string());
    }
  }
  return jobs;
}

/// By content rather than by date: switching branches touches many files that have not changed.
std::string Fingerprint(const Job& job, const std::string& version) {
  std::string all = version;
  // Takes the file name without its folder, so moving the whole project does not make everything
  // stale. The zero byte marks where the name ends and the content begins.
  for (const Path& input : job.inputs) all += input.filename().string() + '\0' + ReadFile(input);
  return fmt::format("{:016x}", std::hash<std::string>()(all));
}

// The try block covers the whole function because it runs on a worker thread, where an escaping
// exception would end the program.
void RunIfStale(Job& job, const Path& out, const Json& ledger, const std::string& version) try {
  job.fingerprint = Fingerprint(job, version);
  std::vector<Path> files;
  for (const std::string& output : job.outputs) {
    files.push_back(out / output);
    // One stale or missing output is enough to run the job, which then writes all of its files.
    // The loop still goes to the end, as run needs the full list.
    job.ran |= ledger.value(output, "") != job.fingerprint || !fs::exists(files.back());
  }
  if (job.ran) job.run(files);
} catch (const std::exception& error) {
  job.error = error.what();
}

Json ReadLedger(const Path& file) {
  // Parsing with exceptions turned off gives a discarded value for a damaged ledger. Like a
  // missing one, it then counts as empty, and everything is baked anew.
  const Json ledger = fs::exists(file) ? Json::parse(ReadFile(file), nullptr, false) : Json();
  return ledger.is_object() ? ledger : Json::object();
}

}  // namespace

BakeReport Bake(const Path& content, const Path& out, const BakeOptions& options) {
  BakeReport report;
  std::vector<Job> jobs = PlanJobs(content, report.errors);
  const Json before = ReadLedger(out / kLedgerName);

  {
    std::atomic<size_t> next = 0;
    // Declared after the counter, so the threads are joined at the end of the block before the
    // counter goes, and the jobs can be read below without locks.
    std::vector<std::jthread> workers;
    for (int i = 0; i < options.threads; ++i) {
      workers.emplace_back([&] {
        // The atomic increment hands each index to one worker, so no two touch the same job.
        for (size_t index; (index = next++) < jobs.size();) {
          if (jobs[index].error.empty()) RunIfStale(jobs[index], out, before, options.version);
        }
      });
    }
  }

  Json after = Json::object();
  for (const Job& job : jobs) {
    const bool failed = !job.error.empty();
    // The atlases of one folder can fail with the same message, which is then reported once.
    if (failed && !std::ranges::count(report.errors, job.error)) report.errors.push_back(job.error);
    if (!failed && job.ran) ++report.baked;
    // The empty text cannot equal a fingerprint, so a failed job is tried again next time. Its
    // outputs are still listed, which protects files from an earlier bake from the removal below.
    for (const std::string& output : job.outputs) after[output] = failed ? "" : job.fingerprint;
  }
  for (const auto& [output, fingerprint] : before.items()) {
    // remove() gives true when there was a file to delete, so outputs already gone are not
    // counted.
    if (!after.contains(output)) report.removed += fs::remove(out / output);
  }
  // Written last: if a run is cut short the old ledger stands, and what was baked from changed
  // inputs is baked again.
  WriteFile(out / kLedgerName, after.dump(1));
  return report;
}

}  // namespace orlo::baker
