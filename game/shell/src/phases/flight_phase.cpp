#include "game/shell/phases/flight_phase.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/surface_kind.h"
#include "engine/sound/sound_id.h"
#include "game/flight/ball_flight.h"
#include "game/records/club_table.h"
#include "game/shell/phases/phase_dispatch.h"
#include "game/shell/phases/phase_support.h"
#include "platform/base/saturate.h"

namespace wz::game {

namespace flight_phase {

constexpr int32_t kBallPictureSizes = 7;
constexpr int32_t kSplashSizes = 3;
constexpr int32_t kSplashEndCount = 9;
constexpr float kSlowBallSpeed = 5.0f;

int32_t ImpactFrame(const Game& game, const ShotRecord& shot) {
  const PlayerState* player = PlayerInGame(game, shot.player);
  if (player == nullptr) return 0;
  const size_t sex = player->sex;
  const size_t type = player->golfer_type;
  const size_t kind = shot.swing_kind;
  if (sex >= kSexCount || type >= kGolferTypes || kind >= static_cast<size_t>(kSwingKindCount)) {
    return 0;
  }
  return game.config.impact_frames[sex][type][kind];
}

void PlayStepSounds(const Game& game, const ShotPlayback& playback, SoundEffects& sound,
                    const TrajectoryPoint& point) {
  const ShotRecord& shot = playback.shot;
  const int32_t index = playback.ball_index;
  const int32_t last = playback.path.last_index;
  if (index == 1) {
    int32_t effect = SOUND_PUTT;
    if (shot.start_lie == SURFACE_BUNKER || shot.ball_speed < kSlowBallSpeed) {
      effect = SOUND_SEND;
    } else if (IsWood(shot.club)) {
      effect = SOUND_WOOD;
    } else if (IsIron(shot.club)) {
      effect = SOUND_IRON;
    } else if (shot.club == kPitchingWedge) {
      effect = SOUND_PITCH;
    } else if (shot.club == kSandWedge) {
      effect = SOUND_SPITCH;
    }
    sound.PlaySoundEffect(effect);
  }
  if (point.impact)
    sound.PlaySoundEffect(point.impact_letter == 'E' ? SOUND_DNGREEN : SOUND_DNTREE);
  if (point.bounce) {
    if (point.surface == SURFACE_BUNKER) {
      sound.PlaySoundEffect(SOUND_DNSAND);
    } else if (point.surface != SURFACE_WATER) {
      sound.PlaySoundEffect(SOUND_DNGREEN);
    }
  }
  const PlayerState* shooter = PlayerInGame(game, shot.player);
  if (index == last - 1 && shot.holed && !shot.gave_up && shooter != nullptr) {
    sound.PlaySoundEffect(SOUND_DNHOLE);
    const int32_t strokes = shooter->strokes_this_hole;
    if (strokes == game.hole.par) sound.PlaySoundEffect(SOUND_GOOD);
    if (strokes < game.hole.par) sound.PlaySoundEffect(SOUND_VERYGOOD);
  }
}

// One step of the playback; true when the playback has ended.
bool PlaybackStep(ShotPlayback& playback, const Game& game, SoundEffects& sound) {
  const Trajectory& path = playback.path;
  const int32_t last = std::clamp(path.last_index, 0, kTrajectoryPoints - 1);
  const int32_t impact = ImpactFrame(game, playback.shot);
  const int32_t index_before = playback.ball_index;
  ++playback.swing_step;
  if (playback.ball_index < last && playback.swing_step >= impact) ++playback.ball_index;
  playback.clock += kPlaybackStepMs;
  if (playback.swing_frame < playback.swing_frames - 1) ++playback.swing_frame;

  const TrajectoryPoint& start = path.points[0];
  const TrajectoryPoint& point = path.points[static_cast<size_t>(playback.ball_index)];
  playback.ball_screen_x = point.screen_x;
  playback.ball_screen_y = point.screen_y;
  playback.ball_picture_size = BallPictureSize(start.depth, point.depth, kBallPictureSizes);
  playback.ball_visible = 1;
  playback.ball_3d = point.position;

  if (playback.lie_effect_frames > 0 &&
      playback.lie_effect_frame < playback.lie_effect_frames - 1 && playback.swing_step >= impact) {
    ++playback.lie_effect_frame;
  }
  if (playback.splash_counter >= 0) ++playback.splash_counter;

  if (playback.ball_index == last - 1 && playback.ball_index != index_before &&
      path.points[static_cast<size_t>(last)].surface == SURFACE_WATER &&
      playback.splash_counter < 0) {
    if (point.visible) {
      playback.splash_counter = 0;
      playback.splash_x = point.screen_x - 20;
      playback.splash_y = point.screen_y - 64;
      playback.splash_size = BallPictureSize(start.depth, point.depth, kSplashSizes);
    }
    sound.PlaySoundEffect(SOUND_DNWATER);
  }

  const bool lie_effect_done = playback.lie_effect_frames <= 0 ||
                               playback.lie_effect_frame >= playback.lie_effect_frames - 1;
  const bool swing_done = playback.swing_frame >= playback.swing_frames - 1;
  const bool splash_done =
      playback.splash_counter < 0 || playback.splash_counter >= kSplashEndCount;
  if (playback.ball_index >= last && lie_effect_done && swing_done && splash_done) return true;
  // Sounds belong to the point the ball reached, once.
  if (playback.ball_index != index_before) PlayStepSounds(game, playback, sound, point);
  return false;
}

void Flow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  instance.cursor.visible = 0;
  ShotPlayback& playback = instance.playback;
  Game& game = instance.game;
  while (static_cast<int32_t>(now - playback.clock) > static_cast<int32_t>(kPlaybackStepMs)) {
    if (PlaybackStep(playback, game, services.sound)) {
      if (playback.shot.player == game.MyNumber()) services.outbox.SendBallStopped(playback.shot);
      instance.cursor.visible = 1;
      EnterPhase(instance, services, STATE_WAIT);
      return;
    }
  }
  services.screen.DrawFlightFrame();
}

// The shot that came back: its ball path is computed and its playback starts. The played shot,
// with where the ball stopped, becomes the game's shot.
void StartShotPlayback(GameInstance& instance, ShellServices& services) {
  ShotPlayback& playback = instance.playback;
  Game& game = instance.game;
  const ShotFlight flown = SimulateFlight(
      FlightInputsOf(game, playback.shot, playback.shot_spare_byte), services.holes.Flight());
  playback.path = flown.path;
  ApplyFlightResult(flown.result, playback.shot);
  game.shot = playback.shot;
  game.last_flight_surface = flown.result.last_surface;
  playback.swing_step = 0;
  playback.ball_index = 0;
  playback.swing_frame = 0;
  playback.lie_effect_frame = 0;
  playback.splash_counter = -1;
  playback.clock = services.game_services.clock.TimeMs();
  PutBallAtAddress(playback, playback.path.points[0].position);
  int32_t swing_frames = 1;
  int32_t lie_effect_frames = 0;
  services.screen.LoadSwingPictures(swing_frames, lie_effect_frames);
  // A strip missing or shorter than one frame still counts as one frame, so playback ends.
  playback.swing_frames = std::max(swing_frames, 1);
  playback.lie_effect_frames = std::max(lie_effect_frames, 0);
  services.screen.DrawFlightFrame();
  instance.game.match.game_state = STATE_FLIGHT;
}

void Draw(GameScreen& screen) { screen.DrawFlightFrame(); }

FramePace Pace(const GameInstance&) { return FramePace::kMoving; }

}  // namespace flight_phase

const Phase kFlightPhase = {
    .state = STATE_FLIGHT,
    .enter = flight_phase::StartShotPlayback,
    .tick = flight_phase::Flow,
    .flow = flight_phase::Flow,
    .draw = flight_phase::Draw,
    .pace = flight_phase::Pace,
    .chat_input_line = true,
    .has_scene = true,
};

int32_t BallPictureSize(float start_depth, float depth, int32_t sizes) {
  const double ratio = double{start_depth} / depth;
  const double scaled = (1.0 - ratio) * sizes;
  if (!std::isfinite(scaled)) return 0;
  return std::clamp(SaturatingToInt32(scaled), 0, sizes - 1);
}

}  // namespace wz::game
