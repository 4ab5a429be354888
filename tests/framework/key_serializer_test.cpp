/*
 * Checks a static key store that keeps its values in memory and writes them to a user file, with
 * base values underneath. A write without a scheduler host is saved at once; with one it waits a
 * short time, and a scene change or the end of the stage forces it out. The tests therefore choose
 * when to create GlobalScheduler, then read either the store, which shows memory, or the file
 * through StoredInt. Calling Load drops what is in memory and reads the saved state again.
 */
#include "framework/core/key_serializer.h"

#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/scene/scenes.h"
#include "framework/scheduling/global_scheduler.h"
#include "support/file_size_limit.h"
#include "support/stage.h"
#include "support/temporary_folder.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using Form = SerializationTypeEnum;

class KeyStore : public testing::Test {
 protected:
  // The list type has to be known to the serializer before a test stores such an object and reads
  // it back.
  KeyStore() { SerialTypes::Add<AOTList<int>>(); }

  std::filesystem::path UserFile() const { return data.path() / "keySer.sav"; }
  std::filesystem::path BaseFile() const { return data.path() / "baseKeySer.txt"; }
  bool Saved() const { return std::filesystem::exists(UserFile()); }
  /// The user file as the next run reads it.
  int StoredInt(const std::string& key) {
    // Parses the file by itself and never asks the store, so a value that is only in memory cannot
    // pass for a saved one. -1 means that no record could be read.
    const auto record = SerializerHelper::DeserializeFromString<std::shared_ptr<KeySaveStruct>>(
        SerializerHelper::ReadAllText(UserFile().generic_string()));
    return record ? record->IntKeys().GetValueByKey(key) : -1;
  }
  void LoadNextScene() {
    stage->AddResource("Scenes/Next.json", R"({"nodes": [{"name": "Camera", "Camera": {}}]})");
    Scenes::Load("Next");
    stage->Tick();
  }

  // Declared before the stage and so destroyed after it: the save made as the stage ends still
  // finds its folder.
  TemporaryFolder data;
  std::unique_ptr<Stage> stage = std::make_unique<Stage>(Stage::Options{.dataFolder = data.path()});
};

TEST_F(KeyStore, StartsEmptyAndLoadsOnce) {
  int loads = 0;
  // The listener is added before the first read, because that read is what loads. Five reads
  // follow and the count stays at 1.
  KeySerializer::OnLoad().Add(Event<>::Listener::Ownerless([&] { ++loads; }));
  EXPECT_EQ(KeySerializer::GetInt("a"), 0);
  EXPECT_FALSE(KeySerializer::GetBool("a"));
  EXPECT_EQ(KeySerializer::GetString("a"), "");
  EXPECT_FALSE(KeySerializer::ContainsIntKey("a"));
  EXPECT_EQ(KeySerializer::GetFloat("a"), 0);
  EXPECT_EQ(loads, 1);
}

TEST_F(KeyStore, AWriteIsSeenAtOnceAndSavedAfterAFifthOfASecond) {
  KeySerializer::SetInt("a", 1);  // no host: saved at once
  EXPECT_TRUE(Saved());
  // Removes the file of the immediate save, so that finding one later can only come from the
  // delayed save.
  std::filesystem::remove(UserFile());

  // From here on a host exists and writes are put off. After 0.1 s nothing is on disk; after 0.3 s
  // in all, the value is.
  GlobalScheduler::Instance();
  KeySerializer::SetInt("a", 2);
  KeySerializer::SetString("a", "x");
  EXPECT_EQ(KeySerializer::GetInt("a"), 2);
  EXPECT_EQ(KeySerializer::GetString("a"), "x");
  stage->Wait(0.1f);
  EXPECT_FALSE(Saved());
  stage->Wait(0.2f);
  EXPECT_EQ(StoredInt("a"), 2);

  EXPECT_TRUE(KeySerializer::RemoveIntKey("a"));
  EXPECT_FALSE(KeySerializer::RemoveIntKey("a"));
  stage->Wait(0.5f);
  EXPECT_EQ(StoredInt("a"), 2);  // a removal saves nothing
  // Each kind of value has its own keys: removing the int "a" leaves the string "a" in place.
  EXPECT_EQ(KeySerializer::GetString("a"), "x");
}

TEST_F(KeyStore, APendingSaveIsWrittenBeforeASceneChange) {
  GlobalScheduler::Instance();
  KeySerializer::SetInt("a", 1);
  // Only one tick goes by, far less than the delay of a fifth of a second, so the value can be on
  // disk only if the change itself wrote it.
  LoadNextScene();
  EXPECT_EQ(StoredInt("a"), 1);
  EXPECT_EQ(KeySerializer::GetInt("a"), 1);
}

TEST_F(KeyStore, APendingSaveIsWrittenBeforeExit) {
  GlobalScheduler::Instance();
  KeySerializer::SetInt("a", 7);
  // Ends the engine with the save still waiting; no tick passes that could have written it.
  stage.reset();
  EXPECT_EQ(StoredInt("a"), 7);
}

TEST_F(KeyStore, TheUserFileOverridesTheBaseAndKeepsItsOtherKeys) {
  KeySerializer::SetBaseInt("shared", 1);
  KeySerializer::SetBaseInt("base only", 2);
  KeySerializer::SetBaseString("K_APP_NAME_KEY", "Orlo");
  KeySerializer::SetInt("shared", 5);
  KeySerializer::SetInt("user only", 6);
  // Reads both sources anew and merges them: "shared" takes the user's 5, while asking for the
  // base value still gives 1.
  KeySerializer::Load();
  EXPECT_EQ(KeySerializer::GetInt("shared"), 5);
  EXPECT_EQ(KeySerializer::GetInt("base only"), 2);
  EXPECT_EQ(KeySerializer::GetBaseInt("shared"), 1);
  EXPECT_EQ(KeySerializer::GetBaseString("K_APP_NAME_KEY"), "Orlo");
  std::vector<std::string> keys;
  for (const auto& pair : KeySerializer::GetAllIntKeys()) keys.push_back(pair->Key());
  // The base keys come first in their own order, and keys known only to the user file follow.
  EXPECT_THAT(keys, ElementsAre("shared", "base only", "user only"));

  // A damaged user file reads as absent, and the base values come back.
  std::string text = SerializerHelper::ReadAllText(UserFile().generic_string());
  // One changed character in the middle is enough for the whole user file to be dropped, not just
  // one key: "shared" falls back to 1 and "user only" is gone.
  text[text.size() / 2] = '!';
  std::ofstream(UserFile()) << text;
  KeySerializer::Load();
  EXPECT_EQ(KeySerializer::GetInt("shared"), 1);
  EXPECT_FALSE(KeySerializer::ContainsIntKey("user only"));
}

TEST_F(KeyStore, CopiesAndObjectsStandApart) {
  KeySerializer::SetInt("a", 1);
  // The dictionary is handed out as a copy, so adding to it or removing from it must not reach the
  // store.
  auto copy = KeySerializer::GetAllIntKeys();
  copy.Add("b", 2);
  copy.RemoveByKey("a");
  EXPECT_EQ(KeySerializer::GetInt("a"), 1);
  EXPECT_FALSE(KeySerializer::ContainsIntKey("b"));

  KeySerializer::SetObject("list", std::make_shared<AOTList<int>>(std::initializer_list<int>{3}));
  KeySerializer::SetObject("number", 2.5f);
  KeySerializer::Load();
  const auto list = KeySerializer::GetObject<std::shared_ptr<AOTList<int>>>("list");
  ASSERT_NE(list, nullptr);
  EXPECT_THAT(list->ToArray(), ElementsAre(3));
  EXPECT_EQ(KeySerializer::GetObject<float>("number"), 2.5f);
  // Asking for another type than the stored one gives that type's empty value: "" for a string and
  // null for a pointer.
  EXPECT_EQ(KeySerializer::GetObject<std::string>("number"), "");
  EXPECT_EQ(KeySerializer::GetObject<std::shared_ptr<AOTList<int>>>("number"), nullptr);
  EXPECT_EQ(KeySerializer::GetAllObjectKeys<float>().Count(), 1);
}

TEST_F(KeyStore, AnObjectIsOnlyWhatItIsOrWhatItsContainerReadsAs) {
  using List = std::shared_ptr<AOTList<int>>;
  KeySerializer::SetObject("count", 3);
  // A container read without its class: one that makes a list, and one that makes nothing.
  const auto tree = [](std::string json) {
    return Value(std::shared_ptr<Structure>(std::make_shared<SerialTree>(std::move(json))));
  };
  // Goes straight to the live record instead of through SetObject, since the test needs a raw tree
  // in it.
  KeySerializer::SaveStruct().ObjectKeys().Add(
      "list", tree(SerializerHelper::SerializeJSONToString(
                  std::make_shared<AOTList<int>>(std::initializer_list<int>{5, 6}))));
  KeySerializer::SaveStruct().ObjectKeys().Add("odd", tree(R"(["not a number"])"));

  EXPECT_EQ(KeySerializer::GetObject<int>("count"), 3);
  // Numbers are not converted: an int 3 asked for as a float or as a 64-bit integer gives 0, as a
  // missing key would.
  EXPECT_EQ(KeySerializer::GetObject<float>("count"), 0);
  EXPECT_EQ(KeySerializer::GetObject<std::int64_t>("count"), 0);
  const List list = KeySerializer::GetObject<List>("list");
  ASSERT_NE(list, nullptr);
  EXPECT_THAT(list->ToArray(), ElementsAre(5, 6));
  // Starts at 1 to show that a failed cast also resets the target to 0.
  float number = 1;
  EXPECT_FALSE(KeySerializer::TryCastObject(
      KeySerializer::SaveStruct().ObjectKeys().GetValueByKey("list"), number));
  EXPECT_EQ(number, 0);

  const auto keys = [](const auto& dictionary) {
    std::vector<std::string> found;
    for (const auto& pair : dictionary) found.push_back(pair->Key());
    return found;
  };
  EXPECT_THAT(keys(KeySerializer::GetAllObjectKeys<int>()), ElementsAre("count"));
  EXPECT_THAT(keys(KeySerializer::GetAllObjectKeys<float>()), testing::IsEmpty());
  // "odd" is left out because its text cannot be read as a list of ints, and "count" because it is
  // an int.
  EXPECT_THAT(keys(KeySerializer::GetAllObjectKeys<List>()), ElementsAre("list"));
}

TEST_F(KeyStore, ARemovalTakesTheFirstPairOfTheKeyAsTheDictionaryDoes) {
  // Two pairs of one key, as an old file may hold them.
  KeySerializer::SaveStruct().IntKeys().Add("twice", 1);
  KeySerializer::SaveStruct().IntKeys().Add("twice", 2);
  KeySerializer::SaveStruct().ObjectKeys().Add("twice", Value(1));
  KeySerializer::SaveStruct().ObjectKeys().Add("twice", Value(2));
  EXPECT_TRUE(KeySerializer::RemoveIntKey("twice"));
  EXPECT_EQ(KeySerializer::GetInt("twice"), 2);
  EXPECT_TRUE(KeySerializer::RemoveObjectKey("twice"));
  EXPECT_EQ(KeySerializer::GetObject<int>("twice"), 2);
  EXPECT_TRUE(KeySerializer::RemoveIntKey("twice"));
  EXPECT_FALSE(KeySerializer::RemoveIntKey("twice"));
  EXPECT_FALSE(KeySerializer::ContainsIntKey("twice"));
}

TEST_F(KeyStore, EveryFormIsReadBack) {
  KeySerializer::SetInt("a", 4);
  KeySerializer::SetBool("b", true);
  KeySerializer::SetFloat("c", 0.25f);
  for (const Form form : {Form::JSON, Form::BSON, Form::XML, Form::BXML}) {
    ASSERT_TRUE(KeySerializer::Save(form));
    // Load is not told the form, so it has to recognise it from the file. The value 0.25 is exact
    // in binary, which allows the plain comparison below.
    KeySerializer::Load();
    EXPECT_EQ(KeySerializer::GetInt("a"), 4) << static_cast<int>(form);
    EXPECT_TRUE(KeySerializer::GetBool("b"));
    EXPECT_EQ(KeySerializer::GetFloat("c"), 0.25f);
  }
}

TEST_F(KeyStore, ASaveThatCannotWriteAnswersFalse) {
  // A folder at the file's path makes every write fail. The value set afterwards must still be
  // held in memory.
  std::filesystem::create_directory(UserFile());
  EXPECT_FALSE(KeySerializer::Save());
  KeySerializer::SetInt("a", 1);
  EXPECT_EQ(KeySerializer::GetInt("a"), 1);
}

TEST_F(KeyStore, ASaveThatFailsMidwayLeavesTheLastOneWhole) {
  KeySerializer::SetInt("a", 1);
  ASSERT_EQ(StoredInt("a"), 1);
  GlobalScheduler::Instance();  // the writes now wait to be saved
  KeySerializer::SetString("long", std::string(4096, 'x'));
  KeySerializer::SetInt("a", 2);
  {
    // Leaves room for 16 bytes more than the last save, while the new text holds a string of 4096
    // characters, so the write breaks off partway. The limit ends with this block, before the file
    // is read again.
    const FileSizeLimit limit(std::filesystem::file_size(UserFile()) + 16);
    EXPECT_FALSE(KeySerializer::Save());
  }
  EXPECT_EQ(StoredInt("a"), 1);
  // The user file is the only entry left: the failed save leaves no partial file beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(data.path()), {}), 1);
  KeySerializer::Load();
  EXPECT_EQ(KeySerializer::GetInt("a"), 1);
  EXPECT_FALSE(KeySerializer::ContainsStringKey("long"));
}

}  // namespace
}  // namespace orlo
