/*
 * Runs the settings against a fresh Stage, which records writes to the store and opened pages as
 * events to be read back. The language flows from the device locale, or from a stored choice,
 * through ConfigMain into the texts of Localization, and the voice flag depends on it. A restart
 * is played by two stages that share one data folder.
 */
#include "media/config_main.h"

#include <gmock/gmock.h>

#include "engine/platform/device.h"
#include "media/localization.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

TEST(ConfigMain, TheFirstLanguageFollowsTheSystemAndIsNotStored) {
  const struct {
    // Each row holds the locale set on the device, the code reported for the system and the
    // language chosen from it. "uk_UA" is reported as "uk" but chooses "ru", while "nl" and an
    // empty code both end at "en".
    const char *locale, *system, *chosen;
  } kCases[] = {{"de_AT.UTF-8", "de", "de"}, {"uk_UA", "uk", "ru"},      {"be", "be", "ru"},
                {"zh_TW", "zh", "zh"},       {"zh-Hans-CN", "zh", "zh"}, {"nl_NL@euro", "nl", "en"},
                {"nb_NO", "no", "en"},       {"C.UTF-8", "", "en"},      {"", "", "en"},
                {"tlh_QO", "en", "en"}};
  for (const auto& [locale, system, chosen] : kCases) {
    Stage stage;
    Device::SetLocale(locale);
    EXPECT_EQ(Localization::GetSystemLanguages(), system) << locale;
    EXPECT_EQ(ConfigMain::CurrentLanguage(), chosen) << locale;
    EXPECT_THAT(stage.Events("store"), IsEmpty());
  }
}

TEST(ConfigMain, ChoicesSurviveARestartAndVoicesNeedAVoicedLanguage) {
  const TemporaryFolder data;
  const auto flags = [] {
    return std::vector{ConfigMain::IsPlayMusic(), ConfigMain::IsPlayVoice(),
                       ConfigMain::IsPlaySfx(), ConfigMain::IsPlayStory()};
  };
  {
    Stage stage({.dataFolder = data.path()});
    EXPECT_THAT(flags(), ElementsAre(true, true, true, false));
    ConfigMain::SetIsPlaySfx(false);
    ConfigMain::SetIsPlayStory(true);
    // Music is on already, yet this call still writes its key, as the list of stored keys below
    // shows.
    ConfigMain::SetIsPlayMusic(true);
    ConfigMain::SetCurrentLanguage("de");
    EXPECT_THAT(stage.Texts("store", "key"),
                ElementsAre("isPlaySfx", "isPlayStory", "isPlayMusic", "currentLanguage"));
  }
  Stage stage({.dataFolder = data.path()});
  // No voice setting was stored: voices read as off because the language is now "de", and come
  // back with "ru" below.
  EXPECT_THAT(flags(), ElementsAre(true, false, false, true));
  EXPECT_EQ(Localization::getLocalizedString("PopUpExit_No"), "Nein");
  ConfigMain::SetCurrentLanguage("ru");
  EXPECT_TRUE(ConfigMain::IsPlayVoice());
}

TEST(ConfigMain, AStoredLanguageIsKeptButCannotLeadOutOfTheContent) {
  Stage stage;
  // Joined into a text's path, this code leads to the file beside the content folder.
  const std::string lang = "../../x";
  // The path "Localization/../../x/popupsLocalizable-../../x.txt" resolves to "../x/x.txt". The
  // two "keep" entries put something into the folders that it steps through, so that the lookup
  // could reach that file if the code were joined in as it is.
  stage.AddResource("Localization/keep", "");
  stage.AddResource("../x/popupsLocalizable-../keep", "");
  stage.AddResource("../x/x.txt", R"("PopUpExit_No" = "from outside")");
  ConfigMain::SetString("currentLanguage", lang);

  EXPECT_EQ(ConfigMain::CurrentLanguage(), lang);
  EXPECT_EQ(Localization::getLocalizedString("PopUpExit_No"), "No");
}

TEST(ConfigMain, RatingEndsThePromptsAndThenOpensTheStorePage) {
  Stage stage;
  ConfigMain::SetString("storeId", "my.orlo");
  // Drops the event of storing "storeId", so that exactly the two events of RateApp are counted.
  stage.TakeEvents();
  ConfigMain::RateApp();
  const auto events = stage.TakeEvents();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0]["key"], Value("RateNotShow"));
  EXPECT_EQ(events[1]["url"], Value("market://details?id=my.orlo"));
}

}  // namespace
}  // namespace orlo
