#include "game/hud/scene_hud_views.h"

#include "engine/scene/camera.h"
#include "engine/views/views.h"

namespace wz::game {

ViewInputs ViewInputsOf(const Game& game, const OwnPlay& own) {
  ViewInputs inputs;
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
  inputs.grid_shown = own.input.grid_shown != 0;
  return inputs;
}

void KeepOverviewMarkers(MapMarkers& kept, const OverviewMarkers& markers) {
  kept.pin = {markers.pin_x, markers.pin_y};
  kept.tee = {markers.tee_x, markers.tee_y};
}

bool SceneHudViews::WorldToScreen(const Vector3& point, int32_t& x, int32_t& y, float& depth) {
  ScreenPoint screen;
  depth = 0.0f;
  const bool in_front = wz::WorldToScreen(view_, point, screen, depth);
  x = screen.x;
  y = screen.y;
  return in_front;
}

void SceneHudViews::DrawBallCamView(const Vector3& p) {
  if (context_.scene.course_model == nullptr) return;
  SetBallCamCamera(context_.device, context_.camera, p, inputs_.lie_at_start,
                   ToViewport(kBallCamViewRect));
  wz::DrawBallCamView(context_, inputs_, p);
  SetMainCamera(context_.device, context_.camera);
}

}  // namespace wz::game
