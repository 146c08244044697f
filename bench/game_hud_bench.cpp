#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <string>

#include "bench_aim.h"
#include "engine/display/display_setup.h"
#include "engine/display/present.h"
#include "engine/geometry/obstacles.h"
#include "engine/geometry/terrain_queries.h"
#include "engine/scene/fixtures/hole_install.h"
#include "engine/views/views.h"
#include "game/hud/aim_hud.h"
#include "game/hud/scene_hud_views.h"
#include "platform/base/clock.h"
#include "platform/display/game_window.h"
#include "platform/text/text_renderer.h"
#include "tools/kit/golfer_strips.h"
#include "tools/kit/hud_pictures.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/palette_quantizer.h"

namespace wz {
namespace {

class NoChat final : public HudChat {
 public:
  void DrawChatLines(Surface&) override {}
  void DrawChatMenu(Surface&) override {}
};

// The benchmark hole on a headless 800 x 600 display with the kit's HUD pictures, a player aiming
// from the tee.
class HudBench {
 public:
  HudBench()
      : root_(std::filesystem::temp_directory_path() / ("hud-bench-" + std::to_string(::getpid()))),
        window_({"Tarvel", true}),
        text_("ENG") {
    HoleInstallOptions options;
    options.cell = 2.5f;
    options.tree_count = 60;
    ok_ = WriteHoleInstall(root_, options, layout_) && WriteHudPictures();
    paths_.emplace(root_);
    ok_ = ok_ && InitDisplay(display_, {window_, *paths_, clock_, text_}, {true, false}) == 0 &&
          BindDeviceToDisplay(device_, display_) &&
          LoadHoleModels(scene_, device_, *paths_, 1, 1, camera_) == 0 &&
          BuildTerrainGrid(collision_, *scene_.course_model) &&
          BuildObstacles(collision_, *scene_.course_model);
    if (!ok_) return;
    AimFromTee(inputs_, layout_.tee, layout_.green, layout_.green, layout_.pin);

    game_.match.player_count = 1;
    game_.match.game_state = STATE_AIM;
    game_.match.pin = layout_.pin;
    game_.hole.tee = layout_.tee;
    game_.hole.par = 4;
    game_.players[0].id = MakeField<kPlayerIdBytes>("BENCH");
    game_.players[0].ball = layout_.tee;
    game_.shot.ball = game_.shot.shot_start = layout_.tee;
    game_.shot.aim_point = layout_.green;
    game_.wind = {1.0f, 1.5f};
    own_.input.golfer_shown = 1;
    LoadHudImages(pictures_, *paths_, "ENG", game_.players, 1);
    views_.emplace(Context());
    views_->SetInputs(inputs_);
    OverviewMarkers markers;
    UpdateCameras(*context_, inputs_, markers);
    KeepOverviewMarkers(own_.markers, markers);
  }
  ~HudBench() {
    FreeHoleModels(scene_);
    ReleaseDisplay(display_);
    std::filesystem::remove_all(root_);
  }

  bool Ok() const { return ok_; }
  ViewContext& Context() {
    context_.emplace(ViewContext{device_, display_, scene_, collision_, camera_, *paths_});
    return *context_;
  }
  HudContext Hud() {
    return HudContext{*display_.back_buffer, &*display_.view_copy, &*display_.overview_map, text_,
                      "Arial",               *paths_,             pictures_,                state_,
                      game_,                 own_,                rules_,                   aim_,
                      gauge_,
                      playback_,             *views_,             chat_,
                      clock_.TimeMs()};
  }
  ViewInputs& Inputs() { return inputs_; }
  Game& GameRecord() { return game_; }
  AimScreen& Aim() { return aim_; }
  DisplayDevice& Display() { return display_; }

 private:
  bool WriteHudPictures() {
    tools::KitOutput out(root_);
    const tools::KitRandom random(1);
    for (const auto& [name, canvas] : tools::HudControls(text_)) out.WriteImage("Image/" + name + ".qli", tools::ToPaletteImage(canvas));
    for (const auto& [name, canvas] : tools::HudStrips(text_, random)) out.WriteImage("Image/" + name + ".qli", tools::ToPaletteImage(canvas));
    for (const auto& [name, canvas] : tools::GolferPictures(1)) out.WriteImage(name + ".qli", tools::ToPaletteImage(canvas));
    return out.ok();
  }

  std::filesystem::path root_;
  HoleInstallLayout layout_;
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
  std::optional<ViewContext> context_;
  std::optional<SceneHudViews> views_;
  Game game_;
  OwnPlay own_;
  RulesState rules_;
  AimScreen aim_;
  GaugeRun gauge_;
  ShotPlayback playback_;
  HudState state_;
  HudPictures pictures_;
  NoChat chat_;
  bool ok_ = false;
};

// The player clicks a new aim point: the main view is drawn again, the aim screen over it, and the
// frame presented.
void BM_AimChangeFrame(benchmark::State& state) {
  HudBench bench;
  if (!bench.Ok()) {
    state.SkipWithError("the hole could not be set up");
    return;
  }
  ViewContext& context = bench.Context();
  ViewInputs& inputs = bench.Inputs();
  const Vector3 aim = inputs.shot_aim;
  int step = 0;
  for (auto _ : state) {
    inputs.shot_aim = aim + Vector3(static_cast<float>(step % 41 - 20), 0.0f, 0.0f);
    bench.GameRecord().shot.aim_point = inputs.shot_aim;
    ++step;
    context.camera.ball = inputs.shot_ball;
    context.camera.aim = inputs.shot_aim;
    SetMainCamera(context.device, context.camera);
    DrawMainView(context, inputs);
    HudContext hud = bench.Hud();
    DrawAimHud(hud, HudFrameOf(hud));
    PresentFrame(bench.Display(), {});
  }
}
BENCHMARK(BM_AimChangeFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// The pointer moves onto the shot button and off again: only the control panel is drawn again,
// over its piece of the view.
void BM_HoverRedrawsControlPanel(benchmark::State& state) {
  HudBench bench;
  if (!bench.Ok()) {
    state.SkipWithError("the hole could not be set up");
    return;
  }
  {
    HudContext hud = bench.Hud();
    DrawAimHud(hud, HudFrameOf(hud));
  }
  int step = 0;
  for (auto _ : state) {
    bench.Aim().hover.button[kHudShot] = static_cast<uint8_t>(++step & 1);
    HudContext hud = bench.Hud();
    DrawBottomPanel(hud, HudFrameOf(hud), true);
  }
}
BENCHMARK(BM_HoverRedrawsControlPanel)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
}  // namespace wz
