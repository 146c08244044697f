// How long the kit takes to write, stage by stage; the whole kit must stay well under 30 s.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "platform/text/text_renderer.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/golfer_strips.h"
#include "tools/kit/hole_layout.h"
#include "tools/kit/hole_model.h"
#include "tools/kit/hud_pictures.h"
#include "tools/kit/kit_sounds.h"
#include "tools/kit/kit_writer.h"
#include "tools/kit/palette_quantizer.h"

namespace wz::tools {
namespace {

void BM_LongestHoleModel(benchmark::State& state) {
  const HolePlan& plan = KitClubs()[0].holes[7];
  for (auto _ : state) benchmark::DoNotOptimize(BuildHoleModel(PlanHole(plan, false, KitRandom(1))));
}
BENCHMARK(BM_LongestHoleModel)->Unit(benchmark::kMillisecond);

void BM_HudControlsQuantized(benchmark::State& state) {
  TextRenderer text("ENG");
  for (auto _ : state) {
    for (const auto& [name, canvas] : HudControls(text)) benchmark::DoNotOptimize(ToPaletteImage(canvas));
  }
}
BENCHMARK(BM_HudControlsQuantized)->Unit(benchmark::kMillisecond);

void BM_OneGolferAllSwings(benchmark::State& state) {
  for (auto _ : state) {
    for (const auto& [name, canvas] : GolferPictures(1)) benchmark::DoNotOptimize(ToPaletteImage(canvas));
  }
}
BENCHMARK(BM_OneGolferAllSwings)->Unit(benchmark::kMillisecond);

void BM_MusicLoops(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(MusicLoops(KitRandom(1)));
}
BENCHMARK(BM_MusicLoops)->Unit(benchmark::kMillisecond);

void BM_WholeKit(benchmark::State& state) {
  const auto root = std::filesystem::temp_directory_path() / "wz_bench_kit";
  for (auto _ : state) {
    if (!WriteKit(root, kDefaultKitSeed)) state.SkipWithError("the kit could not be written");
  }
  std::filesystem::remove_all(root);
}
BENCHMARK(BM_WholeKit)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
}  // namespace wz::tools
