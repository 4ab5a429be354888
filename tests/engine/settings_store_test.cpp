/*
 * Checks that settings survive restarts, damaged files, failed writes and a killed process, and
 * that a file is replaced wholly or not at all. Values that are set live in memory and reach the
 * data folder with Save; a new Stage on that folder, or Open, reads them back. The store is static
 * and shared by the whole process, so each test points it at a temporary folder of its own.
 */
#include "engine/platform/settings_store.h"

#include <algorithm>
#include <csignal>
#include <thread>

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/replace_file.h"
#include "engine/platform/resources.h"
#include "support/file_size_limit.h"
#include "support/stage.h"

namespace orlo {
namespace {

TEST(SettingsStore, SavedValuesOutliveTheRunAndKeepTheirKinds) {
  const TemporaryFolder folder;
  const Stage::Options options{.dataFolder = folder.path() / "not/there/yet"};
  {
    Stage stage(options);
    SettingsStore::SetInt("stars", -3);
    SettingsStore::SetFloat("volume", 0.1f);
    SettingsStore::SetString("name", "Орло \"1\"\n");
    EXPECT_TRUE(SettingsStore::Save());
    SettingsStore::SetInt("unsaved", 1);
    // Each set is reported with its key, in the order of the calls, whether or not it was saved.
    EXPECT_THAT(stage.Texts("store", "key"),
                testing::ElementsAre("stars", "volume", "name", "unsaved"));
  }
  Stage stage(options);
  EXPECT_EQ(SettingsStore::GetInt("stars"), -3);
  EXPECT_EQ(SettingsStore::GetFloat("volume"), 0.1f);
  EXPECT_EQ(SettingsStore::GetString("name"), "Орло \"1\"\n");
  EXPECT_FALSE(SettingsStore::Has("unsaved"));
  // A value of another kind is not converted; the caller's fallback comes back instead.
  EXPECT_EQ(SettingsStore::GetInt("name", 7), 7);
  EXPECT_EQ(SettingsStore::GetString("stars", "none"), "none");
}

TEST(SettingsStore, ADamagedFileIsSetAsideAndTheLatestSaveStillHolds) {
  const TemporaryFolder folder;
  int saves = 0;
  for (const char* damage : {"", "{\"stars\": 4", "[1]", "{\"stars\": {}}", "\xff\xfe"}) {
    SettingsStore::Open(folder.path());
    SettingsStore::SetInt("stars", ++saves);
    SettingsStore::Save();
    // Overwrites the file just saved, so the value read below has to come from a copy kept
    // elsewhere.
    folder.Write("settings.json", damage);

    // The second launch shows that the first left a readable store behind. It must not set
    // anything aside again, or the numbers would run ahead: round 2 expects damaged-2.
    for (int launch = 0; launch < 2; ++launch) {
      Stage stage({.dataFolder = folder.path()});
      EXPECT_EQ(SettingsStore::GetInt("stars"), saves);
      EXPECT_THAT(stage.Faults(), testing::IsEmpty());
    }
    EXPECT_EQ(ReadFile(folder.path() / ("settings.json.damaged-" + std::to_string(saves))), damage);
  }
}

TEST(SettingsStore, WithAnUnwritableFolderValuesLastForTheRun) {
  const TemporaryFolder folder;
  // A plain file stands where a folder is needed, so the data folder cannot be created.
  folder.Write("file", "");
  Stage stage({.dataFolder = folder.path() / "file/data"});
  SettingsStore::SetInt("stars", 1);
  EXPECT_FALSE(SettingsStore::Save());
  EXPECT_EQ(SettingsStore::GetInt("stars"), 1);
  EXPECT_THAT(stage.Faults(), testing::IsEmpty());
}

std::vector<std::string> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory iterator gives its entries in no fixed order.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(ReplaceFile, AWriteThatFailsMidwayLeavesTheOldFileAndNoDraft) {
  const TemporaryFolder folder;
  const std::filesystem::path file = folder.path() / "progress";
  ASSERT_FALSE(ReplaceFile(file, "old"));
  {
    const FileSizeLimit limit(16);
    EXPECT_TRUE(ReplaceFile(file, std::string(4096, 'n')));
  }
  EXPECT_EQ(ReadFile(file), "old");
  EXPECT_THAT(FilesIn(folder.path()), testing::ElementsAre("progress"));

  // A rename that fails: a folder stands where the file goes.
  std::filesystem::create_directories(folder.path() / "taken" / "inside");
  EXPECT_TRUE(ReplaceFile(folder.path() / "taken", "new"));
  EXPECT_THAT(FilesIn(folder.path()), testing::ElementsAre("progress", "taken"));
}

TEST(SettingsStore, ASaveThatFailsMidwayKeepsTheLastOneWhole) {
  const TemporaryFolder folder;
  Stage stage({.dataFolder = folder.path()});
  SettingsStore::SetInt("stars", 2);
  ASSERT_TRUE(SettingsStore::Save());
  const std::vector<std::string> files = FilesIn(folder.path());
  SettingsStore::SetInt("stars", 3);
  SettingsStore::SetString("long", std::string(4096, 'x'));
  {
    const FileSizeLimit limit(64);
    EXPECT_FALSE(SettingsStore::Save());
  }
  EXPECT_EQ(FilesIn(folder.path()), files);
  // Reads the disk again, which drops the unsaved 3 from memory.
  SettingsStore::Open(folder.path());
  EXPECT_EQ(SettingsStore::GetInt("stars"), 2);
  EXPECT_FALSE(SettingsStore::Has("long"));
}

[[noreturn]] void SaveForever(int receipts) {
  for (int count = SettingsStore::GetInt("count") + 1;; ++count) {
    SettingsStore::SetInt("count", count);
    // The receipt is sent only after Save succeeds, so a count the parent reads was saved. A pipe
    // write this small is atomic, so a kill cannot leave half a number.
    if (!SettingsStore::Save() || write(receipts, &count, sizeof count) < 0) _exit(1);
  }
}

TEST(SettingsStore, AKillAtAnyMomentLosesNoFinishedSave) {
  const TemporaryFolder folder;
  Stage stage({.dataFolder = folder.path()});
  for (int round = 0; round < 20; ++round) {
    int receipts[2];
    ASSERT_EQ(pipe(receipts), 0);
    const pid_t saver = fork();
    ASSERT_GE(saver, 0);
    if (saver == 0) SaveForever(receipts[1]);
    // With this end left open in the parent, reading would never reach the end of the pipe, and
    // the loop below would hang.
    close(receipts[1]);

    int finished = 0;
    const auto readReceipt = [&] { return read(receipts[0], &finished, sizeof finished) > 0; };
    EXPECT_TRUE(readReceipt());
    // Moves the kill to a later moment each round, from 0 to 2603 microseconds.
    std::this_thread::sleep_for(std::chrono::microseconds(137 * round));
    kill(saver, SIGKILL);
    waitpid(saver, nullptr, 0);
    while (readReceipt()) continue;
    close(receipts[0]);

    SettingsStore::Open(folder.path());
    // The file may be ahead of the last receipt: a kill between Save and write leaves, say, 42
    // saved and 41 received.
    EXPECT_GE(SettingsStore::GetInt("count"), finished);
    EXPECT_FALSE(exists(folder.path() / "settings.json.damaged-1"));
  }
}

}  // namespace
}  // namespace orlo
