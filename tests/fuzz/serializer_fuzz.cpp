// Feeds any bytes to the serialiser's readers and to the key store's files. Whatever reads must
// write again, and what that writes must read back to the same text.
//
//     ./serializer-fuzz -max_total_time=600 corpus/

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "framework/core/key_serializer.h"
#include "framework/module.h"

namespace orlo {
namespace {

using Form = SerializationTypeEnum;
using Parameters = AOTDictionaryKV<std::string, Value>;

void Require(bool condition) {
  if (!condition) std::abort();
}

/// Written again in one form, it reads back as the same text.
template <class T>
void RoundTrip(const T& read, Form form) {
  const std::string once = SerializerHelper::SerializeToString(read, form);
  if (once.empty()) return;
  const T back = SerializerHelper::DeserializeFromString<T>(once, form);
  Require(SerializerHelper::SerializeToString(back, form) == once);
}

template <class T>
void ReadEveryForm(std::string_view text) {
  for (const Form form : {Form::AutoDetect, Form::JSON, Form::BSON, Form::XML, Form::BXML}) {
    const T read = SerializerHelper::DeserializeFromString<T>(text, form);
    for (const Form again : {Form::BSON, Form::XML, Form::BXML}) RoundTrip(read, again);
    // JSON writes numbers that are not finite as null, so its second writing is the fixed point.
    const T plain = SerializerHelper::DeserializeJSONFromString<T>(
        SerializerHelper::SerializeJSONToString(read));
    RoundTrip(plain, Form::JSON);
  }
}

void WriteFile(const char* name, std::string_view bytes) {
  std::ofstream(name, std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
}

void KeyStoreFiles(std::string_view bytes) {
  const std::size_t half = bytes.empty() ? 0 : static_cast<std::uint8_t>(bytes[0]) % bytes.size();
  WriteFile("keySer.sav", bytes.substr(0, half));
  WriteFile("baseKeySer.txt", bytes.substr(half));
  KeySerializer::Load();
  const int count = KeySerializer::SaveStruct().IntKeys().Count() +
                    KeySerializer::BaseSaveStruct().StringKeys().Count();
  Require(count >= 0);
  for (const auto& pair : KeySerializer::GetAllIntKeys()) KeySerializer::GetInt(pair->Key());
  KeySerializer::GetAllObjectKeys<std::shared_ptr<AOTList<int>>>();
  KeySerializer::GetAllObjectKeys<float>();
  if (KeySerializer::Save()) {
    const std::string saved = SerializerHelper::ReadAllText("keySer.sav");
    KeySerializer::Load();
    Require(KeySerializer::Save() && SerializerHelper::ReadAllText("keySer.sav") == saved);
  }
}

/// Well-formed inputs of every mode and form, for a corpus to start from.
void WriteSeeds(const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  auto record = std::make_shared<KeySaveStruct>();
  record->FloatKeys().Add("volume", 0.5f);
  record->IntKeys().Add("stars", 3);
  record->BoolKeys().Add("mute", true);
  record->StringKeys().Add("UID_TARGET_DEVICE_KEYNAME", "a1b2");
  record->ObjectKeys().Add(
      "list",
      std::shared_ptr<Structure>(std::make_shared<AOTList<int>>(std::initializer_list<int>{1, 2})));
  record->ObjectKeys().Add("where", Vec2(1, 2));
  record->ObjectKeys().Add("name", std::string("Orlo"));
  Parameters parameters;
  parameters.Add("count", 2);
  parameters.Add("tint", Color{1, 0, 0, 1});
  const AOTList<std::string> texts({"a", "b"});
  int count = 0;
  const auto seed = [&](char mode, const std::string& text) {
    std::ofstream(folder / ("seed-" + std::to_string(count++)), std::ios::binary) << mode << text;
  };
  for (const Form form : {Form::JSON, Form::BSON, Form::XML, Form::BXML}) {
    seed(0, SerializerHelper::SerializeToString(record, form));
    seed(1, SerializerHelper::SerializeToString(record->ObjectKeys()[0]->Value(), form));
    seed(2, SerializerHelper::SerializeToString(parameters, form));
    seed(3, SerializerHelper::SerializeToString(texts, form));
    seed(4, std::string(1, '\0') + SerializerHelper::SerializeToString(record, form));
  }
  seed(5, SerializerHelper::EncodeTo64("Orlo"));
}

}  // namespace
}  // namespace orlo

/// Works in a folder of its own, on a memory file system where there is one. With ORLO_FUZZ_SEEDS
/// set to a folder, it first writes a starting corpus there.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  orlo::RegisterFramework();
  if (const char* seeds = std::getenv("ORLO_FUZZ_SEEDS")) orlo::WriteSeeds(seeds);
  const std::filesystem::path memory = "/dev/shm";
  const auto folder =
      (std::filesystem::is_directory(memory) ? memory : std::filesystem::temp_directory_path()) /
      ("orlo-serializer-fuzz-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::filesystem::current_path(folder);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace orlo;
  if (size == 0) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  switch (data[0] % 6) {
    case 0:
      ReadEveryForm<std::shared_ptr<KeySaveStruct>>(text);
      break;
    case 1:
      ReadEveryForm<Value>(text);
      break;
    case 2:
      ReadEveryForm<Parameters>(text);
      break;
    case 3:
      ReadEveryForm<AOTList<std::string>>(text);
      ReadEveryForm<AOTList<float>>(text);
      break;
    case 4:
      KeyStoreFiles(text);
      break;
    default: {
      // Text that is not UTF-8 is mended on the way in, so the mended text is what comes back.
      const std::string decoded = SerializerHelper::GetStringFromBytes(
          SerializerHelper::GetBytesFromString(SerializerHelper::DecodeFrom64(text)));
      Require(SerializerHelper::DecodeFrom64(SerializerHelper::EncodeTo64(decoded)) == decoded);
      const TextEncodingEnum ascii = TextEncodingEnum::ASCII;
      SerializerHelper::GetStringFromBytes({data, data + size}, &ascii);
      break;
    }
  }
  return 0;
}
