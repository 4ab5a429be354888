/*
 * Checks how the catalogues turn identifiers into clip names and volumes, and how they choose
 * among variants. Names are drawn at random, so the tests draw many times and compare the set of
 * names that came up.
 */
#include "media/audio_catalogues.h"

#include <set>

#include <gmock/gmock.h>

#include "media/config_main.h"
#include "support/stage.h"

namespace orlo {
namespace {

using testing::ElementsAre;

// With three equally likely variants, 200 draws practically never miss one, so the set can be
// compared exactly.
template <class Id>
std::set<std::string> AllNames(std::string (*draw)(Id), Id id) {
  std::set<std::string> names;
  for (int i = 0; i < 200; ++i) names.insert(draw(id));
  return names;
}

TEST(AudioCatalogues, ResolveNamesVariantsAndVolumes) {
  Stage stage;
  EXPECT_THAT(AllNames(SoundDefines::GetSoundStrByType, SOUND_TYPE::Level_10_BugSquash),
              ElementsAre("Level_10/Level_10_Bug_Squash_1", "Level_10/Level_10_Bug_Squash_2",
                          "Level_10/Level_10_Bug_Squash_3"));
  EXPECT_THAT(AllNames(VoiceDefines::GetVoiceStrByType, VOICE_TYPE::LEVEL_05_REPAIR),
              ElementsAre("Level_05_Repair_1-en", "Level_05_Repair_2-en"));
  EXPECT_EQ(SoundDefines::GetVolume(SOUND_TYPE::Level_05_Mechanism_Put), 0.025f);

  EXPECT_EQ(VoiceDefines::GetVoiceStrByType(VOICE_TYPE::LEVEL_06_AQUARIUS), "");
  EXPECT_EQ(MusicDefine::GetMusicStrByType(MUSIC_TYPE::ALL), "");
  // An identifier without a clip gives an empty name, and its volume falls back to 1.
  EXPECT_EQ(SoundDefines::GetSoundStrByType(SOUND_TYPE{8001}), "");
  EXPECT_EQ(SoundDefines::GetVolume(SOUND_TYPE{8001}), 1);
  EXPECT_EQ(EnumFromName<SOUND_TYPE>("ToysRoom_Toy_Duck"), SOUND_TYPE{20100});
}

TEST(AudioCatalogues, PraiseUsesEveryVariantOfItsLanguageAndNeverOneTwiceInARow) {
  const struct {
    const char* lang;
    VOICE_TYPE type;
    std::size_t count;
    const char* last;
  } kCases[] = {{"en", VOICE_TYPE::TRUE, 6, "True_06-en"},
                {"en", VOICE_TYPE::WELL_DONE, 1, "WellDone_01-en"},
                {"ru", VOICE_TYPE::WELL_DONE, 6, "WellDone_06-ru"},
                {"ru", VOICE_TYPE::FALSE, 9, "False_09-ru"},
                {"de", VOICE_TYPE::FALSE, 1, "False_01-de"}};
  Stage stage;
  for (const auto& [lang, type, count, last] : kCases) {
    // The language must be set before drawing, since the names and the number of variants depend
    // on it.
    ConfigMain::SetCurrentLanguage(lang);
    const std::set names = AllNames(VoiceDefines::GetVoiceStrByType, type);
    EXPECT_EQ(names.size(), count);
    // The set is sorted, so its last name carries the highest number.
    EXPECT_EQ(*names.rbegin(), last);
    // A single variant has to repeat, so only kinds with more than one are compared draw by draw.
    for (int i = 0; count > 1 && i < 50; ++i) {
      EXPECT_NE(VoiceDefines::GetVoiceStrByType(type), VoiceDefines::GetVoiceStrByType(type));
    }
  }
}

}  // namespace
}  // namespace orlo
