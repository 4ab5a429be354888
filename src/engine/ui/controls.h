#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/ui/call_list.h"
#include "engine/ui/events.h"

namespace orlo {

/// Whether navigation between the controls passes through a control.
enum class UiNavigation { None, Automatic };

/// A part of the interface that can be selected, with the neighbours that navigation leads to.
class UiControl : public UiReceiver {
 public:
  static void Describe(TypeBuilder<UiControl>& type);

  /// Every running control, in the order of the scene's tree.
  static std::vector<UiControl*> All();

  UiNavigation navigation = UiNavigation::Automatic;
  /// The controls that come before and after it.
  Ref<UiControl> up;
  Ref<UiControl> down;

  bool IsSelectable() const override { return true; }
  /// Makes its node the current selection.
  void Select();
};

/// A control that runs its calls when it is clicked, or submitted while selected.
class UiButton : public UiControl {
 public:
  static void Describe(TypeBuilder<UiButton>& type);

  CallList onClick;

  void OnUiEvent(UiEvent event, const UiPointer& pointer) override;
};

/// A control that takes typed text while it is edited: a click starts the editing, losing the
/// selection ends it, and so does Return in a single-line field.
class UiTextField : public UiControl {
 public:
  static void Describe(TypeBuilder<UiTextField>& type);

  std::string text;
  bool multiLine = false;

  bool IsEditing() const { return isEditing_; }

  void OnUiEvent(UiEvent event, const UiPointer& pointer) override;
  void OnUpdate() override;
  void OnDisable() override { isEditing_ = false; }

 private:
  bool isEditing_ = false;
};

/// Calls for one kind of event.
struct UiTriggerEntry {
  static void Describe(TypeBuilder<UiTriggerEntry>& type);

  UiEvent event = UiEvent::Click;
  /// An entry may be listed before it has calls.
  std::optional<CallList> calls;
};

/// Runs calls for the events of its node: each event runs the calls of every entry of its kind.
class UiTriggers : public UiReceiver {
 public:
  static void Describe(TypeBuilder<UiTriggers>& type);

  std::vector<UiTriggerEntry> entries;

  void OnUiEvent(UiEvent event, const UiPointer& pointer) override;
};

}  // namespace orlo
