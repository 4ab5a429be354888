#include "shell/popups/popup_rate_app.h"

#include "levels/common/stored_values.h"

namespace orlo {
namespace {

constexpr char kEventsKey[] = "EventsUntilPrompt";
constexpr char kUsesKey[] = "UsesUntilPrompt";
constexpr char kNeededEventsKey[] = "NeedEventsUntilPrompt";

constexpr int needUsesUntilPrompt = 2;
constexpr int kEventsBeforeFirstPrompt = 2;
constexpr int kEventsBetweenPrompts = 6;

RunLong<bool> isRateInit{false};

int Counter(const char* key) {
  PopUp_RateApp::RateInit();
  return StoredCount(key);
}

}  // namespace

void PopUp_RateApp::AddEventsPrompt() {
  if (IsRateNotShow() || CurUsesUntilPrompt() < needUsesUntilPrompt) return;
  SetCurEventsUntilPrompt(CurEventsUntilPrompt() + 1);
}

bool PopUp_RateApp::IsRateNow() {
  if (IsRateNotShow() || CurEventsUntilPrompt() < NeedEventsUntilPrompt()) return false;
  if (NeedEventsUntilPrompt() == kEventsBeforeFirstPrompt) {
    ConfigMain::SetInt(kNeededEventsKey, kEventsBetweenPrompts);
  }
  SetCurEventsUntilPrompt(0);
  return true;
}

void PopUp_RateApp::RateInit() {
  if (*isRateInit) return;
  isRateInit = true;
  ConfigMain::SetInt(kUsesKey, StoredCount(kUsesKey) + 1);
}

bool PopUp_RateApp::IsRateNotShow() {
  RateInit();
  return ConfigMain::GetInt(ConfigMain::kRateNotShowKey, 0) != 0;
}

void PopUp_RateApp::SetIsRateNotShow(bool isOff) {
  ConfigMain::SetInt(ConfigMain::kRateNotShowKey, isOff);
}

int PopUp_RateApp::CurEventsUntilPrompt() { return Counter(kEventsKey); }

void PopUp_RateApp::SetCurEventsUntilPrompt(int events) { ConfigMain::SetInt(kEventsKey, events); }

int PopUp_RateApp::CurUsesUntilPrompt() { return Counter(kUsesKey); }

int PopUp_RateApp::NeedEventsUntilPrompt() {
  // A stored 0 would make the prompt due at every asking.
  const int needed = Counter(kNeededEventsKey);
  return needed > 0 ? needed : kEventsBeforeFirstPrompt;
}

}  // namespace orlo
