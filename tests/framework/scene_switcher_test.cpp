/*
 * Takes the scene switcher through faded, immediate, refused and failing changes between two
 * fixture rooms, and checks the screen, the active scene and the order of the announcements. The
 * fixture opens the first room and writes what the switcher and the veil announce into `heard`. A
 * faded change covers the screen, loads, then uncovers, so the tests wait by fractions of the fade
 * to look into each stage. Further tests use the veil without the switcher, the list of scenes,
 * and the parameters that travel from one scene to the next.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "engine/base/clock.h"
#include "engine/render/camera.h"
#include "engine/scene/describe.h"
#include "engine/scene/scenes.h"
#include "framework/core/camera_fade.h"
#include "framework/core/key_serializer.h"
#include "framework/core/scene_manager.h"
#include "framework/module.h"
#include "framework/scheduling/global_scheduler.h"
#include "support/stage.h"

namespace orlo {

/// A scene parameter as scene content sets it.
class ParameterHolder : public Component {
 public:
  // Makes the field known under a name, so that scene text can fill the parameter in.
  static void Describe(TypeBuilder<ParameterHolder>& type) {
    type.Field("parameter", &ParameterHolder::parameter);
  }
  Vesk::Core::SceneStringParameter parameter;
};

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Vesk::Core::GenericSceneParameter;
using Vesk::Core::SceneManager;
using Vesk::Core::SceneParameters;
using Vesk::Core::SceneStringParameter;
using Vesk::Core::WhenAddParameterEnum;

// Seconds for one direction. A faded change covers and then uncovers, so a whole one takes twice
// this.
constexpr float kFade = 0.6f;

/// Two rooms from the fixtures, and a record of what the switcher announces.
class SceneSwitcher : public testing::Test {
 protected:
  SceneSwitcher() {
    RegisterFramework();
    // The order of the list gives the indexes: 0 is the departure, 1 the arrival.
    stage.AddResource("LevelInformation.txt", R"(["Framework_Departure", "Framework_Arrival"])");
    EXPECT_TRUE(stage.Open("Framework_Departure"));
    // Builds a listener that writes its label and both scene names, as in "fade
    // Framework_Departure > Framework_Arrival". The listeners are added after the first room is
    // open, so `heard` starts out empty.
    const auto note = [this](const char* what) {
      return Callback<void(std::string, std::string)>::Ownerless(
          [this, what](const std::string& from, const std::string& to) {
            heard.push_back(fmt::format("{} {} > {}", what, from, to));
          });
    };
    SceneManager::OnFadeBegin->Add(note("fade"));
    SceneManager::OnFadeEnd->Add(note("fade end"));
    SceneManager::OnBeforeCallLevelLoad->Add(note("before"));
    SceneManager::OnAfterCallLevelLoad->Add(note("after"));
    SceneManager::OnLevelLoaded->Add(note("loaded"));
    SceneManager::OnParameterAdded->Add(Callback<void(std::string, Value)>::Ownerless(
        [this](const std::string& name, Value) { heard.push_back("parameter " + name); }));
    // The veil announces its end only when it ends covering the screen; one that ends uncovered
    // goes without this entry.
    CameraFade::OnFinishFade->Add(Callback<>::Ownerless([this] { heard.push_back("veil done"); }));
  }

  /// The red of the middle of the screen: 1 in the white room, 0 under black.
  float Red() { return Stage::ColorAt(stage.Shot(), {0, 0}).r; }

  Stage stage{{.size = {64, 48}}};
  std::vector<std::string> heard;
};

TEST_F(SceneSwitcher, AFadedChangeCoversLoadsUncoversAndHandsTheParametersOn) {
  EXPECT_EQ(SceneManager::CurrentLevelName(), "Framework_Departure");
  // These parameters are gathered for the next scene. They are announced on arrival, not here,
  // which is why `heard` below has them after the load.
  SceneManager::AddParameter("Planet", "Saturn", true, true);
  SceneManager::AddParameter("Moons", 83, true, true);
  SceneManager::AddParameter("Planet", "Mars", true, false);  // refused: the name is taken
  SceneManager::ParametersToPassToNextScene().SetMessage("hello");

  ASSERT_TRUE(SceneManager::LoadLevelFading("Framework_Arrival", kFade));
  EXPECT_TRUE(SceneManager::IsLoading());
  EXPECT_TRUE(CameraFade::InstanceExists());
  // The switcher names the target as current from the moment it accepts the change, while the
  // engine's active scene stays the departure until the screen is covered.
  EXPECT_EQ(SceneManager::CurrentLevelName(), "Framework_Arrival");
  // One change at a time: a second is refused until the first has ended.
  EXPECT_FALSE(SceneManager::LoadLevelFading("Framework_Departure", kFade));

  stage.Wait(kFade / 2);
  EXPECT_NEAR(Red(), 0.5f, 0.05f);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Departure");
  // Two ticks beyond the end of the covering leave room for the load itself.
  stage.Wait(kFade / 2 + 2 * Clock::kTick);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Arrival");
  EXPECT_LT(Red(), 0.05f);  // The new scene opens covered.
  // The parameters are announced before "loaded", so a listener to "loaded" can already read them.
  EXPECT_THAT(heard,
              ElementsAre("fade Framework_Departure > Framework_Arrival",
                          "before Framework_Departure > Framework_Arrival",
                          "after Framework_Departure > Framework_Arrival", "parameter Planet",
                          "parameter Moons", "loaded Framework_Departure > Framework_Arrival"));

  SceneParameters& arrived = SceneManager::GetCurrentSceneParameters();
  EXPECT_EQ(arrived.Message(), "hello");
  EXPECT_EQ(arrived.GetParameterValue("Planet"), Value("Saturn"));
  EXPECT_EQ(arrived.GetParameterValue("Moons"), Value(83));
  // The gathered set was handed over, not copied, so nothing of it goes on to a later change.
  EXPECT_EQ(SceneManager::ParametersToPassToNextScene().GetAllParameters().Count(), 0);

  // The second half of the change: once the screen is clear, the veil and the loading state are
  // both gone.
  stage.Wait(kFade);
  EXPECT_FALSE(CameraFade::InstanceExists());
  EXPECT_FALSE(SceneManager::IsLoading());
  EXPECT_GT(Stage::ColorAt(stage.Shot(), {0, 0}).g, 0.6f);  // teal
  EXPECT_EQ(heard.size(), 6u);  // The veil ended uncovering, so no fade end.
  EXPECT_EQ(World::FindNode(SceneManager::kDummyName), nullptr);
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(SceneSwitcher, TheRocketsTapFadesToTheArrivalAndItsPlanetComesAlong) {
  EXPECT_EQ(Red(), 1);
  // The rocket in the room starts the change by itself; the test calls no switcher method. Of its
  // parameters, "Stay" belongs to the room being left and is gone on arrival, while "Planet"
  // travels and turns up as an active node there.
  stage.Tap({0, 0});
  EXPECT_TRUE(SceneManager::IsLoading());
  EXPECT_TRUE(SceneManager::GetCurrentSceneParameters().ContainsParameterName("Stay"));
  stage.Wait(0.3f);
  EXPECT_NEAR(Red(), 0.5f, 0.1f);
  stage.WaitUntil([] { return Scenes::ActiveName() == "Framework_Arrival"; }, 1);
  EXPECT_TRUE(stage["Saturn"].IsActiveSelf());
  EXPECT_FALSE(SceneManager::GetCurrentSceneParameters().ContainsParameterName("Stay"));
  stage.Wait(0.7f);
  EXPECT_FALSE(CameraFade::InstanceExists());
  const Image shot = stage.Shot();
  EXPECT_GT(Stage::ColorAt(shot, {0, 0}).g, 0.6f);
  EXPECT_NEAR(Stage::ColorAt(shot, {200, 0}).b, 0.25f, 0.01f);  // the gold planet
  EXPECT_THAT(heard, testing::Contains("parameter Planet"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(SceneSwitcher, AnUnknownSceneIsRefusedBeforeTheScreenFades) {
  SceneManager::AddParameter("Planet", "Saturn", true, true);
  EXPECT_FALSE(SceneManager::LoadLevelFading("Framework_Nowhere", kFade));
  EXPECT_FALSE(SceneManager::LoadLevelFading("", kFade));
  // The list has only the indexes 0 and 1, so 7 names no scene.
  EXPECT_FALSE(SceneManager::LoadLevelFading(7, kFade));
  EXPECT_FALSE(CameraFade::InstanceExists());
  EXPECT_FALSE(SceneManager::IsLoading());
  stage.Wait(kFade);
  EXPECT_EQ(Red(), 1);
  // Not even "parameter Planet" is heard, since the parameter is still waiting for a change that
  // succeeds.
  EXPECT_THAT(heard, IsEmpty());
  // The next change still goes ahead, with what was gathered for it.
  ASSERT_TRUE(SceneManager::LoadLevelFading(1, kFade));
  stage.Wait(2 * kFade);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Arrival");
  EXPECT_EQ(SceneManager::GetCurrentSceneParameters().GetParameterValue("Planet"), Value("Saturn"));
  EXPECT_THAT(stage.Faults(), IsEmpty());
}

TEST_F(SceneSwitcher, ARefusedChangeLeavesTheParametersOfTheChangeUnderWayAlone) {
  // These parameters come with the call instead of being gathered beforehand. If a refused call
  // stored its set before checking, "Mars" would arrive below in place of "Saturn".
  SceneParameters first;
  first.AddParameter("Planet", "Saturn", true);
  ASSERT_TRUE(SceneManager::LoadLevelFading("Framework_Arrival", first, kBlack, kFade));

  SceneParameters second;
  second.AddParameter("Planet", "Mars", true);
  EXPECT_FALSE(SceneManager::LoadLevelFading("Framework_Departure", second, kBlack, kFade));
  EXPECT_FALSE(SceneManager::LoadLevel("Framework_Departure", second, false));
  EXPECT_FALSE(SceneManager::LoadLevel("Framework_Nowhere", second, true));

  stage.Wait(2 * kFade);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Arrival");
  EXPECT_EQ(SceneManager::GetCurrentSceneParameters().GetParameterValue("Planet"), Value("Saturn"));
}

TEST_F(SceneSwitcher, AChangeToABrokenSceneEndsAndTheNextOneGoesAhead) {
  // The scene is not in the level list, yet its change is accepted, as a file of that name exists.
  // What breaks it is a component type that nobody registered, and this shows only during the
  // load.
  stage.AddResource("Scenes/Framework_Broken.json", R"({"nodes": [{"name": "Oops", "Nope": {}}]})");
  ASSERT_TRUE(SceneManager::LoadLevel("Framework_Broken", false));
  stage.Wait(0.1f);
  EXPECT_EQ(stage.Faults().size(), 1u);  // the engine's word on the file
  // A failed load has to end the loading state, or the next change would be refused as a second
  // one. The old scene stays active.
  EXPECT_FALSE(SceneManager::IsLoading());
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Departure");
  ASSERT_TRUE(SceneManager::LoadLevelFading("Framework_Arrival", kFade));
  stage.Wait(2 * kFade);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Arrival");
}

TEST_F(SceneSwitcher, AFadeOfNoTimeStillCompletes) {
  // With a length of 0 there is no halfway point; covering, loading and uncovering all still have
  // to take place.
  ASSERT_TRUE(SceneManager::LoadLevelFading("Framework_Arrival", 0));
  stage.Wait(0.1f);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Arrival");
  EXPECT_FALSE(CameraFade::InstanceExists());
  EXPECT_FALSE(SceneManager::IsLoading());

  bool done = false;
  // `done` is captured by reference, so the fade has to finish within this test, as it does on the
  // next tick.
  CameraFade::StartAlphaFade(kBlack, false, 0, 0, Callback<>::Ownerless([&] { done = true; }));
  stage.Tick();
  EXPECT_TRUE(done);
  EXPECT_FALSE(CameraFade::InstanceExists());
  EXPECT_THAT(heard, testing::Contains("veil done"));  // It ended covering.
}

TEST_F(SceneSwitcher, AnImmediateChangeAndTheSceneList) {
  // -1 and 2 lie just outside the two entries, one at either end.
  EXPECT_EQ(SceneManager::GetLevelNameByIndex(-1), "");
  EXPECT_EQ(SceneManager::GetLevelNameByIndex(2), "");
  EXPECT_EQ(SceneManager::GetLevelNameByIndex(1), "Framework_Arrival");

  SceneParameters hello;
  hello.SetMessage("");
  GenericSceneParameter both;
  both.SetParameterName("Both");
  both.SetObjectParameterValue(true);
  // Puts the parameter into the current scene at once and into the next one too: it is found here
  // before the change and again after it.
  both.SetWhenAdd(WhenAddParameterEnum::AlwaysAdd);
  SceneManager::AddParameter(&both);
  EXPECT_THAT(heard, ElementsAre("parameter Both"));
  EXPECT_TRUE(SceneManager::GetCurrentSceneParameters().ContainsParameterName("Both"));
  SceneManager::AddParameter("Both", false, false, false);  // refused, and so unannounced
  EXPECT_EQ(heard.size(), 1u);

  ASSERT_TRUE(SceneManager::LoadLevel(1, false));
  // Even without a fade the call only starts the change; the scene is replaced on the next tick,
  // and a second call before that is refused.
  EXPECT_TRUE(SceneManager::IsLoading());
  EXPECT_FALSE(SceneManager::LoadLevel(0, false));
  stage.Tick();
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Arrival");
  EXPECT_EQ(SceneManager::OldLevelName(), "Framework_Departure");
  EXPECT_EQ(SceneManager::GetCurrentSceneParameters().GetParameterValue("Both"), Value(true));
  // The switcher needs two ticks more to clear up, its helper node included.
  stage.Tick();
  stage.Tick();
  EXPECT_FALSE(SceneManager::IsLoading());
  EXPECT_EQ(World::FindNode(SceneManager::kDummyName), nullptr);
}

TEST_F(SceneSwitcher, AStoredKeyWaitingToBeSavedIsWrittenBeforeTheSceneChanges) {
  GlobalScheduler::Instance();  // a host, on which the key store's save waits 0.2 s
  KeySerializer::SetString("Planet", "Saturn");
  ASSERT_TRUE(SceneManager::LoadLevel("Framework_Arrival", false));
  stage.Tick();
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Arrival");
  // Reads the store back from the file, so a value that was held only in memory would not be
  // found. One tick is far less than the 0.2 seconds, so the change itself must have caused the
  // save.
  KeySerializer::Load();  // what the file holds
  EXPECT_EQ(KeySerializer::GetString("Planet"), "Saturn");

  // Lets the first change end completely; until then the next would be refused.
  stage.Wait(0.1f);
  KeySerializer::SetString("Planet", "Mars");
  // The same check on the fading path. The 0.1 seconds waited below are again too short for the
  // delayed save to come round.
  ASSERT_TRUE(SceneManager::LoadLevelFading("Framework_Departure", 0));
  stage.Wait(0.1f);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Departure");
  KeySerializer::Load();
  EXPECT_EQ(KeySerializer::GetString("Planet"), "Mars");
}

TEST_F(SceneSwitcher, TheShortTwoFadeLoadsTakeAnIndexOfTheList) {
  // Covers for 0.2 seconds, loads index 1, then uncovers for 0.2. At 0.3 the new scene is active
  // under a half-lifted veil, and by 0.5 the veil is gone.
  CameraFade::LoadSceneWithFadePingPong(kBlack, 0.2f, 1);
  stage.Wait(0.3f);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Arrival");
  EXPECT_TRUE(CameraFade::InstanceExists());  // uncovering the new scene
  stage.Wait(0.2f);
  EXPECT_FALSE(CameraFade::InstanceExists());

  // Uncovered first, then covered, loaded, and the veil goes with its notice.
  heard.clear();
  // The `false` turns the order round: uncovering until 0.2, covering until 0.4, then the load. At
  // 0.3 the old scene is therefore still active.
  CameraFade::LoadSceneWithFadePingPong(kBlack, false, 0.2f, 0);
  stage.Wait(0.3f);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Arrival");
  stage.Wait(0.2f);
  EXPECT_EQ(Scenes::ActiveName(), "Framework_Departure");
  EXPECT_FALSE(CameraFade::InstanceExists());
  EXPECT_THAT(heard, testing::Contains("veil done"));
}

TEST(CameraFadeOverlay, ASecondChangeWaitsOnlyWhileTheScreenIsBeingCovered) {
  Stage stage({.size = {64, 48}});
  stage.Load("[]");
  Camera::Main()->background = kWhite;
  int finished = 0;
  CameraFade::OnFinishFade->Add(Callback<>::Ownerless([&] { ++finished; }));
  stage.AddResource("Scenes/Other.json", R"({"nodes": [{"name": "Camera", "Camera": {}}]})");

  CameraFade::LoadSceneWithFadePingPong(kBlack, 0.5f, "Other");
  stage.Wait(0.2f);
  EXPECT_TRUE(CameraFade::IsFading());
  // Had this one been taken, "Stage" and not "Other" would be active at the check 0.4 seconds on.
  CameraFade::LoadSceneWithFadePingPong(kBlack, 0.1f, "Stage");  // ignored
  stage.Wait(0.4f);
  EXPECT_EQ(Scenes::ActiveName(), "Other");
  // The veil is still there, lifting until about 1 second, but only covering counts as fading.
  EXPECT_FALSE(CameraFade::IsFading());
  CameraFade::LoadSceneWithFadePingPong(kBlack, 0.1f, "Stage");  // taken, while it uncovers
  stage.Wait(0.5f);
  EXPECT_EQ(Scenes::ActiveName(), "Stage");
  EXPECT_FALSE(CameraFade::InstanceExists());
  // Both veils that ran to their end did so uncovering, and that is not announced.
  EXPECT_EQ(finished, 0);
}

TEST(CameraFadeOverlay, ADelayCountsRealTimeAndAVeilThatStartsAtItsEndGoesAtOnce) {
  Stage stage({.size = {64, 48}});
  stage.Load("[]");
  Camera::Main()->background = kWhite;
  const auto red = [&] { return Stage::ColorAt(stage.Shot(), {0, 0}).r; };
  // Stops the scaled clock, so the fade below can advance only by real time.
  Clock::SetScale(0);
  // A length of 0.5 seconds after a delay of 1. At 0.9 nothing has changed; at 1.25 the veil is
  // half way; at 1.75 it has finished and removed itself.
  CameraFade::StartAlphaFade(kBlack, false, 0.5f, 1);
  stage.Wait(0.9f);
  EXPECT_EQ(red(), 1);
  stage.Wait(0.35f);
  EXPECT_NEAR(red(), 0.5f, 0.1f);
  stage.Wait(0.5f);
  EXPECT_FALSE(CameraFade::InstanceExists());

  // Starting from a black with no alpha leaves nothing to fade, so the veil goes on the next tick
  // in spite of its length of 1 second.
  CameraFade::StartAlphaFade(kBlack.WithAlpha(0), false, 1);
  EXPECT_TRUE(CameraFade::InstanceExists());
  stage.Tick();
  EXPECT_FALSE(CameraFade::InstanceExists());
}

}  // namespace
}  // namespace orlo

namespace orlo {
namespace {

TEST(SceneList, AMissingOrBrokenListIsEmptyAndEveryChangeByIndexFails) {
  // The two malformed texts fail differently: one is cut off before its closing bracket, the other
  // is valid JSON but an object.
  for (const char* list : {"", "[\"Framework_Arrival\", 3", "{\"not\": \"a list\"}"}) {
    Stage stage;
    // An empty text adds no resource, which is the case of the missing list.
    if (*list) stage.AddResource("LevelInformation.txt", list);
    stage.Load("[]");
    EXPECT_TRUE(Vesk::Core::SceneManager::ScenesNames().empty()) << list;
    EXPECT_FALSE(Vesk::Core::SceneManager::LoadLevel(0, false));
    // A list that cannot be read counts as empty, not as a fault of the engine.
    EXPECT_THAT(stage.Faults(), IsEmpty());
  }
}

}  // namespace
}  // namespace orlo

namespace orlo {
namespace {

TEST(SceneParameters, KeepTheirOrderAndReplaceOnlyWhenAsked) {
  SceneParameters set;
  set.SetMessage("hello");
  EXPECT_TRUE(set.AddParameter("Planet", "Saturn", false));
  EXPECT_TRUE(set.AddParameter("Moons", 83, false));
  EXPECT_TRUE(set.AddParameter("Nothing", Value(), false));
  EXPECT_FALSE(set.AddParameter("Planet", "Mars", false));
  EXPECT_EQ(set.GetParameterValue("Planet"), Value("Saturn"));
  // The last argument allows replacing. The new value takes the old one's place, so "Planet" stays
  // first instead of moving behind "Nothing".
  EXPECT_TRUE(set.AddParameter("Planet", "Mars", true));
  EXPECT_EQ(set.GetAllParameters()[0]->Key(), "Planet");
  EXPECT_EQ(set.GetAllParameters()[0]->Value(), Value("Mars"));

  // A null value passes the text filter too: "Nothing" is returned beside "Planet", while the
  // number 83 is left out.
  const auto texts = set.GetAllParametersWithValueType<std::string>();
  ASSERT_EQ(texts.Count(), 2);
  EXPECT_EQ(texts[0]->Value(), "Mars");
  EXPECT_EQ(texts[1]->Key(), "Nothing");

  auto copy = set.GetAllParameters();
  // Removing from the copied list does not reach the set.
  copy.RemoveByKey("Moons");
  EXPECT_TRUE(set.ContainsParameterName("Moons"));
  // An absent name gives the same null as the stored "Nothing", so only `ContainsParameterName`
  // can tell the two apart.
  EXPECT_EQ(set.GetParameterValue("Absent"), Value());
  EXPECT_FALSE(set.RemoveParameterByName("Absent"));
  EXPECT_TRUE(set.RemoveParameterByName("Moons"));
  // Clears the parameters but leaves the message standing.
  set.ClearParameters();
  EXPECT_EQ(set.GetAllParameters().Count(), 0);
  EXPECT_EQ(set.Message(), "hello");
}

TEST(SceneParameters, ATextParameterHandsOnItsTypedValueAndRefusesOthers) {
  Stage stage;
  RegisterFramework();
  // The types have to be known before the scene text below names them.
  Types::Add<ParameterHolder>();
  stage.Load(R"([{"name": "Holder", "ParameterHolder": {
    "parameter": {"m_parameterName": "Planet", "m_parameterValue": "Saturn"}}}])");
  SceneStringParameter& parameter = stage.Get<ParameterHolder>("Holder").parameter;
  EXPECT_EQ(parameter.ObjectParameterValue(), Value("Saturn"));
  // A number is no text, so it is ignored and the old value stays. Text given through the untyped
  // setter is taken, and both getters then agree on it.
  parameter.SetObjectParameterValue(7);
  EXPECT_EQ(parameter.ParameterValue(), "Saturn");
  parameter.SetObjectParameterValue(std::string("Mars"));
  EXPECT_EQ(parameter.ParameterValue(), "Mars");
  parameter.SetParameterValue("Venus");
  EXPECT_EQ(parameter.ObjectParameterValue(), Value("Venus"));
}

}  // namespace
}  // namespace orlo
