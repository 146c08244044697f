#include "display_screen.h"

#include <algorithm>

#include "engine/display/present.h"
#include "engine/draw/fill.h"
#include "engine/scene/camera.h"
#include "engine/views/views.h"
#include "scene_holes.h"

namespace wz {

namespace {

constexpr Rect kWaitingBox{150, 260, 650, 340};
constexpr uint32_t kYellow = 0xFFFF00;

}  // namespace

void DisplayScreen::DrawLoadingPicture() {
  if (display_.back_buffer) FillSurface(*display_.back_buffer, 0x000000);
}

void DisplayScreen::PresentFrame() {
  if (instance_ == nullptr) return;
  const WindowFlags& window = instance_->window;
  const GameState state = instance_->game.match.game_state;
  wz::PresentFrame(display_, {window.window_active, window.display_ready,
                              state == STATE_STARTUP || state == STATE_LOAD_HOLE,
                              instance_->cursor});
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

ViewInputs DisplayScreen::Inputs() const {
  ViewInputs inputs;
  const Game& game = instance_->game;
  const ShotRecord& shot = game.shot;
  inputs.shot_ball = shot.ball;
  inputs.shot_aim = shot.aim_point;
  inputs.shot_start = shot.shot_start;
  inputs.lie = static_cast<SurfaceKind>(shot.lie);
  inputs.lie_at_start = static_cast<SurfaceKind>(shot.start_lie);
  inputs.pin = game.match.pin;
  inputs.sky_number = game.pin.sky_index + 1;
  inputs.tee_point = game.hole.tee;
  inputs.green_point = game.match.green_point;
  inputs.player_count = PlayersInGame(game.match);
  inputs.shooter = shot.player;
  inputs.team_play = game.match.team_play != 0;
  for (int32_t i = 0; i < inputs.player_count; ++i) {
    const PlayerState& player = game.players[static_cast<size_t>(i)];
    inputs.players[static_cast<size_t>(i)] = {player.ball, static_cast<SurfaceKind>(player.lie),
                                              player.colour % 4, player.holed != 0};
  }
  inputs.grid_shown = game.input.grid_shown != 0;
  return inputs;
}

ViewContext DisplayScreen::Context() {
  return {device_, display_, holes_.Scene(), holes_.Course(), holes_.Camera(), files_};
}

void DisplayScreen::UpdateCameras() {
  if (instance_ == nullptr || !holes_.Loaded()) return;
  ViewContext context = Context();
  OverviewMarkers markers;
  wz::UpdateCameras(context, Inputs(), markers);
  // The overview map's markers are kept with the match, where the map click reads them.
  MatchState& match = instance_->game.match;
  match.first_markers = {markers.pin_x, markers.pin_y};
  match.second_markers = {markers.tee_x, markers.tee_y};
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
  SetMainCamera(device_, holes_.Camera());
  DrawMainView();
}

bool DisplayScreen::ScreenToWorld(int32_t x, int32_t y, Vector3& point) {
  if (!holes_.Loaded()) return false;
  return wz::ScreenToWorld(holes_.View(), x, y, point);
}

void DisplayScreen::RestoreViewBackground() {
  if (display_.back_buffer && display_.view_copy) {
    display_.back_buffer->Blit(nullptr, *display_.view_copy, nullptr);
  }
}

}  // namespace wz
