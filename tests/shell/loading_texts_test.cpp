/*
 * Runs once per language in kLanguagesSupported and checks that the texts of the loading screen
 * are found, drawn with no glyph missing, large enough and inside their space. A test opens the
 * screen once and then puts key after key into the same labels itself, so it need not reach each
 * story or fact by play. ExpectShown measures a text and returns its inked box, which the tests
 * compare with the card, the button and the other names.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/render/label.h"
#include "engine/render/renderer.h"
#include "engine/render/text_layout.h"
#include "media/languages.h"
#include "media/localization.h"
#include "shell_game.h"

namespace orlo {
namespace {

constexpr float kSmallestFontSize = 28;
/// The names on the map are read by a grown-up, beside the pictures.
constexpr float kSmallestNameSize = 20;
/// Half the width of a 4:3 view.
constexpr float kNarrowestHalfWidth = 512;
/// Between a button and the words that tell what it does, so that they do not read as one.
constexpr float kLeastGapToButton = 12;

/// Each story and fact of the loading screen, in each language.
class LoadingTexts : public ShellGame, public testing::WithParamInterface<std::string_view> {
 protected:
  void Open(GAME_LIST target, GAME_LIST previous) {
    // The doubled braces are escapes of fmt: for "en" the settings read {"currentLanguage": "en"}.
    OpenLoading(target, previous, fmt::format(R"({{"currentLanguage": "{}"}})", GetParam()));
    game->Tick();
  }

  /// The label shows `key` whole, large enough and shaped, within `room` and a 4:3 view.
  Rect ExpectShown(Label& label, const std::string& key, std::optional<Rect> room = {},
                   float smallest = kSmallestFontSize) {
    label.text = Localization::getLocalizedString(key);
    SCOPED_TRACE(key + ": " + label.text);
    EXPECT_NE(label.text, "[NULL]");
    const TextLayout& layout = label.Layout();
    EXPECT_EQ(layout.MissingGlyphs(), 0);
    EXPECT_GE(layout.FontSize(), smallest);
    // The layout measures in the label's own space. The matrix brings the box into the world,
    // where the card and the limits of the view are given.
    const Rect ink = layout.InkBounds().Transformed(label.node().WorldMatrix());
    EXPECT_GE(ink.x, -kNarrowestHalfWidth);
    EXPECT_LE(ink.Max().x, kNarrowestHalfWidth);
    // Half of 768, the height that goes with a width of 1024 at 4:3.
    EXPECT_LE(ink.Max().y, 384);
    if (room) {
      EXPECT_TRUE(room->Contains(ink.Min()) && room->Contains(ink.Max()));
    }
    return ink;
  }
  static Rect Card(Node& label) { return label.Find("Card")->Get<Renderer>()->WorldBounds(); }
};

TEST_P(LoadingTexts, EveryStoryFitsItsCard) {
  Open(GAME_LIST::NONE, GAME_LIST::NONE);
  Label& caption = game->Get<Label>("Story/Caption");
  Label& text = game->Get<Label>("Story/Text");
  std::vector<std::pair<std::string, std::string>> chapters{
      {"Story_Introduction_Caption", "Story_Introduction"},
      {"Story_Epilogue_Caption", "Story_Epilogue"}};
  // The numbers are padded to two digits, as in Story_Level_01 and Story_Level_10.
  for (int level = 1; level <= 10; ++level) {
    chapters.emplace_back(fmt::format("Story_Level_Caption_{:02}", level),
                          fmt::format("Story_Level_{:02}", level));
  }
  const Rect card = Card(text.node());
  for (const auto& [captionKey, textKey] : chapters) {
    const Rect title = ExpectShown(caption, captionKey);
    EXPECT_FALSE(title.Overlaps(card)) << captionKey;
    ExpectShown(text, textKey, card);
  }
  const Rect button = game->Get<Renderer>("Narration/Button").WorldBounds();
  for (const char* key : {"Loading_Narration_On", "Loading_Narration_Off"}) {
    const Rect help = ExpectShown(game->Get<Label>("Narration"), key);
    EXPECT_FALSE(help.Overlaps(card)) << key;
    // Measured from the button's right edge to the first ink: a button that ends at x = 100 needs
    // words from 112 on.
    EXPECT_GE(help.x - button.Max().x, kLeastGapToButton) << key;
  }
}

TEST_P(LoadingTexts, EveryFactFitsItsCardAndNoNameTouchesAnother) {
  Open(GAME_LIST::SelectGame, GAME_LIST::Level_01);
  Label& fact = game->Get<Label>("Story/Map/Fact");
  ExpectShown(game->Get<Label>("Story/Map/Caption"), "SpaceFacts_Caption");
  std::vector<Rect> names;
  // The node's name is part of both keys, so a renamed body needs its texts renamed too.
  for (Node* body : game->operator[]("Story/Map/Bodies").Children()) {
    ExpectShown(fact, "SpaceFacts_" + body->name, Card(fact.node()));
    const Rect name = ExpectShown(*body->GetBelow<Label>(), "SpaceFacts_" + body->name + "_Caption",
                                  {}, kSmallestNameSize);
    // Comparing with the earlier names alone still meets each pair once.
    for (const Rect& other : names) EXPECT_FALSE(name.Overlaps(other)) << body->name;
    names.push_back(name);
  }
  // Without this count, a map with no bodies would pass unchecked.
  EXPECT_EQ(names.size(), 10u);
}

// The language code becomes the end of the test's name, where googletest takes only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(, LoadingTexts, testing::ValuesIn(kLanguagesSupported),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace orlo
