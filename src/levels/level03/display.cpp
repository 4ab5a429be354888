/*
 * Draws a round's task, shows it as slots and matches pieces to them. GenerateTask gives the old
 * slots back to the pool, deals new forms and colours, and has the rows laid out last, when the
 * new slots have their pictures. CheckItemByTask then fills slots one at a time until
 * CheckRoundComplete finds none active. The slide tweens move the node's y, which IsShown and
 * CheckGarbageIntersect read to tell where the display is.
 */
#include "levels/level03/display.h"

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "engine/scene/describe.h"
#include "framework/core/useful_features.h"
#include "framework/input/polygon_collider_controller.h"
#include "levels/level03/display_rows.h"
#include "media/audio_controller.h"

namespace orlo {
namespace {

constexpr float kShownY = 435;
constexpr float kHiddenY = 667;

// Forms can't exceed 4 nor colours 5, the counts of their enums, and the row layout takes at most
// 12 slots. Neither may exceed `fewestSlots`, or some drawn values would not be dealt.
struct TaskSize {
  int forms, colors, fewestSlots, mostSlots;
};

/// From `FIRST` to `HARD`, then for anything harder.
constexpr TaskSize kTaskSizes[] = {
    {1, 3, 3, 3}, {2, 3, 4, 5}, {3, 3, 6, 7}, {4, 5, 7, 9}, {4, 5, 9, 9}};

/// Draws `different` values, and deals them out in turn until there are `count`.
template <class Enum>
std::vector<Enum> Deal(int different, int count) {
  const std::vector<int> drawn =
      UsefulFeatures::GenerateRandomList(0, static_cast<int>(Enum::COUNT), different);
  std::vector<Enum> dealt;
  // The index wraps, so values recur evenly: two drawn for five slots come out as a, b, a, b, a.
  // `different` must not be 0.
  for (int i = 0; i < count; ++i) dealt.push_back(static_cast<Enum>(drawn[i % different]));
  return dealt;
}

template <class T>
T TakeAny(std::vector<T>& items) {
  const auto place = items.begin() + Random::Index(items.size());
  // Copied before the erase, which moves the later items down into its place. The list must not be
  // empty.
  const T taken = *place;
  items.erase(place);
  return taken;
}

}  // namespace

void Level_03_Display::Describe(TypeBuilder<Level_03_Display>& type) {
  type.Base<ObjectPoolControllerList>()
      .Field("areaPattern", &Level_03_Display::areaPattern)
      .Field("selfPolygonCollider2D", &Level_03_Display::selfPolygonCollider2D);
}

void Level_03_Display::GenerateTask(GAME_DIFFICULTY difficulty) {
  list_PrevPatternTask.clear();
  // The exchange empties the task at once, while the loop goes on over the old slots. On the first
  // call there are none, so the previous task is empty.
  for (const auto& slot : std::exchange(list_PatternTask, {})) {
    addObject(*slot);
    list_PrevPatternTask.push_back(slot->gStruct);
  }

  // A difficulty past the table takes its last row. So does a negative one, which becomes huge as
  // an unsigned number.
  const TaskSize& size =
      kTaskSizes[std::min(static_cast<std::size_t>(difficulty), std::size(kTaskSizes) - 1)];
  const int slots = Random::Int(size.fewestSlots, size.mostSlots);
  std::vector<GARBAGE_FORM> forms = Deal<GARBAGE_FORM>(size.forms, slots);
  GenerateGarbagePattern(std::move(forms), Deal<GARBAGE_COLOR>(size.colors, slots));
  SetPatternPosition();
}

void Level_03_Display::GenerateGarbagePattern(std::vector<GARBAGE_FORM> forms,
                                              std::vector<GARBAGE_COLOR> colors) {
  // Both lists have one entry for each slot, so testing one is enough. The same pair can come up
  // more than once.
  while (!colors.empty()) {
    const Level_03_GarbageStruct kind{TakeAny(forms), TakeAny(colors)};
    auto& slot = getObject<Level_03_GarbagePattern>();
    slot.Init(kind);
    // A pooled slot may still have the scale of an earlier layout, and CalculateArea multiplies
    // whatever scale it finds.
    slot.script_SpriteRender->SetScale(Vec2(1));
    slot.node().SetParent(&node());
    list_PatternTask.emplace_back(slot);
  }
}

void Level_03_Display::SetPatternPosition() {
  Level_03_DisplayRowStruct(*areaPattern, list_PatternTask).CalculateArea();
}

bool Level_03_Display::CheckGarbageIntersect(const Level_03_GarbageItem& piece) const {
  // The comparison is strict, so the test fails at exactly kHiddenY, where HideDisplay's tween
  // ends.
  return node().Position().y < kHiddenY &&
         PolygonCollider2DController::CheckIntersect(GetAreaPatternToVectorArr(), piece.Center());
}

bool Level_03_Display::CheckItemByTask(Level_03_GarbageItem& piece) {
  // A copy of the references, so that the erasing below leaves the task itself whole.
  auto candidates = list_PatternTask;
  std::erase_if(candidates, [&](const auto& slot) {
    return !slot->IsTaskActive() || slot->gStruct != piece.gStruct;
  });
  // This has to come before ranges::min, which needs at least one element.
  if (candidates.empty()) return false;

  const auto remoteness = [&](const auto& slot) {
    return glm::distance(slot->Center(), piece.Center());
  };
  std::ranges::min(candidates, {}, remoteness)->SetTaskComplete(piece);
  return true;
}

bool Level_03_Display::CheckRoundComplete() const {
  return std::ranges::none_of(list_PatternTask, &Level_03_GarbagePattern::IsTaskActive);
}

void Level_03_Display::ShowDisplay(float time) {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Show);
  Tween::MoveTo(node(), {.y = kShownY})
      .Time(time)
      .Ease(Ease::OutBack)
      .OnComplete(this, &Level_03_Display::OnShowComplete);
}

void Level_03_Display::HideDisplay(float time) {
  AudioController::Instance().PlaySoundEffect(SOUND_TYPE::Common_Hide);
  Tween::MoveTo(node(), {.y = kHiddenY})
      .Time(time)
      .Ease(Ease::InBack)
      .OnComplete(this, &Level_03_Display::OnHideComplete);
}

// An exact match: it relies on the tween leaving the node at precisely kShownY.
bool Level_03_Display::IsShown() const { return node().Position().y == kShownY; }

std::vector<Vec2> Level_03_Display::GetAreaPatternToVectorArr() const {
  const std::vector<Vec3> corners = areaPattern->AnchorPositions();
  return {corners.begin(), corners.end()};
}

}  // namespace orlo
