#include "display_screen.h"

#include <algorithm>

#include "engine/display/present.h"
#include "engine/draw/fill.h"
#include "engine/scene/camera.h"
#include "engine/views/views.h"
#include "game/hud/aim_hud.h"
#include "game/hud/hud_layout.h"
#include "game/hud/picture_drawing.h"
#include "game/hud/score_card.h"
#include "game/hud/shot_view.h"
#include "scene_holes.h"

namespace wz::game {

namespace {

constexpr Rect kWaitingBox{150, 260, 650, 340};

}  // namespace

DisplayScreen::DisplayScreen(DisplayDevice& display, Device3D& device, SceneHoles& holes,
                             const InstallPaths& files, Clock& clock, const StageMarks& stages)
    : display_(display),
      device_(device),
      holes_(holes),
      files_(files),
      clock_(clock),
      hud_views_(ViewContext{device, display, holes.Scene(), holes.Course(), holes.Camera(), files}),
      stages_(stages) {}

template <typename Draw>
void DisplayScreen::WithHud(Draw draw) {
  if (instance_ == nullptr || text_ == nullptr || !display_.back_buffer) return;
  GameInstance& g = *instance_;
  hud_views_.SetInputs(Inputs());
  const Surface* view_copy = display_.view_copy ? &*display_.view_copy : nullptr;
  const Surface* overview_map = display_.overview_map ? &*display_.overview_map : nullptr;
  const HudContext hud{*display_.back_buffer, view_copy,  overview_map, *text_,
                       g.faces.language_font, files_,     g.hud,        g.hud_state,
                       g.game,                g.own,      g.rules,      g.aim,
                       g.gauge,               g.playback, hud_views_,   *chat_,
                       clock_.TimeMs()};
  draw(hud);
}

void DisplayScreen::DrawLoadingPicture() {
  WithHud([&](const HudContext& hud) { game::DrawLoadingPicture(hud, loading_random_); });
}

void DisplayScreen::DrawAimHud() {
  WithHud([](const HudContext& hud) { game::DrawAimHud(hud, HudFrameOf(hud)); });
}

void DisplayScreen::DrawBottomPanel(bool restore) {
  WithHud([restore](const HudContext& hud) {
    game::DrawBottomPanel(hud, HudFrameOf(hud), restore);
  });
}

void DisplayScreen::DrawGauge() {
  WithHud([](const HudContext& hud) { game::DrawGauge(hud, HudFrameOf(hud)); });
}

void DisplayScreen::DrawFlightFrame() {
  WithHud([](const HudContext& hud) { game::DrawFlightFrame(hud); });
}

void DisplayScreen::DrawBallStoppedScreen() {
  WithHud([](const HudContext& hud) { game::DrawBallStoppedScreen(hud); });
}

void DisplayScreen::DrawScoreCard() {
  WithHud([](const HudContext& hud) { game::DrawScoreCard(hud); });
}

void DisplayScreen::RestoreBeginnerGuideArea() {
  WithHud([](const HudContext& hud) {
    const PaletteImage& guide = hud.pictures.guides[0];
    RestoreViewArea(hud, kBeginnerGuide.x, kBeginnerGuide.y, guide.header.width,
                    guide.header.height);
  });
}

void DisplayScreen::LoadSwingPictures(int32_t& swing_frames, int32_t& lie_effect_frames) {
  swing_frames = 1;
  lie_effect_frames = 0;
  if (instance_ == nullptr) return;
  game::LoadSwingPictures(instance_->hud, files_, instance_->game, swing_frames, lie_effect_frames);
}

void DisplayScreen::FreeSwingPictures() {
  if (instance_ != nullptr) game::FreeSwingPictures(instance_->hud);
}

void DisplayScreen::PresentFrame() {
  if (instance_ == nullptr) return;
  const WindowFlags& window = instance_->window;
  const GameState state = instance_->game.match.game_state;
  wz::PresentFrame(display_, {window.window_active, window.display_ready,
                              state == STATE_STARTUP || state == STATE_LOAD_HOLE,
                              instance_->cursor});
  if (state != shown_state_ && window.window_active && window.display_ready) {
    shown_state_ = state;
    stages_.Mark("shown " + std::string(GameStateName(state)));
  }
}

void DisplayScreen::DrawWaitingBox(std::string_view first_line, std::string_view second_line) {
  if (!display_.back_buffer || text_ == nullptr || instance_ == nullptr) return;
  Surface& surface = *display_.back_buffer;
  FillSurfaceRect(surface, kWaitingBox, 0x000000);
  OutlineRect(surface, kWaitingBox, kYellow);
  FontState font;
  SetTextFont(font, text_->GetCodePage(), instance_->faces.language_font, 8, 16, 1);
  DrawTextAt(*text_, font, surface, 400, 280, kYellow, first_line, kTextAlignCenter);
  DrawTextAt(*text_, font, surface, 400, 304, kYellow, second_line, kTextAlignCenter);
}

ViewInputs DisplayScreen::Inputs() const { return ViewInputsOf(instance_->game, instance_->own); }

ViewContext DisplayScreen::Context() {
  return {device_, display_, holes_.Scene(), holes_.Course(), holes_.Camera(), files_};
}

void DisplayScreen::UpdateCameras() {
  if (instance_ == nullptr || !holes_.Loaded()) return;
  ViewContext context = Context();
  OverviewMarkers markers;
  wz::UpdateCameras(context, Inputs(), markers);
  KeepOverviewMarkers(instance_->own.markers, markers);
}

void DisplayScreen::DrawMainView() {
  if (instance_ == nullptr || !holes_.Loaded()) return;
  ViewContext context = Context();
  wz::DrawMainView(context, Inputs());
}

void DisplayScreen::ReloadScene() {
  if (instance_ == nullptr || !holes_.Loaded()) return;
  BindDeviceToDisplay(device_, display_);
  ReleaseTextures(holes_.Scene());
  SetupScene(holes_.Scene(), device_, files_);
  ViewContext context = Context();
  OverviewMarkers markers;
  RenderOverviewMap(context, Inputs(), markers);
  KeepOverviewMarkers(instance_->own.markers, markers);
  SetMainCamera(device_, holes_.Camera());
  DrawMainView();
}

bool DisplayScreen::ScreenToWorld(int32_t x, int32_t y, Vector3& point) {
  if (!holes_.Loaded()) return false;
  return wz::ScreenToWorld(holes_.View(), x, y, point);
}

}  // namespace wz::game
