/*
 * Plays a puzzle in which parts are dragged from a scrolling strip onto an outlined object.
 * StartLevel takes the next object from the container chosen in OnStart, lays its parts on the
 * strip in random order and slides the strip into view. OnTouchUp then judges a dropped part: a
 * right one leaves the strip, another goes back to its place. When the strip is empty, the praise
 * voice reports to the base class, which closes the round. IsScrollEnable also tells a dragged
 * part whether it still belongs to the strip.
 */
#include "levels/common/puzzle_general.h"

#include <limits>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/object_size_getter.h"
#include "framework/input/ui_scroll_controller.h"
#include "levels/common/boy_controller.h"
#include "levels/common/difficulty_analysis.h"
#include "levels/common/puzzle_object_shadow.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kStripBottom = -350;
constexpr float kStripHeight = 200;
/// Between the strip's ends and the sides of the view.
constexpr float kStripMargin = 50;
/// Of the area in which a swipe scrolls the strip.
constexpr float kSwipeHeight = 350;
/// A part that is lifted further comes free of the strip.
constexpr float kDetachHeight = 50;

constexpr float kSlideDelay = 0.25f;
constexpr float kSlideSeconds = 1;
constexpr float kCloseGapSeconds = 0.5f;
constexpr float kOutlineInSeconds = 1;
constexpr float kOutlineOutSeconds = 0.5f;

AudioController& Sound() { return AudioController::Instance(); }

// Parts are watched through their objectSizeGetter, so a record whose component is a
// GamesTouchableObject, such as a decoration, is left to the base class.
bool IsPart(const WatchTouchableObjects& record) {
  return !record.SelfComponent.As<GamesTouchableObject>();
}

// Takes the list by value, so drawing from it leaves the object's own order alone.
std::vector<ObjectPartContainer> Shuffled(std::vector<ObjectPartContainer> parts) {
  std::vector<ObjectPartContainer> order;
  while (!parts.empty()) {
    const auto drawn = parts.begin() + Random::Index(parts.size());
    order.push_back(*drawn);
    parts.erase(drawn);
  }
  return order;
}

}  // namespace

void Puzzle_General::Describe(TypeBuilder<Puzzle_General>& type) {
  type.Base<GamesMainClass>()
      .Field("script_ScrollController", &Puzzle_General::script_ScrollController)
      .Field("list_PrefabObjects", &Puzzle_General::list_PrefabObjects)
      .Field("prefab_PuzzleObjectShadow", &Puzzle_General::prefab_PuzzleObjectShadow);
}

// Setting up a round.

void Puzzle_General::OnStart() {
  // The container comes first: the base start calls Init and leads on to StartLevel, which asks it
  // for an object.
  GenerateRndObjectController();
  GamesMainClass::OnStart();
}

void Puzzle_General::GenerateRndObjectController() {
  objectContainerToCollect = Instantiate(*Random::Pick(list_PrefabObjects));
}

// Does not call the base, so the help timer is not started here; dropping a part starts it.
void Puzzle_General::StartLevel() {
  SetObjectToCollect();
  GenerateLevelParts();
}

void Puzzle_General::SetObjectToCollect() {
  objectToCollect = objectContainerToCollect->GetNextPuzzleObject();
}

void Puzzle_General::GenerateLevelParts() {
  Node& strip = script_ScrollController->node();
  // Hidden and at its resting place while it is filled. GenerateItemPart measures the parts there
  // and shows the strip again.
  strip.SetActive(false);
  strip.SetXY({0, 0});
  CreateScrollItem();
  GenerateItemPart();
  for (const Ref<UIScrollItem>& item : script_ScrollController->GetItemsList()) {
    Instantiate(*prefab_PuzzleObjectShadow).Init(*Ref(item->ChildObj()->Get<objectSizeGetter>()));
  }
}

void Puzzle_General::CreateScrollItem() { SetScrollRects(kStripBottom); }

void Puzzle_General::SetScrollRects(float bottom) {
  const float width = UsefulFeatures::CameraSize().x;
  // In a view 1000 wide, the strip runs from -450 to 450 and the swipe area from -500 to 500.
  const Rect container{-width / 2 + kStripMargin, bottom, width - 2 * kStripMargin, kStripHeight};
  UIScrollController& strip = *script_ScrollController;
  strip.SetRectScrollConteiner(container);
  strip.SetRectScrollTouch({-width / 2, bottom, width, kSwipeHeight});
  strip.borderScrollSize = {-container.x, 0};
}

void Puzzle_General::GenerateItemPart() {
  UIScrollController& strip = *script_ScrollController;
  std::vector<Ref<UIScrollItem>>& items = strip.GetItemsList();
  for (const Ref<UIScrollItem>& item : items) Destroy(item->node());
  items.clear();

  const std::vector<ObjectPartContainer> parts = Shuffled(objectToCollect->List_ObjectsParts());
  std::vector<Vec2> sizes;
  for (const ObjectPartContainer& part : parts) sizes.emplace_back(part.TouchSize.x, kStripHeight);
  strip.AddItems(sizes);
  UIScrollView& content = *strip.UIScrollView;
  content.node().SetX(strip.RectScrollConteiner().Center().x - content.ScrollViewSize.width / 2);

  // Off while the parts are laid out; SetScrollActive turns it on again and clears the unprocessed
  // parts that PutOnStrip adds.
  SetScrollEnable(false);
  const Vec2 shift = GetScrollItemPosShift();
  // Tops can lie below zero, so the search starts at lowest, not at min, which is the smallest
  // positive normal float. With a top of -150 in a view 800 high, the slide starts at -250, which
  // puts that top at -400, the lower edge.
  float top = std::numeric_limits<float>::lowest();
  for (std::size_t i = 0; i < parts.size(); ++i) {
    PutOnStrip(parts[i], *items[i], shift);
    top = std::max(top, parts[i].Script_SizeGetter->ObjectRect().Max().y);
  }

  strip.node().SetActive(true);
  // It starts with its tallest part just below the view.
  MoveScrollToPosition(-(top + UsefulFeatures::CameraSize().y / 2), kSlideDelay);
  GenerateItemPartPlayVoice();
  ObjectToCollectShowShadow(0, kOutlineInSeconds);
}

void Puzzle_General::PutOnStrip(const ObjectPartContainer& part, UIScrollItem& item, Vec2 shift) {
  Node& obj = *part.SelfObj;
  objectSizeGetter& size = *part.Script_SizeGetter;
  script_TouchableObjectController->AddUnprocessedObject(obj);
  item.SetChildObj(obj);
  obj.SetLocalScale(Vec3(1));
  // Stands the part on the strip's floor: one 120 high is moved by (120 - 200) / 2 = -40 from the
  // middle, so its lower edge is at -100, half the strip's height down.
  const Vec2 standing{0, (size.ObjectRect().height - kStripHeight) / 2};
  item.SetChildLocalPosition({standing - size.Offset() + shift, 0});
  script_TouchableObjectController->AddWatchObject(obj, &size,
                                                   touchType::touchTestBy_objectSizeGetter, true);
}

void Puzzle_General::MoveScrollToPosition(float fromY, float delay) {
  Tween::MoveFrom(script_ScrollController->node(), {.y = fromY})
      .Delay(delay)
      .Time(kSlideSeconds)
      .Ease(Ease::OutSine)
      .OnStart(this, &Puzzle_General::OnScrollStartPosStart)
      .OnComplete(this, &Puzzle_General::OnScrollStartPosComplete);
}

void Puzzle_General::ObjectToCollectShowShadow(float delay, float time) {
  objectToCollect->Show(delay, time);
}

void Puzzle_General::OnScrollStartPosAudio() { Sound().PlaySoundEffect(SOUND_TYPE::Common_Show); }

void Puzzle_General::SetScrollActive() {
  SetScrollEnable(true);
  script_TouchableObjectController->ClearUnprocessedObjects();
}

void Puzzle_General::SetScrollEnable(bool flag) { script_ScrollController->IsScrollEnable = flag; }

// Playing it.

void Puzzle_General::OnTouchDown() {
  GamesMainClass::OnTouchDown();
  const WatchList& touched = script_TouchableObjectController->List_touched_objects();
  if (touched.empty() || !IsPart(*touched.front())) return;
  OnItemTapAudio(*touched.front()->SelfObj);
  TaskHelpTimerStop();
}

Vec3 Puzzle_General::OnMoveObjectToPosition(Vec3 newPos, WatchTouchableObjects& obj) {
  if (!IsPart(obj)) return GamesMainClass::OnMoveObjectToPosition(newPos, obj);
  if (!script_ScrollController->IsScrollEnable) return newPos;

  const float restY = obj.PointStartPosition.y;
  // With a rest at -250, a part at -210 is still on the strip, while one at -190 comes free and
  // stops the scrolling.
  if (newPos.y - restY > kDetachHeight) {
    SetScrollEnable(false);
    return newPos;
  }
  const Node& part = *obj.SelfObj;
  // Until then x comes from the part's slot, so it travels with the strip, and y cannot sink below
  // the rest.
  return {part.Parent()->Position().x + part.LocalPosition().x, std::max(newPos.y, restY),
          newPos.z};
}

void Puzzle_General::OnTouchUp() {
  const WatchList& released = script_TouchableObjectController->List_untouched_objects();
  if (released.empty()) return;
  // Copied out of the list, since a right drop removes the watch while the record is still in use.
  const WatchRecord record = released.front();
  IsPart(*record) ? OnPartDropped(*record) : GamesMainClass::OnTouchUp();
}

void Puzzle_General::OnPartDropped(const WatchTouchableObjects& record) {
  TaskHelpTimerStart();
  SetScrollEnable(true);

  Node& part = *record.SelfObj;
  const std::vector<Ref<UIScrollItem>>& items = script_ScrollController->GetItemsList();
  const auto item = std::ranges::find(
      items, &part, [](const Ref<UIScrollItem>& each) { return each->ChildObj(); });
  const ObjectPartContainer* slot = objectToCollect->IsPartInPosition(part);
  // Names are compared, not nodes, so two parts of the same name can fill each other's place.
  if (slot && item != items.end() && slot->SelfObj->name == part.name) {
    return OnRightDrop(part, static_cast<int>(item - items.begin()));
  }
  // A drop outside the slots counts as no mistake; the part just goes back.
  if (slot) OnWrongDrop(part);
  part.SetLocalPosition(record.PointStartLocalPosition);
}

void Puzzle_General::OnRightDrop(Node& part, int itemIndex) {
  // Must precede the test for an empty list, which tells whether this was the last part.
  RemoveItemFromScroll(itemIndex);
  script_TouchableObjectController->RemoveWatchObject(part);
  OnItemSetAudioTrue(part);
  if (script_BoyController) script_BoyController->AnimTrue();

  if (!script_ScrollController->GetItemsList().empty()) {
    Sound().PlayVoice(VOICE_TYPE::TRUE);
    return;
  }
  OnItemCollectComplete();
  OnBoyTrueComplete();
}

void Puzzle_General::OnWrongDrop(Node& part) {
  GamesDifficultyAnalysis::AddMistake();
  OnItemSetAudioFalse(part);
  Sound().PlayVoice(VOICE_TYPE::FALSE);
  if (script_BoyController) script_BoyController->AnimFalse();
}

void Puzzle_General::OnItemTapAudio(Node&) {
  Sound().PlaySoundEffect(SOUND_TYPE::PuzzleLevel_ItemTap);
}

void Puzzle_General::OnItemSetAudioTrue(Node&) {
  Sound().PlaySoundEffect(SOUND_TYPE::PuzzleLevel_True);
}

void Puzzle_General::OnItemSetAudioFalse(Node&) {
  Sound().PlaySoundEffect(SOUND_TYPE::PuzzleLevel_False);
}

void Puzzle_General::RemoveItemFromScroll(int itemDelIndex) {
  script_ScrollController->RemoveItem(itemDelIndex, kCloseGapSeconds);
}

void Puzzle_General::OnBoyTrueComplete() {
  ObjectToCollectHideShadow(kOutlineOutSeconds);
  // This callback sets the base class's flag for the voice; without it the round would not close.
  Sound().PlayVoice(VOICE_TYPE::WELL_DONE,
                    {.callback = {this, &GamesMainClass::OnRoundAudioComplete}});
}

void Puzzle_General::ObjectToCollectHideShadow(float time) { objectToCollect->HideShadow(time); }

}  // namespace orlo
