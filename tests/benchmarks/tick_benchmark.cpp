#include <benchmark/benchmark.h>

#include "engine/animation/tween.h"
#include "engine/base/random.h"
#include "support/stage.h"

namespace orlo {
namespace {

constexpr int kSpritesPerSkeleton = 50;

/// Each leg starts the next, as the game's idle motions do, so starting and ending count too.
void Wander(Node& sprite) {
  Tween::MoveTo(sprite, {.x = Random::Range(-500, 500), .y = Random::Range(-350, 350)})
      .Time(Random::Range(0.5f, 2))
      .Ease(Ease::InOutSine)
      .OnComplete(&sprite, [&sprite] { Wander(sprite); });
}

/// The budget: under 0.5 ms for 1,000 sprites, and at most 12 times that for ten times as many.
void TickWithoutDrawing(benchmark::State& state) {
  Stage stage;
  stage.Load(R"([{"name": "Field"}])");
  stage.AddResource("Templates/Dot.json", R"({"SpriteRenderer": {"sprite": "White"}})");
  stage.AddResource("Templates/Figure.json",
                    R"({"Skeleton": {"rig": "Orlo", "animation": "idle", "loop": true}})");
  Node& field = stage["Field"];
  for (int i = 0; i < state.range(0); ++i) {
    Wander(Instantiate(LoadTemplate("Dot"), &field));
    if (i % kSpritesPerSkeleton == 0) Instantiate(LoadTemplate("Figure"), &field);
  }
  stage.Wait(2);

  for (auto _ : state) stage.Tick();
  if (!stage.Faults().empty()) state.SkipWithError("the scene has faults");
}
BENCHMARK(TickWithoutDrawing)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace orlo
