#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <thread>

#include "bench_aim.h"
#include "engine/assets/asset_paths.h"
#include "engine/display/display_setup.h"
#include "engine/geometry/obstacles.h"
#include "engine/geometry/terrain_queries.h"
#include "engine/scene/fixtures/hole_install.h"
#include "engine/views/views.h"
#include "game/records/hole_record.h"
#include "platform/base/clock.h"
#include "platform/base/files.h"
#include "platform/display/game_window.h"
#include "platform/text/text_renderer.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/kit_writer.h"

namespace wz {
namespace {

// Where a view of a hole is drawn from: the ball on the tee, aiming along the hole.
struct HoleShot {
  Vector3 tee;
  Vector3 aim;
  Vector3 pin;
};

// A hole of an install loaded onto a headless 800 x 600 display, as the game holds it while the
// player aims.
class RenderBench {
 public:
  RenderBench(const std::filesystem::path& root, int32_t club, int32_t hole, uint32_t threads)
      : paths_(root), window_({"Tarvel", true}), text_("ENG") {
    ok_ = InitDisplay(display_, {window_, paths_, clock_, text_}, {true, false}) == 0 &&
          BindDeviceToDisplay(device_, display_) && device_.SetRasterThreads(threads) == 0 &&
          LoadHoleModels(scene_, device_, paths_, club, hole, camera_) == 0 &&
          BuildTerrainGrid(collision_, *scene_.course_model) &&
          BuildObstacles(collision_, *scene_.course_model);
  }
  ~RenderBench() {
    FreeHoleModels(scene_);
    ReleaseDisplay(display_);
  }

  // Puts the ball on the tee, the aim and the pin where the shot says.
  void Aim(const HoleShot& shot) { AimFromTee(inputs_, shot.tee, shot.aim, shot.pin, shot.pin); }

  bool Ok() const { return ok_; }
  const MeshModel& Course() const { return *scene_.course_model; }
  const CourseCollision& Collision() const { return collision_; }
  ViewContext Context() { return {device_, display_, scene_, collision_, camera_, paths_}; }
  ViewInputs& Inputs() { return inputs_; }
  const Device3D& Device() const { return device_; }

 private:
  InstallPaths paths_;
  HeadlessWindow window_;
  SystemClock clock_;
  TextRenderer text_;
  DisplayDevice display_;
  Device3D device_;
  HoleScene scene_;
  CourseCollision collision_;
  CameraState camera_;
  ViewInputs inputs_;
  bool ok_ = false;
};

// The built-in benchmark hole: fine terrain and many trees, written once per run.
class BenchmarkHoleInstall {
 public:
  BenchmarkHoleInstall()
      : root_(std::filesystem::temp_directory_path() / ("render-bench-" + std::to_string(::getpid()))) {
    HoleInstallOptions options;
    options.cell = 2.5f;
    options.tree_count = 60;
    ok_ = WriteHoleInstall(root_, options, layout_);
  }
  ~BenchmarkHoleInstall() { std::filesystem::remove_all(root_); }

  bool ok_ = false;
  std::filesystem::path root_;
  HoleInstallLayout layout_;
};

const BenchmarkHoleInstall& BenchmarkHole() {
  static const BenchmarkHoleInstall install;
  return install;
}

// The install the kit writer makes, written once per run (one golfer type: the views draw none).
class KitInstall {
 public:
  KitInstall() : root_(std::filesystem::temp_directory_path() / ("render-bench-kit-" + std::to_string(::getpid()))) {
    ok_ = tools::WriteKit(root_, tools::kDefaultKitSeed,
                          tools::KitScope{tools::kKitClubCount, tools::kHolesPerClub, 1})
              .Ok();
  }
  ~KitInstall() { std::filesystem::remove_all(root_); }

  bool ok_ = false;
  std::filesystem::path root_;
};

const KitInstall& Kit() {
  static const KitInstall install;
  return install;
}

// The tee and aim points of a kit hole from its Hole.ini, dropped onto the course.
bool KitHoleShot(const RenderBench& bench, int32_t club, int32_t hole, HoleShot& shot) {
  const InstallPaths paths(Kit().root_);
  const std::optional<std::filesystem::path> file = paths.Resolve(MakeHolePath(club, hole, "Hole.ini"));
  if (!file) return false;
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(*file);
  if (!bytes) return false;
  const HoleParseResult parsed = ParseHoleRecord(*bytes);
  if (parsed.error != HoleFileError::kNone) return false;
  const HoleRecord& r = parsed.record;
  shot.tee = Vector3(r.tee_x, 0.0f, r.tee_z);
  shot.aim = Vector3(r.aim_x, 0.0f, r.aim_z);
  shot.pin = Vector3(r.green_x, 0.0f, r.green_z);
  for (Vector3* p : {&shot.tee, &shot.aim, &shot.pin}) {
    if (!DropToTerrain(bench.Collision(), bench.Course(), *p)) return false;
  }
  return true;
}

// The main view re-rendered as the aim swings 20 yards either side, as while the player drags.
void DrawMainViews(benchmark::State& state, RenderBench& bench) {
  ViewContext context = bench.Context();
  ViewInputs& inputs = bench.Inputs();
  const Vector3 aim = inputs.shot_aim;
  uint64_t triangles = 0;
  uint64_t drawn = 0;
  uint64_t pixels = 0;
  int step = 0;
  for (auto _ : state) {
    inputs.shot_aim = aim + Vector3(static_cast<float>(step % 41 - 20), 0.0f, 0.0f);
    ++step;
    context.camera.ball = inputs.shot_ball;
    context.camera.aim = inputs.shot_aim;
    SetMainCamera(context.device, context.camera);
    DrawMainView(context, inputs);
    triangles += bench.Device().Stats().triangles_in;
    drawn += bench.Device().Stats().triangles_drawn;
    pixels += bench.Device().Stats().pixels_written;
  }
  state.counters["triangles_per_frame"] =
      benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kAvgIterations);
  // The time column is the time per frame; these say how much each frame held.
  state.counters["triangles_drawn_per_frame"] =
      benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
  state.counters["pixels_per_s"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}

// The rasterizer threads of a run: one, or as many as the machine has.
uint32_t PoolThreads() { return std::max(2u, std::thread::hardware_concurrency()); }

void BM_DrawMainView(benchmark::State& state) {
  const BenchmarkHoleInstall& install = BenchmarkHole();
  RenderBench bench(install.root_, 1, 1, static_cast<uint32_t>(state.range(0)));
  if (!install.ok_ || !bench.Ok()) {
    state.SkipWithError("the hole could not be set up");
    return;
  }
  bench.Aim({install.layout_.tee, install.layout_.green, install.layout_.pin});
  DrawMainViews(state, bench);
}
BENCHMARK(BM_DrawMainView)->ArgName("threads")->Arg(1)->Arg(PoolThreads())
    ->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_KitMainView(benchmark::State& state, int32_t club, int32_t hole) {
  RenderBench bench(Kit().root_, club, hole, static_cast<uint32_t>(state.range(0)));
  HoleShot shot;
  if (!Kit().ok_ || !bench.Ok() || !KitHoleShot(bench, club, hole, shot)) {
    state.SkipWithError("the kit hole could not be set up");
    return;
  }
  bench.Aim(shot);
  DrawMainViews(state, bench);
}

// Of each club of the kit, the longest hole (the most ground and trees to draw) and the shortest
// over water (the view most filled by near ground and sky).
const bool kKitHolesRegistered = [] {
  for (int32_t club = 0; club < tools::kKitClubCount; ++club) {
    const auto& holes = tools::KitClubs()[size_t(club)].holes;
    int32_t longest = 0, short_water = -1;
    for (int32_t h = 0; h < tools::kHolesPerClub; ++h) {
      if (holes[size_t(h)].length_yards > holes[size_t(longest)].length_yards) longest = h;
      if (holes[size_t(h)].water &&
          (short_water < 0 || holes[size_t(h)].length_yards < holes[size_t(short_water)].length_yards)) {
        short_water = h;
      }
    }
    for (const int32_t hole : {longest, short_water}) {
      if (hole < 0) continue;
      const std::string name = "BM_KitMainView/club:" + std::to_string(club) + "/hole:" + std::to_string(hole);
      benchmark::RegisterBenchmark(name.c_str(), BM_KitMainView, club, hole)
          ->ArgName("threads")->Arg(1)->Arg(PoolThreads())
          ->Unit(benchmark::kMillisecond)->UseRealTime();
    }
  }
  return true;
}();

// The ball-camera inset, rendered every frame of the shot playback.
void BM_DrawBallCamView(benchmark::State& state) {
  const BenchmarkHoleInstall& install = BenchmarkHole();
  RenderBench bench(install.root_, 1, 1, static_cast<uint32_t>(state.range(0)));
  if (!install.ok_ || !bench.Ok()) {
    state.SkipWithError("the hole could not be set up");
    return;
  }
  bench.Aim({install.layout_.tee, install.layout_.green, install.layout_.pin});
  ViewContext context = bench.Context();
  ViewInputs& inputs = bench.Inputs();
  OverviewMarkers markers;
  UpdateCameras(context, inputs, markers);
  int step = 0;
  for (auto _ : state) {
    const Vector3 p = inputs.tee_point + (inputs.green_point - inputs.tee_point) *
                                             (static_cast<float>(step++ % 100) / 100.0f) +
                      Vector3(0.0f, 20.0f, 0.0f);
    SetBallCamCamera(context.device, context.camera, p, SURFACE_TEE, ToViewport(kBallCamViewRect));
    DrawBallCamView(context, inputs, p);
  }
}
BENCHMARK(BM_DrawBallCamView)->ArgName("threads")->Arg(1)->Arg(PoolThreads())
    ->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wz
