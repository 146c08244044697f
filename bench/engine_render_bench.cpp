#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/display/display_setup.h"
#include "engine/geometry/obstacles.h"
#include "engine/geometry/terrain_queries.h"
#include "engine/scene/fixtures/hole_install.h"
#include "engine/views/views.h"
#include "platform/base/clock.h"
#include "platform/display/game_window.h"
#include "platform/text/text_renderer.h"

namespace wz {
namespace {

// A hole of more than 20,000 triangles loaded onto a headless 800 x 600 display, as the game
// holds it while the player aims.
class RenderBench {
 public:
  RenderBench()
      : root_(std::filesystem::temp_directory_path() / ("render-bench-" + std::to_string(::getpid()))),
        window_({"Tarvel", true, CodePage::kCp949}),
        text_("ENG") {
    HoleInstallOptions options;
    options.cell = 2.5f;
    options.tree_count = 60;
    ok_ = WriteHoleInstall(root_, options, layout_);
    paths_.emplace(root_);
    ok_ = ok_ && InitDisplay(display_, {window_, *paths_, clock_, text_}, {true, false}) == 0 &&
          BindDeviceToDisplay(device_, display_) &&
          LoadHoleModels(scene_, device_, *paths_, 1, 1, camera_) == 0 &&
          BuildTerrainGrid(collision_, *scene_.course_model) &&
          BuildObstacles(collision_, *scene_.course_model);
    inputs_.tee_point = layout_.tee;
    inputs_.green_point = layout_.green;
    inputs_.pin = layout_.pin;
    inputs_.sky_number = 1;
    inputs_.shot_ball = inputs_.shot_start = layout_.tee;
    inputs_.shot_aim = layout_.green;
    inputs_.lie = inputs_.lie_at_start = SURFACE_TEE;
    inputs_.player_count = 1;
    inputs_.players[0] = {layout_.tee, SURFACE_TEE, 0, false};
  }
  ~RenderBench() {
    FreeHoleModels(scene_);
    ReleaseDisplay(display_);
    std::filesystem::remove_all(root_);
  }

  bool Ok() const { return ok_; }
  size_t Triangles() const { return layout_.triangle_count; }
  ViewContext Context() { return {device_, display_, scene_, collision_, camera_, *paths_}; }
  ViewInputs& Inputs() { return inputs_; }
  const Device3D& Device() const { return device_; }

 private:
  std::filesystem::path root_;
  HoleLayout layout_;
  std::optional<InstallPaths> paths_;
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

// The main view re-rendered as the aim swings across the hole, as while the player drags.
void BM_DrawMainView(benchmark::State& state) {
  RenderBench bench;
  if (!bench.Ok()) {
    state.SkipWithError("the hole could not be set up");
    return;
  }
  ViewContext context = bench.Context();
  ViewInputs& inputs = bench.Inputs();
  OverviewMarkers markers;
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
  state.counters["course_triangles"] = static_cast<double>(bench.Triangles());
  // The time column is the time per frame; these say how much each frame held.
  state.counters["triangles_drawn_per_frame"] =
      benchmark::Counter(static_cast<double>(drawn), benchmark::Counter::kAvgIterations);
  state.counters["triangles_per_s"] =
      benchmark::Counter(static_cast<double>(triangles), benchmark::Counter::kIsRate);
  state.counters["pixels_per_s"] =
      benchmark::Counter(static_cast<double>(pixels), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DrawMainView)->Unit(benchmark::kMillisecond)->UseRealTime();

// The ball-camera inset, rendered every frame of the shot playback.
void BM_DrawBallCamView(benchmark::State& state) {
  RenderBench bench;
  if (!bench.Ok()) {
    state.SkipWithError("the hole could not be set up");
    return;
  }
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
BENCHMARK(BM_DrawBallCamView)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wz
