/*
 * Turns interface events into effects: a button and a trigger list run their calls, and a text
 * field collects typed text. Events arrive through `OnUiEvent`, and the selection is held by the
 * current `UiEvents`. The text field works over several ticks: a click opens the editing, and
 * `OnUpdate` carries it on until it ends.
 */
#include "engine/ui/controls.h"

#include "engine/input/input.h"
#include "engine/scene/describe.h"
#include "engine/scene/world.h"

namespace orlo {

void UiControl::Describe(TypeBuilder<UiControl>& type) {
  type.Field("navigation", &UiControl::navigation)
      .Field("up", &UiControl::up)
      .Field("down", &UiControl::down);
}

std::vector<UiControl*> UiControl::All() {
  std::vector<UiControl*> all = World::FindAll<UiControl>();
  std::erase_if(all, [](const UiControl* each) { return !each->IsRunning(); });
  return all;
}

void UiControl::Select() {
  if (UiEvents* events = UiEvents::Current()) events->SetSelected(&node());
}

void UiButton::Describe(TypeBuilder<UiButton>& type) {
  type.Base<UiControl>().Field("onClick", &UiButton::onClick);
}

void UiButton::OnUiEvent(UiEvent event, const UiPointer&) {
  if (event == UiEvent::Click || event == UiEvent::Submit) onClick.Invoke();
}

void UiTextField::Describe(TypeBuilder<UiTextField>& type) {
  type.Base<UiControl>()
      .Field("text", &UiTextField::text)
      .Field("multiLine", &UiTextField::multiLine);
}

void UiTextField::OnUiEvent(UiEvent event, const UiPointer&) {
  if (event == UiEvent::Click) {
    isEditing_ = true;
    // Editing needs the selection, as `OnUpdate` stops it once another node holds it.
    Select();
  } else if (event == UiEvent::Deselect) {
    isEditing_ = false;
  }
}

void UiTextField::OnUpdate() {
  if (!isEditing_) return;
  const UiEvents* events = UiEvents::Current();
  // Also ends the editing when the selection went elsewhere without a `Deselect` reaching this
  // field.
  if (!events || events->Selected() != &node()) {
    isEditing_ = false;
    return;
  }
  text += Input::TypedText();
  if (Input::WentDown(Key::Backspace) && !text.empty()) {
    // Drops the last character, with all the bytes of its UTF-8 sequence.
    std::size_t end = text.size() - 1;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    // With "aé", three bytes, `end` steps back from 2 to 1, and erasing from there leaves "a";
    // dropping a single byte would leave half a character.
    text.erase(end);
  }
  if (Input::WentDown(Key::Return)) {
    if (multiLine) {
      text += '\n';
    } else {
      isEditing_ = false;
    }
  }
}

void UiTriggerEntry::Describe(TypeBuilder<UiTriggerEntry>& type) {
  type.Field("event", &UiTriggerEntry::event).Field("calls", &UiTriggerEntry::calls);
}

void UiTriggers::Describe(TypeBuilder<UiTriggers>& type) {
  type.Field("entries", &UiTriggers::entries);
}

void UiTriggers::OnUiEvent(UiEvent event, const UiPointer&) {
  // By index: a call may change the list.
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (entries[i].event != event || !entries[i].calls) continue;
    entries[i].calls->Invoke();
  }
}

}  // namespace orlo
