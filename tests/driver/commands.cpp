/*
 * Runs one line of text as a command on the driver and answers with one line of JSON. RunCommand
 * passes the line to Answer, where Parse reads the words and returns an Action that has not run
 * yet. The action runs only once no words are left over, so a malformed line is refused before it
 * touches the game. Time, scene, popup and events are gathered after the action, and what the
 * action added follows them. An exception on the way turns the whole answer into a single error
 * field.
 */
#include "driver/commands.h"

#include <charconv>
#include <sstream>

#include <nlohmann/json.hpp>

#include "engine/base/enum_names.h"
#include "engine/render/label.h"
#include "engine/scene/scenes.h"
#include "players/player.h"
#include "shell/popups/popup_controller.h"

namespace orlo {
namespace {

using Json = nlohmann::ordered_json;

constexpr float kFarthest = 1e6f;
constexpr float kMostSeconds = 1e6f;
constexpr int kMostFrames = 1'000'000;
constexpr int kLastFinger = 1'000'000;

/// The words of a command. Each reader throws on a wrong one.
class Words {
 public:
  explicit Words(const std::string& line) : stream_(line) {}

  std::string Word() {
    std::string word;
    if (!(stream_ >> word)) throw std::invalid_argument("a word is missing");
    return word;
  }
  /// All that is left, so that a file's name may have spaces.
  std::string Rest() {
    // Word() skips leading blanks and throws if nothing is left. When only blanks follow,
    // find_last_not_of gives npos, and adding 1 wraps it to 0, so nothing is appended.
    std::string more, first = Word();
    std::getline(stream_, more);
    return first + more.substr(0, more.find_last_not_of(" \t\r") + 1);
  }
  template <class T>
  T Number(T least, T most) {
    const std::string word = Word();
    T number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The word ends in a null, so *end is zero only if all of it was used; "12x" stops at the x.
    // The range test is negated so that "nan", which compares false with everything, is refused
    // too.
    if (error != std::errc() || *end || !(number >= least && number <= most)) {
      throw std::invalid_argument("\"" + word + "\" is not a fitting number");
    }
    return number;
  }
  float Seconds() { return Number(0.0f, kMostSeconds); }
  // Braces evaluate from left to right, so x is read before y; as arguments in parentheses the
  // order would not be fixed.
  Vec2 Position() { return {Number(-kFarthest, kFarthest), Number(-kFarthest, kFarthest)}; }
  // The finger may be left out and is then 0.
  int Finger() { return IsAtEnd() ? 0 : Number(0, kLastFinger); }
  // Blanks are skipped first, so trailing spaces do not count as a word. It asks eof() because
  // that stays true even when reading at the end has made the stream fail.
  bool IsAtEnd() { return (stream_ >> std::ws).eof(); }

 private:
  std::istringstream stream_;
};

/// Three decimals are plenty, and read better than a float's seventeen.
double Rounded(double number) { return std::round(number * 1000) / 1000 + 0.0; }

// The first type that fits decides the JSON type, so whole numbers are tried before fractions. A
// value that fits none becomes null.
Json ToJson(const Value& value) {
  if (const auto flag = value.As<bool>()) return *flag;
  if (const auto whole = value.As<std::int64_t>()) return *whole;
  if (const auto number = value.As<double>()) return std::round(*number * 1e6) / 1e6;
  if (const auto text = value.As<std::string>()) return *text;
  return nullptr;
}

Json ToJson(const Driver::Timing& timing) {
  return {{"median", Rounded(timing.median)}, {"p99", Rounded(timing.p99)}};
}

Json Tree() {
  Json nodes = Json::array();
  for (const Node* node : World::Nodes()) {
    Json classes = Json::array();
    for (const Component* component : node->GetAll()) classes.push_back(component->type().name);
    // View coordinates, the ones a tap takes, not the world's.
    const Vec2 at = Stage::ToView(node->Position());
    nodes.push_back(
        {{"path", node->Path()}, {"classes", classes}, {"x", Rounded(at.x)}, {"y", Rounded(at.y)}});
    if (const Label* label = node->Get<Label>()) nodes.back()["text"] = label->text;
  }
  return nodes;
}

Json Objects() {
  Json objects = Json::array();
  for (const WatchRecord& record : Player::Touchables()) {
    const Rect world = *record->HitArea();
    // Both corners are converted and the rectangle rebuilt from them, so its size is in view units
    // too. The x and y reported are its centre, not a corner.
    const Rect area =
        Rect::Between(Stage::ToView({world.Min(), 0}), Stage::ToView({world.Max(), 0}));
    objects.push_back({{"class", record->SelfComponent ? record->SelfComponent->type().name : ""},
                       {"name", record->SelfObj->name},
                       {"x", Rounded(area.Center().x)},
                       {"y", Rounded(area.Center().y)},
                       {"w", Rounded(area.width)},
                       {"h", Rounded(area.height)},
                       {"movable", record->IsMoving}});
  }
  return objects;
}

Json Events(Driver& driver) {
  Json events = Json::array();
  for (const Journal::Entry& entry : driver.TakeEvents()) {
    events.push_back({{"t", Rounded(entry.time)}, {"type", entry.type}});
    // Fields share one object with "t" and "type", so a field of either name would overwrite it.
    for (const auto& [name, value] : entry.fields) events.back()[name] = ToJson(value);
  }
  return events;
}

/// A command whose words have all been read. It may add to the answer.
using Action = std::function<void(Driver& driver, Json& answer)>;

// Words are read here and not in the returned action, which holds them by value because this
// function's locals are gone when it runs. A new command must do the same, or Answer will find
// words left over.
Action Parse(Words& words) {
  const std::string verb = words.Word();
  if (verb == "wait") {
    return [seconds = words.Seconds()](Driver& driver, Json&) { driver.Wait(seconds); };
  }
  if (verb == "down" || verb == "move") {
    const auto touch = verb == "down" ? &Stage::Down : &Stage::Move;
    const Vec2 at = words.Position();
    // The position is already read by the statement above, so the finger is taken from the word
    // after it.
    return [=, finger = words.Finger()](Driver& driver, Json&) { (driver.*touch)(at, finger); };
  }
  if (verb == "up" || verb == "cancel") {
    const auto end = verb == "up" ? &Stage::Up : &Stage::Cancel;
    return [=, finger = words.Finger()](Driver& driver, Json&) { (driver.*end)(finger); };
  }
  if (verb == "key") {
    const std::optional<Key> key = EnumFromName<Key>(words.Word());
    if (!key) throw std::invalid_argument("unknown key");
    return [=](Driver& driver, Json&) { driver.Press(*key); };
  }
  if (verb == "focus") {
    return [hasFocus = words.Number(0, 1)](Driver& driver, Json&) { driver.SetFocus(hasFocus); };
  }
  if (verb == "objects") {
    return [](Driver&, Json& answer) { answer["objects"] = Objects(); };
  }
  if (verb == "solve") {
    return [seconds = words.Seconds()](Driver& driver, Json& answer) {
      answer["won"] = Player::Solve(driver, seconds);
    };
  }
  if (verb == "tree") {
    return [](Driver&, Json& answer) { answer["nodes"] = Tree(); };
  }
  if (verb == "shot") {
    // Takes the whole rest of the line, so this command can have no further words after the file's
    // name.
    return [file = words.Rest()](Driver& driver, Json&) {
      if (!driver.Shot().SavePng(file)) throw std::runtime_error("cannot write " + file);
    };
  }
  if (verb == "frames") {
    return [count = words.Number(0, kMostFrames)](Driver& driver, Json& answer) {
      const Driver::FrameReport report = driver.Frames(count);
      answer["tick_ms"] = ToJson(report.tickMs);
      answer["draw_ms"] = ToJson(report.drawMs);
      answer["draw_calls"] = report.mostDrawCalls;
      answer["drawn_views"] = ToJson(report.drawnViews);
    };
  }
  throw std::invalid_argument("unknown command \"" + verb + '"');
}

Json Answer(Driver& driver, const std::string& line) {
  Words words(line);
  const Action action = Parse(words);
  if (!words.IsAtEnd()) throw std::invalid_argument("too many words");

  Json added = Json::object();
  // Must come before the answer is built, so that the time, scene and events include what the
  // command caused.
  action(driver, added);
  Json answer{{"t", Rounded(Clock::Unscaled())},
              {"scene", Scenes::ActiveName()},
              {"popup", *PopUp_Controller::isPopUpOpen},
              {"events", Events(driver)}};
  answer.update(added);
  return answer;
}

}  // namespace

std::string RunCommand(Driver& driver, const std::string& line) {
  Json answer;
  try {
    answer = Answer(driver, line);
  } catch (const std::exception& error) {
    // Reached also when the action itself fails, such as a picture that cannot be written; what it
    // did before that stays done. The events are not fetched on this path.
    answer = {{"error", error.what()}};
  }
  // The -1 keeps the answer on one line. Invalid UTF-8, which an error can echo from the command,
  // is replaced; the strict handler would throw here, outside the try.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace orlo
