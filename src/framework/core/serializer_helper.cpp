/*
 * Turns a JSON tree into text in one of four forms and back, and moves text to and from files and
 * the settings store. Writing lets the caller's callback fill a `Json` root, then hands that root
 * to the chosen form. Reading goes the other way: the text is parsed into a whole tree under the
 * shared limits, and only a complete tree reaches the callback. XML is another spelling of the
 * same tree, and the Base64 forms wrap the BSON or XML bytes. `WriteForm` and `ReadForm` turn
 * exceptions, the callback's included, into "" or false.
 */
#include "framework/core/serializer_helper.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/platform/replace_file.h"
#include "engine/platform/resources.h"
#include "engine/platform/settings_store.h"
#include "framework/core/vesk_utils.h"

namespace orlo {
namespace {

using Json = nlohmann::json;
using Limits = SerialLimits;

// ---- Base64 and text
// -----------------------------------------------------------------------------

constexpr std::string_view kAlphabet =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Packs three bytes into a 24-bit group and takes four 6-bit digits from its top; missing bytes
// count as zero. "M" (0x4d) gives the group 0x4d0000, so the digits 19 and 16, "TQ", and two "="
// because only `left + 1` digits carry data.
std::string ToBase64(std::string_view bytes) {
  std::string text;
  text.reserve((bytes.size() + 2) / 3 * 4);
  for (std::size_t at = 0; at < bytes.size(); at += 3) {
    const std::size_t left = std::min<std::size_t>(3, bytes.size() - at);
    std::uint32_t group = 0;
    for (std::size_t byte = 0; byte < 3; ++byte) {
      // The unsigned cast matters: a byte of 0x80 or more in a signed `char` would otherwise
      // extend its sign over the bytes already in the group.
      group = group << 8 | (byte < left ? static_cast<std::uint8_t>(bytes[at + byte]) : 0u);
    }
    for (std::size_t digit = 0; digit < 4; ++digit) {
      text += digit <= left ? kAlphabet[group >> (18 - 6 * digit) & 63] : '=';
    }
  }
  return text;
}

/// Strict: whole groups of four, padding only at the end. None for anything else.
std::optional<std::string> FromBase64(std::string_view text) {
  // Empty text passes this test and decodes to an empty string, which is a success and not a
  // failure.
  if (text.size() % 4 != 0) return std::nullopt;
  std::string bytes;
  bytes.reserve(text.size() / 4 * 3);
  for (std::size_t at = 0; at < text.size(); at += 4) {
    std::uint32_t group = 0;
    int padding = 0;
    for (std::size_t digit = 0; digit < 4; ++digit) {
      const char c = text[at + digit];
      std::uint32_t sextet = 0;
      if (c == '=') {
        // Padding may stand only in the third or fourth place of the last group, since one digit
        // holds 6 bits and cannot make a byte.
        if (at + 4 != text.size() || digit < 2) return std::nullopt;
        ++padding;
      } else {
        // A digit after padding, as in "TQ=A", is refused.
        if (padding > 0) return std::nullopt;
        const auto found = kAlphabet.find(c);
        if (found == kAlphabet.npos) return std::nullopt;
        sextet = static_cast<std::uint32_t>(found);
      }
      group = group << 6 | sextet;
    }
    // The group has 24 bits even when padded, because "=" shifts in zeros. Each padding sign then
    // drops one byte from the end, so "TQ==" gives one byte.
    bytes += static_cast<char>(group >> 16 & 0xff);
    if (padding < 2) bytes += static_cast<char>(group >> 8 & 0xff);
    if (padding < 1) bytes += static_cast<char>(group & 0xff);
  }
  return bytes;
}

/// Bytes as UTF-8 text; a sequence that is not UTF-8 becomes U+FFFD.
std::string FromUtf8(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  for (std::size_t at = 0; at < bytes.size();) {
    const auto lead = static_cast<std::uint8_t>(bytes[at]);
    // The high bits of the first byte tell the length: 0 for one byte, 110 for two, 1110 for
    // three, 11110 for four. A continuation byte, or anything else, gives 0 and is invalid.
    std::size_t length = lead < 0x80       ? 1
                         : lead >> 5 == 6  ? 2
                         : lead >> 4 == 14 ? 3
                         : lead >> 3 == 30 ? 4
                                           : 0;
    // The length is checked against the end first, so the loop below never reads past a sequence
    // that is cut off.
    bool valid = length > 0 && at + length <= bytes.size();
    // The shifted mask keeps the lead byte's own bits: 0x1f, 0x0f or 0x07 for lengths two to four.
    // C3 A9 gives 3, then 3 << 6 | 0x29 = 0xe9.
    std::uint32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t next = 1; valid && next < length; ++next) {
      const auto byte = static_cast<std::uint8_t>(bytes[at + next]);
      valid = byte >> 6 == 2;
      code = code << 6 | (byte & 0x3f);
    }
    // The least code for each length, indexed by it, refuses overlong spellings such as C0 80 for
    // zero. The test below also refuses surrogates and codes above 0x10ffff.
    constexpr std::uint32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    valid = valid && code >= kLeast[length] && code <= 0x10ffff && (code < 0xd800 || code > 0xdfff);
    if (valid) {
      text.append(bytes.substr(at, length));
      at += length;
    } else {
      // Only one byte is passed over, so a good character right after a broken lead is kept. E2 82
      // followed by "A" becomes two U+FFFD and then "A".
      text += "\xef\xbf\xbd";
      ++at;
    }
  }
  return text;
}

// For ASCII the text is mended first, so a character of several bytes and a stray bad byte both
// end as a single "?".
std::string Encode(std::string_view text, TextEncodingEnum encoding) {
  if (encoding == TextEncodingEnum::UTF8) return FromUtf8(text);
  std::string ascii;
  const std::string valid = FromUtf8(text);
  for (std::size_t at = 0; at < valid.size(); ++at) {
    const auto byte = static_cast<std::uint8_t>(valid[at]);
    if (byte < 0x80) {
      ascii += static_cast<char>(byte);
    } else if (byte >> 6 != 2) {
      ascii += '?';  // One for each character, at its first byte.
    }
  }
  return ascii;
}

std::string Decode(std::string_view bytes, TextEncodingEnum encoding) {
  if (encoding == TextEncodingEnum::UTF8) return FromUtf8(bytes);
  std::string text(bytes);
  for (char& c : text) {
    if (static_cast<std::uint8_t>(c) >= 0x80) c = '?';
  }
  return text;
}

// The view borrows the vector's memory, so it must not outlive the vector or any change to its
// size.
std::string_view AsChars(const std::vector<std::uint8_t>& data) {
  return {reinterpret_cast<const char*>(data.data()), data.size()};
}

// ---- Reading within the limits
// -------------------------------------------------------------------

/// Builds the tree as nlohmann's own reader does, and stops at the first thing beyond the limits.
class BoundedBuilder : public nlohmann::json_sax<Json> {
 public:
  // The tree is built straight into `root`, which must outlive the builder. The `false` keeps the
  // inner parser from throwing on errors.
  explicit BoundedBuilder(Json& root) : dom_(root, false) {}

  // Each handler counts before it builds, and a false answer ends the parse at once, so input
  // beyond the limits stops growing the tree.
  bool null() override { return Count() && dom_.null(); }
  bool boolean(bool value) override { return Count() && dom_.boolean(value); }
  bool number_integer(number_integer_t value) override {
    return Count() && dom_.number_integer(value);
  }
  bool number_unsigned(number_unsigned_t value) override {
    return Count() && dom_.number_unsigned(value);
  }
  bool number_float(number_float_t value, const string_t& text) override {
    return Count() && dom_.number_float(value, text);
  }
  // Text that is not UTF-8 is mended here, so that every form can write what was read.
  bool string(string_t& value) override {
    // The length is measured before mending, which can lengthen the text: each bad byte becomes
    // the three bytes of U+FFFD.
    if (!Count() || value.size() > Limits::kMaxTextLength) return false;
    value = FromUtf8(value);
    return dom_.string(value);
  }
  // A BSON binary value ends the read here; the tree holds only what the other handlers build.
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override {
    // The size is passed on as unknown, so the inner parser does not act on a count from the
    // input. `depth_` counts open containers, and the end handlers must lower it again, or
    // siblings would add up as if nested.
    return Count() && ++depth_ <= Limits::kMaxDepth && dom_.start_object(std::size_t(-1));
  }
  // A key is not an item of its own, as its value is counted. If two keys are equal after mending,
  // the later value replaces the earlier one.
  bool key(string_t& value) override {
    if (value.size() > Limits::kMaxTextLength) return false;
    value = FromUtf8(value);
    return dom_.key(value);
  }
  bool end_object() override {
    --depth_;
    return dom_.end_object();
  }
  bool start_array(std::size_t) override {
    return Count() && ++depth_ <= Limits::kMaxDepth && dom_.start_array(std::size_t(-1));
  }
  bool end_array() override {
    --depth_;
    return dom_.end_array();
  }
  // The failure is reported through the result of `sax_parse`, not by an exception.
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
    return false;
  }

 private:
  bool Count() { return ++items_ <= Limits::kMaxItems; }

  nlohmann::detail::json_sax_dom_parser<Json> dom_;
  int depth_ = 0;
  std::size_t items_ = 0;
};

// The size is checked before any parsing. Text left over after the first complete value also makes
// the parse fail.
std::optional<Json> ParseJson(std::string_view text) {
  if (text.size() > Limits::kMaxInput) return std::nullopt;
  Json root;
  BoundedBuilder builder(root);
  if (!Json::sax_parse(text, &builder) || root.is_discarded()) return std::nullopt;
  return root;
}

std::optional<Json> ParseBson(std::string_view bytes) {
  if (bytes.size() > Limits::kMaxInput) return std::nullopt;
  Json root;
  BoundedBuilder builder(root);
  if (!Json::sax_parse(bytes.begin(), bytes.end(), &builder, Json::input_format_t::bson) ||
      !root.is_object()) {
    return std::nullopt;
  }
  return root;
}

// ---- XML
// -----------------------------------------------------------------------------------------
//
// Every node is an element whose "kind" says what it holds: <Value kind="int">3</Value>. An
// object's members are its child elements, named for them, and its class is its "type".

constexpr const char* kRootName = "Serialized";

// Accepts a plain ASCII subset of XML's names. Names that start with "xml" in any case are
// reserved by the standard, so they are refused too; `| 0x20` lowers an ASCII letter, making
// "XmlData" match.
bool IsXmlName(std::string_view name) {
  if (name.empty() || name.size() > 256) return false;
  for (std::size_t at = 0; at < name.size(); ++at) {
    const char c = name[at];
    const bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
    const bool digit = (c >= '0' && c <= '9') || c == '-' || c == '.';
    if (!letter && !(at > 0 && digit)) return false;
  }
  return !(name.size() >= 3 && (name[0] | 0x20) == 'x' && (name[1] | 0x20) == 'm' &&
           (name[2] | 0x20) == 'l');
}

// XML 1.0 text cannot hold most control characters, and its readers may turn a carriage return
// into a newline. Such text, and text that is not UTF-8, goes through Base64 instead.
bool NeedsEncoding(std::string_view text) {
  for (const char c : text) {
    if (static_cast<std::uint8_t>(c) < 0x20 && c != '\t' && c != '\n') return true;
  }
  return FromUtf8(text) != text;
}

// Fills an element that the caller has already made and named, and recurses for members and items.
// The "kind" set here is what `XmlToJson` goes by, so a new kind needs a branch in both.
void JsonToXml(const Json& node, pugi::xml_node element) {
  const auto kind = [&](const char* name) { element.append_attribute("kind") = name; };
  switch (node.type()) {
    case Json::value_t::null:
      kind("null");
      break;
    case Json::value_t::boolean:
      kind("bool");
      element.text() = node.get<bool>() ? "true" : "false";
      break;
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      kind("int");
      element.text() = node.dump().c_str();
      break;
    case Json::value_t::number_float:
      kind("float");
      // fmt writes the shortest digits that read back as the same double, 0.1 as "0.1". The kind
      // keeps 2.0 a float on reading, however its digits look.
      element.text() = fmt::format("{}", node.get<double>()).c_str();
      break;
    case Json::value_t::string: {
      const auto& text = node.get_ref<const std::string&>();
      if (NeedsEncoding(text)) {
        kind("text64");
        element.text() = ToBase64(text).c_str();
      } else {
        kind("text");
        element.append_child(pugi::node_pcdata).set_value(text.c_str());
      }
      break;
    }
    case Json::value_t::object:
      kind("object");
      for (const auto& [name, member] : node.items()) {
        if (name == "$type" && member.is_string()) {
          element.append_attribute("type") = member.get<std::string>().c_str();
        } else if (IsXmlName(name)) {
          JsonToXml(member, element.append_child(name.c_str()));
        } else {
          // A name that cannot be a tag, such as "max hp" or "3d", travels in an attribute of a
          // "member" element, where the reader looks for it.
          pugi::xml_node child = element.append_child("member");
          child.append_attribute("name") = name.c_str();
          JsonToXml(member, child);
        }
      }
      break;
    case Json::value_t::array:
      kind("array");
      for (const Json& item : node) JsonToXml(item, element.append_child("item"));
      break;
    default:
      // Reached for binary or discarded nodes; `WriteForm` catches it and answers "".
      throw std::runtime_error("cannot be written as XML");
  }
}

// Depth is 1 at the root, and `items` is shared by the whole recursion, so the limits hold for the
// tree and not for each branch. On false, `node` may be half filled and the caller must drop it.
bool XmlToJson(pugi::xml_node element, Json& node, int depth, std::size_t& items) {
  if (++items > Limits::kMaxItems) return false;
  const std::string_view kind = element.attribute("kind").value();
  if ((kind == "object" || kind == "array") && depth > Limits::kMaxDepth) return false;
  const std::string_view text = element.text().get();
  // A rough bound for every kind, with room for Base64: ten bytes become 16 digits, and 10 * 4 / 3
  // + 4 = 17 lets them through. The text kinds check the exact limit below.
  if (text.size() > Limits::kMaxTextLength * 4 / 3 + 4) return false;
  if (kind == "null") {
    node = nullptr;
  } else if (kind == "bool") {
    if (text != "true" && text != "false") return false;
    node = text == "true";
  } else if (kind == "int") {
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be the number: "3x" stops early and is refused, and empty text is an
    // error. `from_chars` does not depend on the locale.
    if (error != std::errc() || end != text.data() + text.size()) return false;
    node = value;
  } else if (kind == "float") {
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return false;
    node = value;
  } else if (kind == "text") {
    if (text.size() > Limits::kMaxTextLength) return false;
    node = FromUtf8(text);
  } else if (kind == "text64") {
    const auto decoded = FromBase64(text);
    if (!decoded || decoded->size() > Limits::kMaxTextLength) return false;
    node = FromUtf8(*decoded);
  } else if (kind == "object") {
    node = Json::object();
    if (const pugi::xml_attribute type = element.attribute("type")) {
      node["$type"] = FromUtf8(type.value());
    }
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      // Whitespace between elements arrives as text nodes under the options `ParseXml` sets, so
      // whatever is not an element is skipped.
      if (child.type() != pugi::node_element) continue;
      std::string name = child.name();
      if (name == "member") name = child.attribute("name").value();
      // The class may come only from the "type" attribute, so a child called "$type" fails the
      // read before it can overwrite it. A repeated name replaces the earlier value, though both
      // count as items.
      if (name == "$type" || !XmlToJson(child, node[FromUtf8(name)], depth + 1, items)) {
        return false;
      }
    }
  } else if (kind == "array") {
    node = Json::array();
    for (pugi::xml_node child = element.first_child(); child; child = child.next_sibling()) {
      if (child.type() != pugi::node_element) continue;
      // The reference to the new item stays good during the call, because the recursion changes
      // that item and never this array. The child's tag name is not checked.
      if (!XmlToJson(child, node.emplace_back(), depth + 1, items)) return false;
    }
  } else {
    return false;
  }
  return true;
}

std::string WriteXml(const Json& root) {
  pugi::xml_document document;
  pugi::xml_node declaration = document.append_child(pugi::node_declaration);
  declaration.append_attribute("version") = "1.0";
  declaration.append_attribute("encoding") = "utf-8";
  JsonToXml(root, document.append_child(kRootName));
  std::ostringstream text;
  // Raw format adds no indentation or line breaks, which would come back as extra text nodes.
  document.save(text, "", pugi::format_raw, pugi::encoding_utf8);
  return text.str();
}

std::optional<Json> ParseXml(std::string_view text) {
  if (text.size() > Limits::kMaxInput) return std::nullopt;
  pugi::xml_document document;
  // `parse_ws_pcdata` keeps text made of whitespace alone; without it a string of one space would
  // come back empty. `parse_escapes` restores characters such as "<" that were escaped on writing.
  const unsigned options = pugi::parse_cdata | pugi::parse_escapes | pugi::parse_ws_pcdata;
  if (!document.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) {
    return std::nullopt;
  }
  const pugi::xml_node root = document.document_element();
  // A document without a root element has an empty name here, so it is refused as well.
  if (std::string_view(root.name()) != kRootName) return std::nullopt;
  Json node;
  std::size_t items = 0;
  if (!XmlToJson(root, node, 1, items)) return std::nullopt;
  return node;
}

}  // namespace

// ---- Forms
// ---------------------------------------------------------------------------------------

std::string SerializerHelper::WriteForm(Form form, const JsonSerializerSettings& settings,
                                        const WriteTree& write) {
  try {
    Json root;
    write(SerialWriter(&root, settings.typeNames));
    switch (form) {
      case Form::JSON:
        return root.dump(settings.indented ? 2 : -1);
      case Form::BSON: {
        // BSON allows only an object at the root. For a list or a number `to_bson` throws, the
        // answer is "", and `SerializeToString` with `AutoDetect` goes on to JSON.
        const std::vector<std::uint8_t> bytes = Json::to_bson(root);
        return ToBase64(AsChars(bytes));
      }
      case Form::XML:
        return WriteXml(root);
      case Form::BXML:
        return ToBase64(WriteXml(root));
      // `AutoDetect` is not a form in itself: the public templates try the four real forms in
      // turn, and here it ends in "".
      case Form::AutoDetect:
        break;
    }
  } catch (...) {
  }
  return "";
}

bool SerializerHelper::ReadForm(Form form, std::string_view text,
                                const JsonSerializerSettings& settings, const ReadTree& read) {
  try {
    std::optional<Json> root;
    switch (form) {
      case Form::JSON:
        root = ParseJson(text);
        break;
      case Form::BSON:
        // If the Base64 is refused, `root` stays empty and the last test answers false.
        if (const auto bytes = FromBase64(text)) root = ParseBson(*bytes);
        break;
      case Form::XML:
        root = ParseXml(text);
        break;
      case Form::BXML:
        if (const auto bytes = FromBase64(text)) root = ParseXml(*bytes);
        break;
      case Form::AutoDetect:
        break;
    }
    // The callback runs only on a complete tree. The reader gets a pointer to a local that ends
    // with this call, so nothing may hold on to it afterwards.
    return root && read(SerialReader(&*root, settings.typeNames));
  } catch (...) {
    return false;
  }
}

// ---- Files and the settings store
// ----------------------------------------------------------------

std::string SerializerHelper::CompletePath(const std::string& folder, const std::string& file,
                                           bool folderIsRelativePath, bool createFolders) {
  return VeskUtils::GetCompleteDataPath(folder, file, folderIsRelativePath, createFolders);
}

bool SerializerHelper::WriteAllText(std::string_view p_textToWrite,
                                    const std::string& p_fullPathWithFileName) {
  // A failed serialisation arrives as "", so refusing empty text keeps the failure from replacing
  // a good file with an empty one.
  if (p_textToWrite.empty() || p_fullPathWithFileName.empty()) return false;
  try {
    const auto slash = p_fullPathWithFileName.find_last_of('/');
    // With no slash, or only a leading one, there is no folder to make: "/a.txt" lies in the root.
    if (slash != std::string::npos && slash > 0) {
      std::filesystem::create_directories(p_fullPathWithFileName.substr(0, slash));
    }
    // `ReplaceFile` answers something that tests true on failure, hence the negation.
    return !ReplaceFile(p_fullPathWithFileName, p_textToWrite);
  } catch (...) {
    return false;
  }
}

bool SerializerHelper::WriteAllText(std::string_view p_textToWrite, const std::string& p_folder,
                                    const std::string& p_file, bool p_folderIsRelativePath) {
  return WriteAllText(p_textToWrite, CompletePath(p_folder, p_file, p_folderIsRelativePath, true));
}

// Looks for a packaged resource first and then for the file. An empty resource counts as absent,
// and the caller cannot tell a missing, oversized or empty file apart, since each gives "".
std::string SerializerHelper::ReadAllText(const std::string& p_fullPathWithFileName) {
  try {
    // The file's name without its extension, in its folder, relative to the data folder.
    const auto slash = p_fullPathWithFileName.find_last_of('/');
    const std::string folder =
        slash == std::string::npos ? "" : p_fullPathWithFileName.substr(0, slash);
    const std::string resource = VeskUtils::PathUncombine(
        VeskUtils::PathCombine(folder, VeskUtils::GetFileName(p_fullPathWithFileName, false)),
        VeskUtils::GetCurrentDataPath());
    if (!resource.empty()) {
      if (auto text = Resources::Read(resource, ".txt"); text && !text->empty()) return *text;
    }
    std::error_code error;
    // The overload with an error code reports a missing file without throwing, and the size is
    // checked before anything is loaded.
    const auto size = std::filesystem::file_size(p_fullPathWithFileName, error);
    if (error || size > Limits::kMaxInput) return "";
    return ReadFile(p_fullPathWithFileName).value_or("");
  } catch (...) {
    return "";
  }
}

std::string SerializerHelper::ReadAllText(const std::string& p_folder, const std::string& p_file,
                                          bool p_folderIsRelativePath) {
  // The last argument asks for no folders to be created, unlike the matching write overload.
  return ReadAllText(CompletePath(p_folder, p_file, p_folderIsRelativePath, false));
}

bool SerializerHelper::WriteAllTextToSettingsStore(std::string_view p_textToWrite,
                                                   const std::string& p_key) {
  if (p_textToWrite.empty()) return false;
  try {
    SettingsStore::SetString(p_key, std::string(p_textToWrite));
    // The value is set before the save, so false from `Save` does not mean that the key was left
    // as it was.
    return SettingsStore::Save();
  } catch (...) {
    return false;
  }
}

std::string SerializerHelper::ReadAllTextFromSettingsStore(const std::string& p_key) {
  try {
    // An absent key and a stored empty text both answer "".
    return SettingsStore::Has(p_key) ? SettingsStore::GetString(p_key) : "";
  } catch (...) {
    return "";
  }
}

// ---- Base64 and encodings
// ------------------------------------------------------------------------

std::string SerializerHelper::EncodeTo64(std::string_view p_toEncode) {
  const TextEncodingEnum utf8 = TextEncodingEnum::UTF8;
  return EncodeTo64(p_toEncode, &utf8);
}

std::string SerializerHelper::EncodeTo64(std::string_view p_toEncode,
                                         const TextEncodingEnum* p_encoding) {
  // A null encoding means no conversion at all: the text comes back as it is, not in Base64.
  if (!p_encoding) return std::string(p_toEncode);
  return ToBase64(Encode(p_toEncode, *p_encoding));
}

std::string SerializerHelper::DecodeFrom64(std::string_view p_encodedData) {
  const TextEncodingEnum utf8 = TextEncodingEnum::UTF8;
  return DecodeFrom64(p_encodedData, &utf8);
}

std::string SerializerHelper::DecodeFrom64(std::string_view p_encodedData,
                                           const TextEncodingEnum* p_encoding) {
  if (!p_encoding) return std::string(p_encodedData);
  const auto bytes = FromBase64(p_encodedData);
  // Text that is not Base64 is handed back unchanged. "abc" returns as "abc" because its length is
  // not a multiple of four, but "abcd" is valid Base64 and is decoded, so plain text can be taken
  // for encoded text.
  if (!bytes) return std::string(p_encodedData);
  return Decode(*bytes, *p_encoding);
}

// The encoding only decides whether there is an answer; the bytes go into Base64 as they are,
// whichever one is named.
std::string SerializerHelper::EncodeTo64(const std::vector<std::uint8_t>& p_data,
                                         const TextEncodingEnum* p_encoding) {
  return p_encoding ? ToBase64(AsChars(p_data)) : "";
}

// No Base64 is undone here: the bytes are taken as already decoded and only turned into text, just
// as `GetStringFromBytes` does.
std::string SerializerHelper::DecodeFrom64(const std::vector<std::uint8_t>& p_data,
                                           const TextEncodingEnum* p_encoding) {
  return p_encoding ? Decode(AsChars(p_data), *p_encoding) : "";
}

// The bytes are those of the mended text, so invalid UTF-8 in the input does not come back byte
// for byte.
std::vector<std::uint8_t> SerializerHelper::GetBytesFromString(std::string_view p_string,
                                                               TextEncodingEnum p_encoding) {
  const std::string bytes = Encode(p_string, p_encoding);
  return {bytes.begin(), bytes.end()};
}

std::vector<std::uint8_t> SerializerHelper::GetBytesFromString(std::string_view p_string) {
  return GetBytesFromString(p_string, TextEncodingEnum::UTF8);
}

std::string SerializerHelper::GetStringFromBytes(const std::vector<std::uint8_t>& p_data,
                                                 const TextEncodingEnum* p_encoding) {
  return p_encoding ? Decode(AsChars(p_data), *p_encoding) : "";
}

std::string SerializerHelper::GetStringFromBytes(const std::vector<std::uint8_t>& p_data) {
  return Decode(AsChars(p_data), TextEncodingEnum::UTF8);
}

}  // namespace orlo
