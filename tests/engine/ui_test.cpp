/*
 * Plays pointer and keys on a small menu and reads back which calls and events arrive and what is
 * drawn. The fixture loads a button half covered by a plate, a text field and a log. Tally works
 * in two ways: the button's calls reach its methods by name, and as a receiver it records the
 * events of its own node. The last test needs no stage and looks at how a call list is copied and
 * moved.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/scene/describe.h"
#include "engine/ui/controls.h"
#include "support/stage.h"

namespace orlo {
namespace {

/// Writes down the calls that the interface makes on it, and the events of its node.
class Tally : public UiReceiver {
 public:
  static void Describe(TypeBuilder<Tally>& type) {
    // The names given here are those the scene's calls use, so renaming one breaks the button.
    type.Base<UiReceiver>().Method("Count", &Tally::Count).Method("Say", &Tally::Say);
  }
  void Count() { heard.push_back("count"); }
  void Say(const std::string& word) { heard.push_back(word); }
  void OnUiEvent(UiEvent event, const UiPointer&) override {
    heard.push_back(std::string(EnumName(event)));
  }

  std::vector<std::string> heard;
};

class UiTest : public testing::Test {
 protected:
  UiTest() {
    // The scene names this type, so it has to be known before the load.
    Types::Add<Tally>();
    // A menu of one button, with a plate in front of its right half that no pointer can hit.
    stage.Load(R"([
      {"name": "Log", "Tally": {}},
      {"name": "Menu", "UiSurface": {}, "UiPicker": {}, "UiEvents": {}, "children": [
        {"name": "Play", "position": [0, 0, 0],
         "UiImage": {"size": [200, 100], "color": "#ff0000"},
         "UiButton": {"onClick": {"calls": [
           {"target": "/Log", "method": "Count"},
           {"target": "/Log:Tally", "method": "Say", "argument": "play"}]}}},
        {"name": "Plate", "position": [50, 0, -1],
         "UiImage": {"size": [100, 100], "color": "#0000ff"}},
        {"name": "Name", "position": [0, -200, 0], "UiImage": {"size": [300, 60]},
         "UiTextField": {}, "Tally": {}}
      ]}
    ])");
  }
  std::vector<std::string>& Heard(std::string_view path) { return stage.Get<Tally>(path).heard; }

  Stage stage;
};

TEST_F(UiTest, AClickOnAButtonRunsItsCallsAndSelectsIt) {
  stage.Tap({-50, 0});
  EXPECT_EQ(Heard("Log"), (std::vector<std::string>{"count", "play"}));
  EXPECT_EQ(UiEvents::Current()->Selected(), &stage["Menu/Play"]);

  // A press that leaves the button does not click it, and a press on nothing clears the selection.
  stage.Down({-50, 0});
  stage.Move({0, 300});
  stage.Up();
  stage.Tap({500, 300});
  EXPECT_EQ(Heard("Log").size(), 2u);
  EXPECT_EQ(UiEvents::Current()->Selected(), nullptr);
  EXPECT_TRUE(stage.Faults().empty());
}

TEST_F(UiTest, ASwitchedOffSurfaceIsNeitherDrawnNorHit) {
  EXPECT_EQ(Stage::ColorAt(stage.Shot(), {-50, 0}), (Color{1, 0, 0, 1}));
  EXPECT_EQ(Stage::ColorAt(stage.Shot(), {80, 0}), (Color{0, 0, 1, 1}));

  stage.Get<UiSurface>("Menu").SetEnabled(false);
  stage.Tap({-50, 0});
  EXPECT_TRUE(Heard("Log").empty());
  EXPECT_EQ(Stage::ColorAt(stage.Shot(), {-50, 0}), kBlack);
  // Asks the cast directly too, since an empty log could also mean that the button ignored the
  // tap.
  EXPECT_TRUE(UiEvents::Current()->CastAll({640, 360}).empty());
}

TEST_F(UiTest, AFadeDimsWhatIsBeneathItUnlessAFadeBelowIgnoresIt) {
  Node& menu = stage["Menu"];
  menu.AddComponent<UiFade>().alpha = 0.5f;
  UiFade& own = stage["Menu/Plate"].AddComponent<UiFade>();
  own.alpha = 0.8f;
  // Fades multiply down the tree: 0.5 x 0.8 = 0.4. Ignoring the parents leaves the plate's own
  // 0.8.
  EXPECT_FLOAT_EQ(UiFade::AlphaAt(stage["Menu/Plate"]), 0.4f);
  own.ignoreParentFades = true;
  EXPECT_FLOAT_EQ(UiFade::AlphaAt(stage["Menu/Plate"]), 0.8f);

  const Color red = Stage::ColorAt(stage.Shot(), {-50, 0});
  EXPECT_NEAR(red.r, 0.5f, 0.01f);
}

TEST_F(UiTest, TriggersRunTheCallsOfTheirEventsKind) {
  // The second entry has no call list at all, and the Up of each tap must pass over it without
  // harm.
  stage["Menu/Play"].AddComponent<UiTriggers>().entries = {
      {.event = UiEvent::Down, .calls = CallList{}}, {.event = UiEvent::Up}};
  auto& triggers = stage.Get<UiTriggers>("Menu/Play");
  int downs = 0;
  triggers.entries[0].calls->AddListener(Event<>::Listener::Ownerless([&] { ++downs; }));
  stage.Tap({-50, 0});
  stage.Tap({-50, 0});
  EXPECT_EQ(downs, 2);
}

TEST_F(UiTest, ATextFieldTakesTypingWhileItIsEdited) {
  stage.Tap({0, -200});
  const auto& field = stage.Get<UiTextField>("Menu/Name");
  EXPECT_TRUE(field.IsEditing());
  Input::ReportText("Orlé");
  stage.Tick();
  // The last letter is two bytes in UTF-8, and one Backspace must take both.
  stage.Press(Key::Backspace);
  EXPECT_EQ(field.text, "Orl");
  stage.Press(Key::Return);
  EXPECT_FALSE(field.IsEditing());
  std::vector<std::string> heard = Heard("Menu/Name");
  // Being last, it also shows that Return ends the editing but not the selection.
  EXPECT_EQ(heard.back(), "SelectedTick");  // Every tick while it is selected.
  std::erase(heard, "SelectedTick");
  EXPECT_EQ(heard, (std::vector<std::string>{"Enter", "Down", "DragReady", "Select", "Up", "Click",
                                             "Submit"}));
}

TEST_F(UiTest, ADragGoesToThePressedNodeAndDropsOnTheOneUnderTheFinger) {
  stage["Menu/Play"].AddComponent<Tally>();
  stage.Down({-50, 0});
  // Leaves the button, which ends at y -50, and so starts the drag. The next move reaches the text
  // field.
  stage.Move({-50, -100});
  stage.Move({-50, -200});
  stage.Up();
  std::vector<std::string> play = Heard("Menu/Play");
  std::erase(play, "SelectedTick");
  // Up still goes to the pressed node though the pointer is elsewhere, and no Click comes.
  EXPECT_EQ(play, (std::vector<std::string>{"Enter", "Down", "DragReady", "Select", "Leave",
                                            "DragStart", "Drag", "Drag", "Up", "DragEnd"}));
  EXPECT_EQ(Heard("Menu/Name").front(), "Enter");
  EXPECT_EQ(Heard("Menu/Name")[1], "Drop");
}

TEST(CallList, ACopyTakesTheScenesCallsButNotTheListenersOfCode) {
  int heard = 0;
  CallList list;
  list.calls.push_back({.method = "Count"});
  list.AddListener(Event<>::Listener::Ownerless([&] { ++heard; }));
  const CallList copy = list;
  EXPECT_EQ(copy.calls.size(), 1u);
  copy.Invoke();
  EXPECT_EQ(heard, 0);

  std::vector<CallList> grown;
  grown.push_back(std::move(list));
  // A growing std::vector copies its copyable elements if their move might throw. A copy would
  // lose the listener, so the move has to be noexcept.
  grown.resize(10);  // Moves it, with its listener.
  grown[0].Invoke();
  EXPECT_EQ(heard, 1);
}

}  // namespace
}  // namespace orlo
