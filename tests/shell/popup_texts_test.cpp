/*
 * Opens the settings, the rating prompt, the gate, the exit question and the tutorial in each
 * supported language and measures their labels. ExpectReadable walks the labels below one pop-up
 * and checks each against its ground and the labels before it. Each pop-up is closed before the
 * next is opened, since the holder shows one at a time.
 */
#include "media/languages.h"
#include "popup_room.h"
#include "shell/popups/popup_exit.h"

namespace orlo {
namespace {

/// About 3 mm on a 7-inch tablet.
constexpr float kSmallestFontSize = 28;
/// The panel's rim.
constexpr float kRim = 30;

class PopUpTexts : public PopUpRoom, public testing::WithParamInterface<std::string_view> {
 protected:
  /// Each label is whole, large enough, on its button or the panel, and clear of the others.
  void ExpectReadable(const std::string& popUp) {
    const Rect panel = At(popUp + "/Panel").Get<Renderer>()->WorldBounds();
    std::vector<Rect> taken;
    for (const Label* label : At(popUp).GetAllBelow<Label>()) {
      SCOPED_TRACE(label->node().Path() + ": " + label->text);
      const TextLayout& layout = label->Layout();
      EXPECT_NE(label->text, "");
      EXPECT_EQ(layout.MissingGlyphs(), 0);
      EXPECT_GE(layout.FontSize(), kSmallestFontSize);

      const Renderer* ground = label->node().Parent()->Get<SpriteRenderer>();
      if (popUp == "Settings" && !ground) ground = At("Settings/Ribbon").Get<Renderer>();
      // A label on a sprite has that sprite for room, and a bare one in the settings has the
      // ribbon. Otherwise it is the panel less its rim on each side: 600 by 400 leaves 540 by 340.
      const Rect room =
          ground ? ground->WorldBounds() : Rect::Around(panel.Center(), panel.Size() - 2 * kRim);
      const Rect ink = layout.InkBounds().Transformed(label->node().WorldMatrix());
      EXPECT_TRUE(room.Contains(ink.Min()) && room.Contains(ink.Max()));
      for (const Rect& other : taken) EXPECT_FALSE(ink.Overlaps(other));
      taken.push_back(ink);
    }
    // A pop-up in which no label was found must not pass.
    EXPECT_FALSE(taken.empty());
  }
};

TEST_P(PopUpTexts, FitAtAReadableSize) {
  UseLanguage(GetParam());

  Open(&PopUp_MainContainer::Settings);
  ExpectReadable("Settings");
  // A tap flips a switch and its words, so the second look measures the other wording.
  for (const std::string row : {"Music", "Story", "Voice"}) Tap("Settings/" + row);
  Settle();
  ExpectReadable("Settings");
  Close();

  Open(&PopUp_MainContainer::Rate);
  ExpectReadable("RateApp");
  Tap("RateApp/Rate");
  Settle();
  // Three digits are as many as the entry takes, so it is measured at its fullest.
  for (int digit = 0; digit < 3; ++digit) Tap("ParentLock/Keys/8");
  ExpectReadable("ParentLock");
  Close();

  // Shown through its own script and not by Open, so the wait has to follow by hand.
  holder.script_PopUpExit->Show();
  Settle();
  ExpectReadable("Exit");
  Close();

  Open(&PopUp_MainContainer::Tutorial);
  Localization::Dictionary captions;
  // The English file only supplies the keys. The text measured comes from the language chosen at
  // the top.
  Localization::FillDictionary("Localization/en/tutorialLocalizable-en", captions);
  ASSERT_FALSE(captions.empty());
  for (const auto& [key, english] : captions) {
    At("Tutorial/Caption").Get<Label>()->text = Localization::getLocalizedString(key);
    ExpectReadable("Tutorial");
  }
}

INSTANTIATE_TEST_SUITE_P(, PopUpTexts, testing::ValuesIn(kLanguagesSupported),
                         [](const auto& each) { return std::string(each.param); });

}  // namespace
}  // namespace orlo
