#include "game/shell/frame_flow.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/text_utils.h"
#include "engine/geometry/surface_kind.h"
#include "engine/sound/sound_id.h"
#include "game/flight/ball_flight.h"
#include "game/hud/hud_layout.h"
#include "game/records/club_table.h"
#include "game/shell/frame_tick.h"
#include "game/shell/mouse_input.h"
#include "game/shell/shell_texts.h"
#include "game/state/hole_start.h"
#include "game/swing/swing.h"
#include "game/turn/turn_control.h"
#include "platform/base/saturate.h"

namespace wz {

namespace {

constexpr int32_t kBallPictureSizes = 7;
constexpr int32_t kSplashSizes = 3;
constexpr float kSlowBallSpeed = 5.0f;

bool EveryPlayerReady(const Game& game) {
  // Players that left no longer answer, so only the players still in the game count.
  for (int32_t i = 0; i < PlayersInGame(game.match); ++i) {
    if (!game.players[static_cast<size_t>(i)].ready) return false;
  }
  return true;
}

// The club menu opens and closes over three pictures at 15 frames a second.
bool AnimateClubMenu(ClubMenu& menu, TimeStamp now) {
  if (menu.state != kClubMenuOpening && menu.state != kClubMenuClosing) return false;
  if (ElapsedMs(now, menu.frame_time) <= kClubMenuFrameMs) return false;
  menu.frame_time = now;
  if (menu.state == kClubMenuOpening) {
    if (--menu.frame < 0) {
      menu.frame = 0;
      menu.state = kClubMenuOpen;
    }
  } else if (++menu.frame >= 2) {
    menu.frame = 2;
    menu.state = kClubMenuClosed;
    menu.hover = 0;
  }
  return true;
}

// A view toggle, once back, stays back; an aim change stops being recent once its slope panel time
// has passed.
void KeepAimScreenTimes(AimScreen& aim, bool shooters_game, TimeStamp now) {
  aim.golfer_toggle_visible =
      ToggleVisible(aim.golfer_toggle_visible, aim.golfer_toggle_used, shooters_game, now) ? 1 : 0;
  aim.grid_toggle_visible =
      ToggleVisible(aim.grid_toggle_visible, aim.grid_toggle_used, shooters_game, now) ? 1 : 0;
  if (ElapsedMs(now, aim.aim_change_time) > kSlopePanelShownMs) aim.aim_changed = 0;
}

void RunAimFlow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  Game& game = instance.game;
  AimScreen& aim = instance.aim;
  TurnInput& input = game.input;
  GameScreen& screen = services.screen;
  KeepAimScreenTimes(aim, IsShootersGame(game), now);
  const bool menu_was_hovered = aim.club_menu.hover != 0;
  const int32_t menu_state_before = aim.club_menu.state;
  bool redraw_panel = AnimateClubMenu(aim.club_menu, now);
  if (menu_state_before == kClubMenuClosing && aim.club_menu.state == kClubMenuClosed &&
      menu_was_hovered) {
    screen.DrawAimHud();
  }
  if (menu_state_before == kClubMenuClosed && ElapsedMs(now, input.hint_timer) > kHintBlinkMs) {
    if (input.my_turn) {
      input.hint_phase = (input.hint_phase + 1) % 4;
      screen.DrawAimHud();
    }
    input.hint_timer = now;
  }
  if (ElapsedMs(now, aim.panel_redraw_time) > kPanelRedrawMs) {
    aim.panel_redraw_time = now;
    redraw_panel = true;
  }

  if (EveryPlayerReady(game) && IsShootersGame(game)) {
    if (!input.my_turn) {
      input.forced_swing = 0;
      aim.warning_shown = 0;
      aim.time_out_sent = 0;
      game.timed_out_player = -1;
      input.turn_start_time = now;
    }
    input.my_turn = 1;
  } else {
    input.my_turn = 0;
  }

  if (game.match.player_count > 1 && IsShootersGame(game)) {
    if (input.my_turn && !input.forced_swing) {
      const uint32_t elapsed = ElapsedMs(now, input.turn_start_time);
      if (elapsed > kTurnWarningMs && !aim.warning_shown) {
        aim.warning_shown = 1;
        services.sound.PlaySoundEffect(SOUND_NOTIFY);
        services.chat.AddChatLine(game.config.strings[kTextTurnWarning], ChatColour::kRed);
      }
      if (elapsed > kTurnTimeOutMs && !aim.time_out_sent) {
        aim.time_out_sent = 1;
        const PlayerState* me = PlayerInGame(game, game.MyNumber());
        if (me != nullptr && me->time_outs >= 2) {
          services.outbox.SendGameEnd();
          CloseGameWindow(instance.window, services.window);
          return;
        }
        services.sound.PlaySoundEffect(SOUND_NOTIFY);
        services.chat.AddChatLine(game.config.strings[kTextTurnTimedOut], ChatColour::kRed);
        services.outbox.SendTimeOut();
      }
    }
    if (input.forced_swing) {
      instance.gauge.running = 1;
      aim.hover.button[kHudShot] = 0;
      game.match.game_state = STATE_GAUGE;
      screen.DrawBottomPanel(true);
      services.sound.PlaySoundEffect(SOUND_BUTTONOV);
      ComputeGaugeSpeed(game);
      game.swing.gauge_start = now;
      return;
    }
  }
  if (redraw_panel) screen.DrawBottomPanel(true);
}

void RunGaugeFlow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  SwingState& swing = instance.game.swing;
  if (instance.gauge.running) {
    swing.first_click = now;
    // A gauge speed of 0 would never reach the top; it then stops at once.
    const uint32_t speed = std::max<uint32_t>(swing.gauge_speed, 1);
    const uint32_t rise_ms = static_cast<uint32_t>(kGaugeMaximum) * 1000u / speed;
    if (ElapsedMs(now, swing.gauge_start) > rise_ms) {
      instance.gauge.running = 0;
    } else {
      services.screen.DrawGauge();
    }
    return;
  }
  const uint32_t first_phase = ElapsedMs(swing.first_click, swing.gauge_start);
  if (ElapsedMs(now, swing.first_click) > first_phase) {
    HandleClick(instance, services, 0, 0);
  } else {
    services.screen.DrawGauge();
    instance.gauge.first_frame_drawn = 1;
  }
}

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

void RunFlightFlow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  instance.cursor.visible = 0;
  ShotPlayback& playback = instance.playback;
  Game& game = instance.game;
  while (static_cast<int32_t>(now - playback.clock) > static_cast<int32_t>(kPlaybackStepMs)) {
    if (PlaybackStep(playback, game, services.sound)) {
      if (playback.shot.player == game.MyNumber()) services.outbox.SendBallStopped(playback.shot);
      instance.cursor.visible = 1;
      game.match.game_state = STATE_WAIT;
      return;
    }
  }
  services.screen.DrawFlightFrame();
}

void LeavePause(Game& game, StopScreens& stops, GameScreen& screen) {
  game.input.hint_timer = 0;
  screen.FreeSwingPictures();
  game.match.game_state = STATE_WAIT;
  stops.ball_stopped_started = 0;
  stops.score_card_started = 0;
}

void RunBallStoppedFlow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  StopScreens& stops = instance.stops;
  if (!stops.ball_stopped_started) {
    stops.ball_stopped_started = 1;
    stops.ball_stopped_start = now;
    return;
  }
  if (ElapsedMs(now, stops.ball_stopped_start) <= kBallStoppedPauseMs) return;
  Game& game = instance.game;
  if (game.match.hole_over) {
    stops.ball_stopped_started = 0;
    services.screen.DrawScoreCard();
    game.match.game_state = STATE_SCORE_CARD;
    return;
  }
  LeavePause(game, stops, services.screen);
  ResetMaster(game.match);
  if (game.IsMaster()) BeginTurn(game, services.game_services);
}

void RunScoreCardFlow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  StopScreens& stops = instance.stops;
  if (!stops.score_card_started) {
    stops.score_card_started = 1;
    stops.score_card_start = now;
    return;
  }
  if (ElapsedMs(now, stops.score_card_start) <= kScoreCardPauseMs) return;
  Game& game = instance.game;
  LeavePause(game, stops, services.screen);
  if (game.match.current_hole == game.config.start.end_hole) {
    CloseGameWindow(instance.window, services.window);
    return;
  }
  ResetMaster(game.match);
  if (game.IsMaster()) BeginTurn(game, services.game_services);
}

}  // namespace

int32_t BallPictureSize(float start_depth, float depth, int32_t sizes) {
  const double ratio = double{start_depth} / depth;
  const double scaled = (1.0 - ratio) * sizes;
  if (!std::isfinite(scaled)) return 0;
  return std::clamp(SaturatingToInt32(scaled), 0, sizes - 1);
}

void RunFrameFlow(GameInstance& instance, ShellServices& services) {
  const TimeStamp now = services.game_services.clock.TimeMs();
  switch (instance.game.match.game_state) {
    case STATE_AIM: RunAimFlow(instance, services, now); break;
    case STATE_GAUGE: RunGaugeFlow(instance, services, now); break;
    case STATE_FLIGHT: RunFlightFlow(instance, services, now); break;
    case STATE_BALL_STOPPED: RunBallStoppedFlow(instance, services, now); break;
    case STATE_SCORE_CARD: RunScoreCardFlow(instance, services, now); break;
    default: break;
  }
}

void StartShotPlayback(GameInstance& instance, ShellServices& services, const ShotRecord& shot,
                       uint8_t shot_spare_byte) {
  ShotPlayback& playback = instance.playback;
  Game& game = instance.game;
  const ShotFlight flown =
      SimulateFlight(FlightInputsOf(game, shot, shot_spare_byte), services.holes.Flight());
  playback.path = flown.path;
  playback.shot = shot;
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

void PutBallAtAddress(ShotPlayback& playback, const Vector3& position) {
  playback.ball_picture_size = 0;
  playback.ball_visible = 1;
  playback.ball_screen_x = kAddress.x;
  playback.ball_screen_y = kAddress.y;
  playback.ball_3d = position;
}

void ResetPowerBalls(TurnInput& input) { input.power_balls_left = kPowerBallStock; }

void DrawWaitingBox(const Game& game, GameScreen& screen) {
  screen.DrawWaitingBox(game.config.strings[kTextWaitingFirst],
                        game.config.strings[kTextWaitingSecond]);
}

void StartGauge(GameInstance& instance, ShellServices& services) {
  Game& game = instance.game;
  Clock& clock = services.game_services.clock;
  RandomSource& random = services.game_services.random;
  random.SeedRand(clock.TimeMs());
  services.window.Pause(static_cast<uint32_t>(random.Rand15() % 60));
  services.sound.PlaySoundEffect(SOUND_BUTTONOV);
  instance.rules.swing_started = 1;
  instance.gauge.running = 1;
  instance.gauge.first_frame_drawn = 0;
  instance.aim.hover.button[kHudShot] = 0;
  game.match.game_state = STATE_GAUGE;
  services.screen.DrawBottomPanel(true);
  ComputeGaugeSpeed(game);
  game.swing.gauge_start = clock.TimeMs();
}

}  // namespace wz
