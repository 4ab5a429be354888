/*
 * Checks that SerializerHelper brings values back unchanged through its text forms, files and
 * settings, and refuses input that does not fit. The fixture registers the classes that a type
 * name in the text may choose; the tests then write, read back and compare. Failure shows in the
 * result rather than as an exception: a refused write gives an empty text or false, and a refused
 * read gives an empty, null or zero value.
 */
#include <filesystem>
#include <fstream>

#include <gmock/gmock.h>

#include "engine/engine.h"
#include "engine/platform/settings_store.h"
#include "framework/core/aot_dictionary.h"
#include "framework/core/serial_tree.h"
#include "framework/core/serializer_helper.h"
#include "support/stage.h"
#include "support/temporary_folder.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Form = SerializationTypeEnum;
using Ints = AOTList<int>;
using Parameters = AOTDictionaryKV<std::string, Value>;

/// A class of the game's own, written through a pointer to its base.
struct SerialBadge : FoldOutStruct {
  std::string title;
  std::vector<float> sizes;
  // Counts the calls of the hook below. It is not written out, so an object that was read starts
  // again from 0.
  int deserialized = 0;

  // Writes the base's members first, then its own. ReadMembers has to use the same keys, or a
  // member would not be found again.
  void WriteMembers(SerialWriter& out) const override {
    FoldOutStruct::WriteMembers(out);
    WriteMember(out, "Title", title);
    WriteMember(out, "Sizes", sizes);
  }
  // Stops at the first member that cannot be read and reports false, leaving the later ones as
  // they were.
  bool ReadMembers(const SerialReader& in) override {
    return FoldOutStruct::ReadMembers(in) && ReadMember(in, "Title", title) &&
           ReadMember(in, "Sizes", sizes);
  }
  void OnDeserializedMethod() override { ++deserialized; }
};

/// Registered, but not a `SerialBadge`.
struct SerialStranger : FoldOutStruct {};

class Serializer : public testing::Test {
 protected:
  Serializer() {
    // Only the classes named here can be chosen by a type name in the text. Component is made
    // known to the engine alone, which gives the tests a name that exists but must still be
    // refused.
    SerialTypes::Add<Ints, Parameters, SerialBadge, SerialStranger>();
    Types::Of<Component>();
  }
};

// Reads the file without the helper under test, so that its bytes can be compared before and after
// a failed write. A file that cannot be opened reads as empty.
std::string Read(const std::filesystem::path& file) {
  std::ifstream stream(file);
  return {std::istreambuf_iterator<char>(stream), {}};
}

TEST_F(Serializer, ListsAndDictionariesComeBackInEveryForm) {
  Ints list({4, 5, 6});
  // Not the default to rely on: the flag belongs to the base class, so it shows that base members
  // travel too.
  list.SetFoldOut(true);
  auto inner = std::make_shared<Ints>(std::initializer_list<int>{7, 8});
  Parameters parameters;
  parameters.Add("count", 3);
  // Holds the characters that XML has to escape, and a carriage return, which an XML parser would
  // otherwise normalise away.
  parameters.Add("name", std::string("Orlo <\"&'>\r\n"));
  parameters.Add("where", Vec2(1.5f, -2));
  parameters.Add("tint", Color{0.5f, 0.25f, 1, 1});
  parameters.Add("half", 0.5);
  // 2^40 does not fit in 32 bits, so a form that narrowed whole numbers would lose it.
  parameters.Add("big", std::int64_t{1} << 40);
  parameters.Add("none", Value());
  parameters.Add("yes", true);
  // Stored as a pointer to the base Structure, yet expected back below as a pointer to Ints.
  parameters.Add("list", std::shared_ptr<Structure>(inner));

  for (const Form form : {Form::JSON, Form::BSON, Form::XML, Form::BXML}) {
    SCOPED_TRACE(static_cast<int>(form));
    const std::string text = SerializerHelper::SerializeToString(list, form);
    ASSERT_FALSE(text.empty());
    const Ints back = SerializerHelper::DeserializeFromString<Ints>(text, form);
    EXPECT_THAT(back.ToArray(), ElementsAre(4, 5, 6));
    EXPECT_EQ(back.Count(), 3);
    // The buffer comes back with exactly as many places as there are elements, with no spare room.
    EXPECT_EQ(back.Buffer().size(), 3u);
    EXPECT_TRUE(back.FoldOut());

    const auto read = SerializerHelper::DeserializeFromString<Parameters>(
        SerializerHelper::SerializeToString(parameters, form), form);
    ASSERT_EQ(read.Count(), parameters.Count());
    for (int at = 0; at < read.Count(); ++at) {
      const auto& pair = read[at];
      EXPECT_EQ(pair->Key(), parameters[at]->Key());
      if (pair->Key() == "list") {
        const auto ints = pair->Value().As<std::shared_ptr<Ints>>();
        // Two checks: that the value holds a pointer of this type, and that the pointer is not
        // null.
        ASSERT_TRUE(ints && *ints);
        EXPECT_THAT((*ints)->ToArray(), ElementsAre(7, 8));
      } else {
        EXPECT_EQ(pair->Value(), parameters[at]->Value()) << pair->Key();
      }
    }
  }
}

TEST_F(Serializer, AMemberComesBackAsItsRunTimeClass) {
  auto badge = std::make_shared<SerialBadge>();
  badge->title = "Star";
  badge->sizes = {1, 2.5f};
  // The static type is the base, so the badge's own class can only come back through the type name
  // written with it.
  const std::shared_ptr<FoldOutStruct> declared = badge;
  for (const Form form : {Form::AutoDetect, Form::JSON, Form::XML}) {
    const auto back = std::dynamic_pointer_cast<SerialBadge>(
        SerializerHelper::DeserializeFromString<std::shared_ptr<FoldOutStruct>>(
            SerializerHelper::SerializeToString(declared, form), form));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->title, "Star");
    EXPECT_THAT(back->sizes, ElementsAre(1, 2.5f));
    // The hook runs exactly once for each object read.
    EXPECT_EQ(back->deserialized, 1);
  }
  const auto copy = SerializerHelper::CloneBySerialization(*badge);
  EXPECT_EQ(copy.title, "Star");
  EXPECT_THAT(SerializerHelper::SerializeJSONToString(*badge), HasSubstr("\n  \"$type\""));
}

TEST_F(Serializer, ATypeNameChoosesOnlyARegisteredClassThatFits) {
  const std::string badge =
      SerializerHelper::SerializeJSONToString(std::make_shared<SerialBadge>());
  // Swaps the class name in the badge's JSON for another and leaves the rest alone, so that the
  // name is the only reason for a refusal. The first occurrence is replaced, which has to be the
  // type name.
  const auto named = [&](std::string_view name) {
    std::string text = badge;
    const std::string own = SerialTypes::NameOf(SerialBadge());
    text.replace(text.find(own), own.size(), name);
    return text;
  };
  using Declared = std::shared_ptr<SerialBadge>;
  EXPECT_NE(SerializerHelper::DeserializeJSONFromString<Declared>(badge), nullptr);
  // Registered but not a SerialBadge; known to the engine but not to the serialiser; unknown.
  for (const std::string_view name : {"SerialStranger", "Component", "Nothing"}) {
    EXPECT_EQ(SerializerHelper::DeserializeJSONFromString<Declared>(named(name)), nullptr) << name;
  }
  // An any-typed value takes any registered class, and nothing else.
  EXPECT_FALSE(
      SerializerHelper::DeserializeJSONFromString<Value>(named("SerialStranger")).IsEmpty());
  EXPECT_TRUE(SerializerHelper::DeserializeJSONFromString<Value>(named("Component")).IsEmpty());
  // A list in the place of a dictionary does not fit either.
  const std::string ints = SerializerHelper::SerializeJSONToString(Ints({1}));
  // The text names a registered class, but not the one asked for, so the result is an empty
  // dictionary.
  EXPECT_EQ(SerializerHelper::DeserializeJSONFromString<Parameters>(ints).Count(), 0);
}

TEST_F(Serializer, DeepOrLongInputReadsAsNothing) {
  // Far more levels than a reader could take by unbounded recursion without risking its call
  // stack.
  const int deep = 100000;
  const std::string arrays = std::string(deep, '[') + std::string(deep, ']');
  std::string objects;
  for (int level = 0; level < deep; ++level) objects += "{\"a\":";
  objects += "1" + std::string(deep, '}');
  // One character over the longest text allowed.
  const std::string longText = "\"" + std::string(SerialLimits::kMaxTextLength + 1, 'x') + "\"";
  for (const std::string& text : {arrays, objects, longText}) {
    EXPECT_TRUE(SerializerHelper::DeserializeFromString<Value>(text).IsEmpty());
    // The same input wrapped in Base64 must not get round the limits.
    EXPECT_TRUE(SerializerHelper::DeserializeFromString<Value>(SerializerHelper::EncodeTo64(text))
                    .IsEmpty());
  }
  std::string xml = "<?xml version=\"1.0\"?><Serialized kind=\"array\">";
  for (int level = 0; level < 200; ++level) xml += "<item kind=\"array\">";
  // The text breaks off with 200 items still open, and must give an empty value rather than a
  // half-built one.
  EXPECT_TRUE(SerializerHelper::DeserializeXMLFromString<Value>(xml).IsEmpty());
  // Nested just within the limit is fine.
  const std::string shallow =
      std::string(SerialLimits::kMaxDepth, '[') + std::string(SerialLimits::kMaxDepth, ']');
  EXPECT_FALSE(SerializerHelper::DeserializeFromString<Value>(shallow).IsEmpty());
}

TEST_F(Serializer, TheFormIsFoundOrRefused) {
  const Ints list({1, 2});
  const std::string json = SerializerHelper::SerializeJSONToString(list);
  // A form that is named outright is not second-guessed: JSON read as BSON gives an empty list,
  // while the next line lets the form be detected.
  EXPECT_EQ(SerializerHelper::DeserializeFromString<Ints>(json, Form::BSON).Count(), 0);
  EXPECT_EQ(SerializerHelper::DeserializeFromString<Ints>(json).Count(), 2);
  const std::string bxml = SerializerHelper::SerializeBXMLToString(list);
  EXPECT_EQ(SerializerHelper::DeserializeFromString<Ints>(bxml).Count(), 2);
  // AutoDetect writes BSON whenever it can.
  EXPECT_EQ(SerializerHelper::SerializeToString(list),
            SerializerHelper::SerializeBSONToString(list));
  // A bare number cannot be the root of a BSON document, so it goes as JSON.
  EXPECT_EQ(SerializerHelper::SerializeToString(5), "5");
  EXPECT_EQ(SerializerHelper::DeserializeFromString<int>("5"), 5);
  EXPECT_EQ(SerializerHelper::DeserializeFromString<int>("0"), 0);
  EXPECT_EQ(SerializerHelper::DeserializeFromString<int>("nonsense"), 0);
  // A number too large for an int reads as 0 instead of overflowing. A caller cannot tell this
  // from a stored 0, as the lines above show.
  EXPECT_EQ(SerializerHelper::DeserializeFromString<int>("1e300"), 0);
  EXPECT_EQ(SerializerHelper::DeserializeFromString<Ints>("").Count(), 0);
  // A null pointer and an empty value have nothing to write, and the empty text is what the file
  // and settings functions refuse to store.
  EXPECT_EQ(SerializerHelper::SerializeToString(std::shared_ptr<SerialBadge>()), "");
  EXPECT_EQ(SerializerHelper::SerializeToString(Value()), "");
}

TEST_F(Serializer, UntypedContainersWaitForAReaderWhoKnowsTheClass) {
  // With no type name in the text, the object is kept as a SerialTree. Its Text() can be read
  // later by code that knows the class; here the elements come from Buffer alone, without a stored
  // count.
  const Value tree = SerializerHelper::DeserializeJSONFromString<Value>(R"({"Buffer": [3, 4]})");
  const auto held = tree.As<std::shared_ptr<SerialTree>>();
  ASSERT_TRUE(held && *held);
  EXPECT_THAT(SerializerHelper::DeserializeJSONFromString<Ints>((*held)->Text()).ToArray(),
              ElementsAre(3, 4));
}

TEST_F(Serializer, Base64AndEncodings) {
  EXPECT_EQ(SerializerHelper::EncodeTo64("Orlo"), "T3Jsbw==");
  EXPECT_EQ(SerializerHelper::DecodeFrom64("T3Jsbw=="), "Orlo");
  // Text that is not proper Base64 is returned unchanged: a length that is no multiple of four,
  // padding in the middle, foreign characters, and padding alone.
  for (const char* bad : {"T3Jsbw=", "T3J=bw==", "not base64!", "===="}) {
    EXPECT_EQ(SerializerHelper::DecodeFrom64(bad), bad);
  }
  const TextEncodingEnum ascii = TextEncodingEnum::ASCII;
  // ASCII has no é, so the whole character becomes one question mark, although it takes two bytes
  // in UTF-8.
  EXPECT_EQ(SerializerHelper::DecodeFrom64(SerializerHelper::EncodeTo64("é!", &ascii), &ascii),
            "?!");
  // A null encoding switches the conversion off: the text passes through as it is, whereas bytes,
  // two lines on, give an empty string.
  EXPECT_EQ(SerializerHelper::EncodeTo64("x", nullptr), "x");
  // 0xff cannot occur in UTF-8, so it is replaced by U+FFFD, whose three bytes are ef bf bd.
  EXPECT_EQ(SerializerHelper::GetStringFromBytes({0x4f, 0xff}), "O\xef\xbf\xbd");
  EXPECT_EQ(SerializerHelper::GetStringFromBytes({0x4f}, nullptr), "");
  EXPECT_THAT(SerializerHelper::GetBytesFromString("Hé"), ElementsAre(0x48, 0xc3, 0xa9));
}

TEST_F(Serializer, FilesAreReplacedWholeAndNeverByAFailure) {
  TemporaryFolder folder;
  const std::string file = (folder.path() / "save.d" / "save").generic_string();
  // A refused write must not leave an empty file behind.
  EXPECT_FALSE(SerializerHelper::Serialize(std::shared_ptr<SerialBadge>(), file));
  EXPECT_FALSE(std::filesystem::exists(file));

  ASSERT_TRUE(SerializerHelper::Serialize(Ints({1}), file));
  // The folder is the path up to the last "/", even where the name recurs in it.
  EXPECT_TRUE(std::filesystem::is_directory(folder.path() / "save.d"));
  // This folder would appear if "save" were cut out of the path wherever it occurs, instead of
  // only after the last slash.
  EXPECT_FALSE(std::filesystem::exists(folder.path() / ".d"));
  const std::string first = Read(file);
  EXPECT_FALSE(SerializerHelper::WriteAllText("", file));
  EXPECT_FALSE(SerializerHelper::Serialize(Value(), file));
  // Neither the empty text nor the empty value has touched the earlier save.
  EXPECT_EQ(Read(file), first);
  ASSERT_TRUE(SerializerHelper::Serialize(Ints({1, 2}), file, Form::JSON));
  // Read without naming the form, so the JSON has to be recognised from the contents.
  EXPECT_EQ(SerializerHelper::Deserialize<Ints>(file).Count(), 2);
  // A single entry shows that replacing the file leaves no temporary one beside it.
  EXPECT_THAT(std::vector(std::filesystem::directory_iterator(folder.path() / "save.d"), {}),
              testing::SizeIs(1));
  EXPECT_EQ(SerializerHelper::ReadAllText(file + ".missing"), "");
}

TEST_F(Serializer, APackagedResourceShadowsTheFile) {
  Stage stage;
  // The resource has another extension than the file, so the match is made on folder and name
  // without it. It wins both for the full path and for the folder and name given apart.
  stage.AddResource("Saves/keySer.txt", "packaged");
  const std::string file = SerializerHelper::Serialize(Ints({1}), "Saves", "keySer.sav")
                               ? (Engine::DataFolder() / "Saves" / "keySer.sav").generic_string()
                               : "";
  ASSERT_FALSE(file.empty());
  EXPECT_EQ(SerializerHelper::ReadAllText(file), "packaged");
  EXPECT_EQ(SerializerHelper::ReadAllText("Saves", "keySer.sav"), "packaged");
  EXPECT_TRUE(SerializerHelper::ReadAllText("Saves", "other.sav").empty());
}

TEST_F(Serializer, AFailedWriteLeavesTheStoredSettingAlone) {
  Stage stage;
  ASSERT_TRUE(SerializerHelper::SerializeToSettingsStore(Ints({3}), "list"));
  // A null pointer and, below, an empty text are refused before the key is written, so the list of
  // one element survives both.
  EXPECT_FALSE(SerializerHelper::SerializeToSettingsStore(std::shared_ptr<SerialBadge>(), "list"));
  EXPECT_FALSE(SerializerHelper::WriteAllTextToSettingsStore("", "list"));
  EXPECT_THAT(SerializerHelper::DeserializeFromSettingsStore<Ints>("list").ToArray(),
              ElementsAre(3));
  EXPECT_EQ(SerializerHelper::ReadAllTextFromSettingsStore("absent"), "");
}

}  // namespace
}  // namespace orlo
