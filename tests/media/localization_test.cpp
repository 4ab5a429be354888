/*
 * Tests the text files of the languages, the parser that reads them into a Dictionary and the
 * lookup on top. FillDictionary turns one file into key and text pairs; getLocalizedString
 * searches the files of the loaded language in order and then English. The shipped texts are held
 * against the English ones and against the glyphs that can be drawn.
 */
#include "media/localization.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "engine/render/text_layout.h"
#include "media/languages.h"
#include "support/stage.h"

namespace orlo {
namespace {

using Dictionary = Localization::Dictionary;

Dictionary TextsOf(std::string_view lang, std::string_view file) {
  Dictionary texts;
  // For "de" and "popupsLocalizable" the path is "Localization/de/popupsLocalizable-de"; the
  // ".txt" is added by the reader.
  Localization::FillDictionary(fmt::format("Localization/{0}/{1}-{0}", lang, file), texts);
  return texts;
}

TEST(Localization, EveryLanguageHasExactlyTheEnglishKeysAndEveryTextCanBeShown) {
  Stage stage;
  for (const std::string_view file : Localization::filesName) {
    const Dictionary english = TextsOf(kBaseLanguage, file);
    ASSERT_FALSE(english.empty()) << file;
    for (const std::string_view lang : kLanguagesSupported) {
      Dictionary texts = TextsOf(lang, file);
      // An equal count, together with a text for each English key below, leaves no room for extra
      // keys.
      EXPECT_EQ(texts.size(), english.size()) << file << '-' << lang;
      for (const auto& [key, text] : english) {
        TextStyle style;
        // Indexing adds a missing key with an empty text, which the next check then reports. That
        // is why this dictionary is not const and its size is compared first.
        style.text = texts[key];
        style.language = lang;
        EXPECT_NE(style.text, "") << lang << ": " << key;
        EXPECT_EQ(TextLayout(style).MissingGlyphs(), 0) << lang << ": " << key;
      }
    }
  }
}

TEST(Localization, ReadsTheFileFormat) {
  Stage stage;
  stage.AddResource("Texts.txt",
                    "\"plain\" = \"a = b\"; \"ignored\"\r\n"
                    "\"escapes\"=\"1\\n2\\t3\\x\\\" rest\"\r"
                    "\"address\" = \"http://x\";\n"
                    "\"bare\" \"text\"\n"
                    "\n// \"comment\" = \"x\";\nno quotes\n\"\" = \"no key\";\n\"unclosed\n"
                    "\"plain\" = \"again\";\n"
                    "\"last\" = \"end\" // with no line feed");
  Dictionary texts;
  Localization::FillDictionary("Texts", texts);
  // A text ends at the next quote even after a backslash, so the rest of "escapes" is dropped and
  // its unknown \x stays as written. The slashes of the address start a comment and leave that
  // text empty. The first "plain" wins over the later one, and lines with an empty or unclosed key
  // add nothing.
  EXPECT_EQ(texts, (Dictionary{{"plain", "a = b"},
                               {"escapes", "1\n2\t3\\x\\"},
                               {"address", ""},
                               {"bare", ""},
                               {"last", "end"}}));
}

TEST(Localization, LooksThroughTheFilesInOrderAndThenInEnglish) {
  Stage stage;
  stage.AddResource("Localization/nl/popupsLocalizable-nl.txt",
                    "\"Twice\" = \"first\"\n\"PopUpExit_No\" = \"\"");
  stage.AddResource("Localization/nl/storyLocalizable-nl.txt", "\"Twice\" = \"second\"");
  Device::SetLocale("nl_BE.UTF-8");  // A lookup loads the system's language if none is loaded.

  EXPECT_EQ(Localization::getLocalizedString("Twice"), "first");
  // An empty text counts as found, so English is not asked. Only a key absent from both Dutch
  // files falls back, and passing false turns even that off.
  EXPECT_EQ(Localization::getLocalizedString("PopUpExit_No"), "");
  EXPECT_EQ(Localization::getLocalizedString("PopUpExit_Yes"), "Yes");
  EXPECT_EQ(Localization::getLocalizedString("PopUpExit_Yes", false), "[NULL]");

  Localization::setLanguageCode("de");
  EXPECT_EQ(Localization::getLocalizedString("PopUpExit_Yes"), "Ja");
  // Changing the language drops the Dutch texts, and neither German nor English has this key.
  EXPECT_EQ(Localization::getLocalizedString("Twice"), "[NULL]");
}

}  // namespace
}  // namespace orlo
