/*
 * Keeps two records of typed keys in one shared state: the base record and the user record, which
 * is built by merging the user's file over the base. Records are read when first asked for;
 * getters and setters then work on the dictionaries in memory. Setters ask for a delayed save, and
 * a counter for each file tells `WritePendingSaves` whether one is still due.
 */
#include "framework/core/key_serializer.h"

#include <algorithm>
#include <utility>

#include "engine/base/run_long.h"
#include "framework/scheduling/global_scheduler.h"

namespace orlo {
namespace {

// A null record means "not read yet": the accessors test for it and load. Setting a record to null
// therefore causes a fresh read at the next access.
struct State {
  Event<> onLoad;
  std::string baseSaveFileName = "baseKeySer.txt";
  std::string saveFileName = "keySer.sav";
  std::shared_ptr<KeySaveStruct> baseSaveStruct;
  std::shared_ptr<KeySaveStruct> saveStruct;
  /// The delayed saves that wait on the host.
  int pendingSaves = 0;
  // Counted apart from the user saves, so that flushing one file does not write the other without
  // need.
  int pendingBaseSaves = 0;
};

RunLong<State> state;

/// Seconds from a change to its save.
constexpr float kSaveDelay = 0.2f;

/// A save a moment from now, on the scheduler's host, counted in `pending` until then; at once
/// while there is no host.
void SaveSoon(int State::*pending, void (*write)()) {
  // The host is looked up on each call, since it may come and go during a run.
  GlobalScheduler* host = GlobalScheduler::GetInstance(false);
  if (!host) return write();
  // The outer parentheses matter: `++` binds tighter than `.*`, and without them it would apply to
  // the state. Each change schedules its own call, so three quick changes count 3 and lead to
  // three saves.
  ++((*state).*pending);
  GlobalScheduler::CallFunction(
      &host->node(),
      [pending, write] {
        int& waiting = (*state).*pending;
        // `WritePendingSaves` may have set the counter to 0 while this call was still due; the
        // clamp keeps it from reaching -1, which would hide the next waiting save.
        waiting = std::max(0, waiting - 1);
        write();
      },
      kSaveDelay, false);
}

// The result may be null. `LoadFromBase` puts an empty record in its place, and `Load` passes it
// to `MergeReplacing`, which ignores null.
std::shared_ptr<KeySaveStruct> ReadRecord(const std::string& file) {
  return SerializerHelper::Deserialize<std::shared_ptr<KeySaveStruct>>("", file, true);
}

/// The first pair's value, or the default.
template <class D>
auto Get(D& dictionary, const std::string& key) {
  return dictionary.GetValueByKey(key);
}

// Changes memory only; the generated setters ask for the save afterwards.
template <class D, class V>
void Set(D& dictionary, const std::string& key, const V& value) {
  dictionary.AddReplacing(key, value);
}

/// As the dictionary removes: the first pair of the key. Pairs of the same key that an old file
/// held after it stay.
template <class D>
bool Remove(D& dictionary, const std::string& key) {
  return dictionary.RemoveByKey(key);
}

// Fills a new dictionary pair by pair, in order, so adding to or removing from the result leaves
// the store's own dictionary as it was.
template <class D>
D Copy(const D& dictionary) {
  D copy;
  for (const auto& pair : dictionary) copy.Add(pair);
  return copy;
}

}  // namespace

// ---- The record
// ----------------------------------------------------------------------------------

void KeySaveStruct::MergeReplacing(KeySaveStruct* p_saveStructToMerge) {
  if (!p_saveStructToMerge) return;
  // Goes through the accessors on both sides, since they create a missing dictionary. This may
  // give the source empty dictionaries, which is why the parameter is not const.
  FloatKeys().MergeReplacing(p_saveStructToMerge->FloatKeys());
  IntKeys().MergeReplacing(p_saveStructToMerge->IntKeys());
  BoolKeys().MergeReplacing(p_saveStructToMerge->BoolKeys());
  StringKeys().MergeReplacing(p_saveStructToMerge->StringKeys());
  ObjectKeys().MergeReplacing(p_saveStructToMerge->ObjectKeys());
}

void KeySaveStruct::WriteMembers(SerialWriter& out) const {
  // The quoted names are part of the file format and must match those in `ReadMembers`; changing
  // one cuts off the files already written.
  WriteMember(out, "FloatKeys", m_floatKeys);
  WriteMember(out, "IntKeys", m_intKeys);
  WriteMember(out, "BoolKeys", m_boolKeys);
  WriteMember(out, "StringKeys", m_stringKeys);
  WriteMember(out, "ObjectKeys", m_objectKeys);
}

bool KeySaveStruct::ReadMembers(const SerialReader& in) {
  // Stops at the first member that fails, leaving the later dictionaries as they were, so a false
  // result can come with a partly filled record.
  return ReadMember(in, "FloatKeys", m_floatKeys) && ReadMember(in, "IntKeys", m_intKeys) &&
         ReadMember(in, "BoolKeys", m_boolKeys) && ReadMember(in, "StringKeys", m_stringKeys) &&
         ReadMember(in, "ObjectKeys", m_objectKeys);
}

// ---- The store
// -----------------------------------------------------------------------------------

Event<>& KeySerializer::OnLoad() { return state->onLoad; }
const std::string& KeySerializer::SaveFileName() { return state->saveFileName; }
const std::string& KeySerializer::BaseSaveFileName() { return state->baseSaveFileName; }

// The reference holds only until `Load` or `SetSaveStruct` replaces the record; do not keep it
// across either. The first call may also raise `OnLoad`, as it goes through `Load`.
KeySaveStruct& KeySerializer::SaveStruct() {
  if (!state->saveStruct) Load();
  return *state->saveStruct;
}

void KeySerializer::SetSaveStruct(std::shared_ptr<KeySaveStruct> value) {
  state->saveStruct = std::move(value);
}

KeySaveStruct& KeySerializer::BaseSaveStruct() {
  if (!state->baseSaveStruct) LoadFromBase();
  return *state->baseSaveStruct;
}

void KeySerializer::SetBaseSaveStruct(std::shared_ptr<KeySaveStruct> value) {
  state->baseSaveStruct = std::move(value);
}

// Replaces the base record alone: the user record is not merged again and `OnLoad` is not raised.
void KeySerializer::LoadFromBase() {
  state->baseSaveStruct = ReadRecord(state->baseSaveFileName);
  if (!state->baseSaveStruct) state->baseSaveStruct = std::make_shared<KeySaveStruct>();
}

void KeySerializer::Load() {
  LoadFromBase();
  const std::shared_ptr<KeySaveStruct> user = ReadRecord(state->saveFileName);
  auto merged = std::make_shared<KeySaveStruct>();
  // The order decides who wins. With 0.5 for a key in the base and 0.8 in the user's file, the
  // result is 0.8; a key found only in the base keeps its base value. Merging into a new record
  // keeps user pairs out of the base dictionaries.
  merged->MergeReplacing(state->baseSaveStruct.get());
  merged->MergeReplacing(user.get());
  state->saveStruct = std::move(merged);
  // Raised last, when the new record is in place, so a handler can read keys without starting
  // another load.
  state->onLoad.Raise();
}

bool KeySerializer::Save(Form p_serializationType) {
  // Called for its effect: it loads the record if there is none, so that a null one is not
  // written. What is saved is the merged record, base values included.
  SaveStruct();
  return SerializerHelper::Serialize(state->saveStruct, "", state->saveFileName, true,
                                     p_serializationType);
}

bool KeySerializer::SaveToBase(Form p_serializationType) {
  BaseSaveStruct();
  return SerializerHelper::Serialize(state->baseSaveStruct, "", state->baseSaveFileName, true,
                                     p_serializationType);
}

void KeySerializer::CallSave() {
  // The lambda is needed because `Save` returns a `bool` and takes a parameter, so it does not fit
  // the plain function pointer.
  SaveSoon(&State::pendingSaves, [] { Save(); });
}

void KeySerializer::CallSaveToBase() {
  SaveSoon(&State::pendingBaseSaves, [] { SaveToBase(); });
}

void KeySerializer::WritePendingSaves() {
  // The counter is cleared before writing, and however many saves were waiting, one write covers
  // them, as each save writes the whole record.
  if (std::exchange(state->pendingSaves, 0) > 0) Save();
  if (std::exchange(state->pendingBaseSaves, 0) > 0) SaveToBase();
}

// ---- Typed operations
// ----------------------------------------------------------------------------

#define ORLO_KEY_KIND(Kind, Type, Parameter, Dictionary, Record, Prefix, SaveCall)     \
  Type KeySerializer::Get##Prefix##Kind(const std::string& p_key) {                    \
    return Get(Record().Dictionary(), p_key);                                          \
  }                                                                                    \
  void KeySerializer::Set##Prefix##Kind(const std::string& p_key, Parameter p_value) { \
    Set(Record().Dictionary(), p_key, p_value);                                        \
    SaveCall();                                                                        \
  }                                                                                    \
  bool KeySerializer::Contains##Prefix##Kind##Key(const std::string& p_key) {          \
    return Record().Dictionary().ContainsKey(p_key);                                   \
  }                                                                                    \
  bool KeySerializer::Remove##Prefix##Kind##Key(const std::string& p_key) {            \
    return Remove(Record().Dictionary(), p_key);                                       \
  }

// Each line generates four methods. The empty prefix gives `GetFloat` and `ContainsFloatKey`, and
// `Base` gives `GetBaseFloat` and `ContainsBaseFloatKey`. The prefix, the record and the save call
// must agree, or a setter would change one record and save the other. Only setters ask for a save;
// a removal reaches the file with the next one.
ORLO_KEY_KIND(Float, float, float, FloatKeys, SaveStruct, , CallSave)
ORLO_KEY_KIND(Int, int, int, IntKeys, SaveStruct, , CallSave)
ORLO_KEY_KIND(Bool, bool, bool, BoolKeys, SaveStruct, , CallSave)
ORLO_KEY_KIND(String, std::string, const std::string&, StringKeys, SaveStruct, , CallSave)
ORLO_KEY_KIND(Float, float, float, FloatKeys, BaseSaveStruct, Base, CallSaveToBase)
ORLO_KEY_KIND(Int, int, int, IntKeys, BaseSaveStruct, Base, CallSaveToBase)
ORLO_KEY_KIND(Bool, bool, bool, BoolKeys, BaseSaveStruct, Base, CallSaveToBase)
ORLO_KEY_KIND(String, std::string, const std::string&, StringKeys, BaseSaveStruct, Base,
              CallSaveToBase)
#undef ORLO_KEY_KIND

KeySaveStruct::FloatDictionary KeySerializer::GetAllFloatKeys() {
  return Copy(SaveStruct().FloatKeys());
}
KeySaveStruct::IntDictionary KeySerializer::GetAllIntKeys() { return Copy(SaveStruct().IntKeys()); }
KeySaveStruct::BoolDictionary KeySerializer::GetAllBoolKeys() {
  return Copy(SaveStruct().BoolKeys());
}
KeySaveStruct::StringDictionary KeySerializer::GetAllStringKeys() {
  return Copy(SaveStruct().StringKeys());
}
KeySaveStruct::FloatDictionary KeySerializer::GetAllBaseFloatKeys() {
  return Copy(BaseSaveStruct().FloatKeys());
}
KeySaveStruct::IntDictionary KeySerializer::GetAllBaseIntKeys() {
  return Copy(BaseSaveStruct().IntKeys());
}
KeySaveStruct::BoolDictionary KeySerializer::GetAllBaseBoolKeys() {
  return Copy(BaseSaveStruct().BoolKeys());
}
KeySaveStruct::StringDictionary KeySerializer::GetAllBaseStringKeys() {
  return Copy(BaseSaveStruct().StringKeys());
}

// Object keys stand outside the macro because their getters and setters are templates on the
// value's type; these checks and removals need only the key.
bool KeySerializer::ContainsObjectKey(const std::string& p_key) {
  return SaveStruct().ObjectKeys().ContainsKey(p_key);
}
bool KeySerializer::RemoveObjectKey(const std::string& p_key) {
  return Remove(SaveStruct().ObjectKeys(), p_key);
}
bool KeySerializer::ContainsBaseObjectKey(const std::string& p_key) {
  return BaseSaveStruct().ObjectKeys().ContainsKey(p_key);
}
bool KeySerializer::RemoveBaseObjectKey(const std::string& p_key) {
  return Remove(BaseSaveStruct().ObjectKeys(), p_key);
}

}  // namespace orlo
