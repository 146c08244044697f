#include "game/shell/phases/phase_support.h"

#include "game/hud/hud_layout.h"
#include "game/shell/phases/phase_dispatch.h"

namespace wz::game {

void PutBallAtAddress(ShotPlayback& playback, const Vector3& position) {
  playback.ball_picture_size = 0;
  playback.ball_visible = 1;
  playback.ball_screen_x = kAddress.x;
  playback.ball_screen_y = kAddress.y;
  playback.ball_3d = position;
}

void LeaveStopScreen(GameInstance& instance, ShellServices& services) {
  instance.own.input.hint_timer = 0;
  services.screen.FreeSwingPictures();
  EnterPhase(instance, services, STATE_WAIT);
  instance.stops.ball_stopped_started = 0;
  instance.stops.score_card_started = 0;
}

}  // namespace wz::game
