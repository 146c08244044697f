#include "game/shell/frame_flow.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/text_utils.h"
#include "engine/geometry/surface_kind.h"
#include "engine/sound/sound_id.h"
#include "game/flight/ball_flight.h"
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
constexpr int32_t kAddressX = 400;
constexpr int32_t kAddressY = 530;
constexpr float kSlowBallSpeed = 5.0f;

bool IsShootersGame(const Game& game) { return game.shot.player == game.MyNumber(); }

bool EveryPlayerReady(const Game& game) {
  // Players that left no longer answer, so only the players still in the game count.
  for (int32_t i = 0; i < std::min(game.match.player_count, kMaxPlayers); ++i) {
    if (!game.players[static_cast<size_t>(i)].ready) return false;
  }
  return true;
}

// The club menu opens and closes over three pictures at 15 frames a second.
bool AnimateClubMenu(GameInstance& g, TimeStamp now) {
  FlowState& flow = g.flow;
  if (flow.club_menu_state != kClubMenuOpening && flow.club_menu_state != kClubMenuClosing) {
    return false;
  }
  if (ElapsedMs(now, flow.club_menu_frame_time) <= kClubMenuFrameMs) return false;
  flow.club_menu_frame_time = now;
  if (flow.club_menu_state == kClubMenuOpening) {
    if (--flow.club_menu_frame < 0) {
      flow.club_menu_frame = 0;
      flow.club_menu_state = kClubMenuOpen;
    }
  } else if (++flow.club_menu_frame >= 2) {
    flow.club_menu_frame = 2;
    flow.club_menu_state = kClubMenuClosed;
    flow.club_menu_hover = 0;
  }
  return true;
}

void RunAimFlow(GameInstance& g, ShellServices& s, TimeStamp now) {
  Game& game = g.game;
  FlowState& flow = g.flow;
  TurnInput& input = game.input;
  const bool menu_was_hovered = flow.club_menu_hover != 0;
  const int32_t menu_state_before = flow.club_menu_state;
  bool redraw_panel = AnimateClubMenu(g, now);
  if (menu_state_before == kClubMenuClosing && flow.club_menu_state == kClubMenuClosed &&
      menu_was_hovered) {
    s.screen.DrawAimHud();
  }
  if (menu_state_before == kClubMenuClosed && ElapsedMs(now, input.hint_timer) > kHintBlinkMs) {
    if (input.my_turn) {
      input.hint_phase = (input.hint_phase + 1) % 4;
      s.screen.DrawAimHud();
    }
    input.hint_timer = now;
  }
  if (ElapsedMs(now, flow.panel_redraw_time) > kPanelRedrawMs) {
    flow.panel_redraw_time = now;
    redraw_panel = true;
  }

  if (EveryPlayerReady(game) && IsShootersGame(game)) {
    if (!input.my_turn) {
      input.forced_swing = 0;
      flow.warning_shown = 0;
      flow.time_out_sent = 0;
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
      if (elapsed > kTurnWarningMs && !flow.warning_shown) {
        flow.warning_shown = 1;
        s.sound.PlaySoundEffect(SOUND_NOTIFY);
        s.chat.AddChatLine(game.config.strings[kTextTurnWarning], ChatColour::kRed);
      }
      if (elapsed > kTurnTimeOutMs && !flow.time_out_sent) {
        flow.time_out_sent = 1;
        const int32_t me = game.MyNumber();
        if (me >= 0 && me < kMaxPlayers && game.players[static_cast<size_t>(me)].time_outs >= 2) {
          s.link.SendGameEnd();
          CloseGameWindow(g, s);
          return;
        }
        s.sound.PlaySoundEffect(SOUND_NOTIFY);
        s.chat.AddChatLine(game.config.strings[kTextTurnTimedOut], ChatColour::kRed);
        s.link.SendTimeOut();
      }
    }
    if (input.forced_swing) {
      g.flow.gauge_running = 1;
      flow.hover.button[kHudShot] = 0;
      game.match.game_state = STATE_GAUGE;
      s.screen.DrawBottomPanel(true);
      s.sound.PlaySoundEffect(SOUND_BUTTONOV);
      ComputeGaugeSpeed(game);
      game.swing.gauge_start = now;
      return;
    }
  }
  if (redraw_panel) s.screen.DrawBottomPanel(true);
}

void RunGaugeFlow(GameInstance& g, ShellServices& s, TimeStamp now) {
  SwingState& swing = g.game.swing;
  if (g.flow.gauge_running) {
    swing.first_click = now;
    // A gauge speed of 0 would never reach the top; it then stops at once.
    const uint32_t speed = std::max<uint32_t>(swing.gauge_speed, 1);
    const uint32_t rise_ms = static_cast<uint32_t>(kGaugeMaximum) * 1000u / speed;
    if (ElapsedMs(now, swing.gauge_start) > rise_ms) {
      g.flow.gauge_running = 0;
    } else {
      s.screen.DrawGauge();
    }
    return;
  }
  const uint32_t first_phase = ElapsedMs(swing.first_click, swing.gauge_start);
  if (ElapsedMs(now, swing.first_click) > first_phase) {
    HandleClick(g, s, 0, 0);
  } else {
    s.screen.DrawGauge();
  }
}

int32_t ImpactFrame(const Game& game) {
  const int32_t shooter = game.shot.player;
  if (shooter < 0 || shooter >= kMaxPlayers) return 0;
  const PlayerState& player = game.players[static_cast<size_t>(shooter)];
  const size_t sex = player.sex;
  const size_t type = player.golfer_type;
  const size_t kind = game.shot.swing_kind;
  if (sex >= kSexCount || type >= kGolferTypes || kind >= static_cast<size_t>(kSwingKindCount)) {
    return 0;
  }
  return game.config.impact_frames[sex][type][kind];
}

void PlayStepSounds(GameInstance& g, ShellServices& s, const TrajectoryPoint& point) {
  const Game& game = g.game;
  const ShotRecord& shot = game.shot;
  const int32_t index = g.flow.ball_index;
  const int32_t last = g.path.last_index;
  if (index == 1) {
    int32_t sound = SOUND_PUTT;
    if (shot.start_lie == SURFACE_BUNKER || shot.ball_speed < kSlowBallSpeed) {
      sound = SOUND_SEND;
    } else if (shot.club <= 3) {
      sound = SOUND_WOOD;
    } else if (shot.club <= 10) {
      sound = SOUND_IRON;
    } else if (shot.club == 11) {
      sound = SOUND_PITCH;
    } else if (shot.club == 12) {
      sound = SOUND_SPITCH;
    }
    s.sound.PlaySoundEffect(sound);
  }
  if (point.impact) s.sound.PlaySoundEffect(point.impact_letter == 'E' ? SOUND_DNGREEN : SOUND_DNTREE);
  if (point.bounce) {
    if (point.surface == SURFACE_BUNKER) {
      s.sound.PlaySoundEffect(SOUND_DNSAND);
    } else if (point.surface != SURFACE_WATER) {
      s.sound.PlaySoundEffect(SOUND_DNGREEN);
    }
  }
  if (index == last - 1 && shot.holed && !shot.gave_up) {
    s.sound.PlaySoundEffect(SOUND_DNHOLE);
    const int32_t strokes = game.players[shot.player % kMaxPlayers].strokes_this_hole;
    if (strokes == game.hole.par) s.sound.PlaySoundEffect(SOUND_GOOD);
    if (strokes < game.hole.par) s.sound.PlaySoundEffect(SOUND_VERYGOOD);
  }
}

// One step of the playback; true when the playback has ended.
bool PlaybackStep(GameInstance& g, ShellServices& s) {
  FlowState& flow = g.flow;
  const Trajectory& path = g.path;
  const int32_t last = std::clamp(path.last_index, 0, kTrajectoryPoints - 1);
  const int32_t impact = ImpactFrame(g.game);
  const int32_t index_before = flow.ball_index;
  ++flow.swing_step;
  if (flow.ball_index < last && flow.swing_step >= impact) ++flow.ball_index;
  flow.playback_clock += kPlaybackStepMs;
  if (flow.swing_frame < flow.swing_frames - 1) ++flow.swing_frame;

  const TrajectoryPoint& start = path.points[0];
  const TrajectoryPoint& point = path.points[static_cast<size_t>(flow.ball_index)];
  flow.ball_screen_x = point.screen_x;
  flow.ball_screen_y = point.screen_y;
  flow.ball_picture_size = BallPictureSize(start.depth, point.depth, kBallPictureSizes);
  flow.ball_visible = 1;
  flow.ball_3d = point.position;

  if (flow.lie_effect_frames > 0 && flow.lie_effect_frame < flow.lie_effect_frames - 1 &&
      flow.swing_step >= impact) {
    ++flow.lie_effect_frame;
  }
  if (flow.splash_counter >= 0) ++flow.splash_counter;

  if (flow.ball_index == last - 1 && flow.ball_index != index_before &&
      path.points[static_cast<size_t>(last)].surface == SURFACE_WATER && flow.splash_counter < 0) {
    if (point.visible) {
      flow.splash_counter = 0;
      flow.splash_x = point.screen_x - 20;
      flow.splash_y = point.screen_y - 64;
      flow.splash_size = BallPictureSize(start.depth, point.depth, kSplashSizes);
    }
    s.sound.PlaySoundEffect(SOUND_DNWATER);
  }

  const bool lie_effect_done =
      flow.lie_effect_frames <= 0 || flow.lie_effect_frame >= flow.lie_effect_frames - 1;
  const bool swing_done = flow.swing_frame >= flow.swing_frames - 1;
  const bool splash_done = flow.splash_counter < 0 || flow.splash_counter >= kSplashEndCount;
  if (flow.ball_index >= last && lie_effect_done && swing_done && splash_done) {
    if (IsShootersGame(g.game)) s.link.SendBallStopped(g.game.shot);
    g.shell.cursor_visible = 1;
    g.game.match.game_state = STATE_WAIT;
    return true;
  }
  // Sounds belong to the point the ball reached, once.
  if (flow.ball_index != index_before) PlayStepSounds(g, s, point);
  return false;
}

void RunFlightFlow(GameInstance& g, ShellServices& s, TimeStamp now) {
  g.shell.cursor_visible = 0;
  FlowState& flow = g.flow;
  while (static_cast<int32_t>(now - flow.playback_clock) > static_cast<int32_t>(kPlaybackStepMs)) {
    if (PlaybackStep(g, s)) return;
  }
  s.screen.DrawFlightFrame();
}

void LeavePause(GameInstance& g, ShellServices& s) {
  Game& game = g.game;
  game.input.hint_timer = 0;
  s.screen.FreeSwingPictures();
  game.match.game_state = STATE_WAIT;
  g.flow.ball_stopped_started = 0;
  g.flow.score_card_started = 0;
}

void RunBallStoppedFlow(GameInstance& g, ShellServices& s, TimeStamp now) {
  FlowState& flow = g.flow;
  if (!flow.ball_stopped_started) {
    flow.ball_stopped_started = 1;
    flow.ball_stopped_start = now;
    return;
  }
  if (ElapsedMs(now, flow.ball_stopped_start) <= kBallStoppedPauseMs) return;
  Game& game = g.game;
  if (game.match.hole_over) {
    flow.ball_stopped_started = 0;
    s.screen.DrawScoreCard();
    game.match.game_state = STATE_SCORE_CARD;
    return;
  }
  LeavePause(g, s);
  ResetMaster(game.match);
  if (game.IsMaster()) BeginTurn(game, s.game);
}

void RunScoreCardFlow(GameInstance& g, ShellServices& s, TimeStamp now) {
  FlowState& flow = g.flow;
  if (!flow.score_card_started) {
    flow.score_card_started = 1;
    flow.score_card_start = now;
    return;
  }
  if (ElapsedMs(now, flow.score_card_start) <= kScoreCardPauseMs) return;
  Game& game = g.game;
  LeavePause(g, s);
  if (game.match.current_hole == game.config.start.end_hole) {
    CloseGameWindow(g, s);
    return;
  }
  ResetMaster(game.match);
  if (game.IsMaster()) BeginTurn(game, s.game);
}

}  // namespace

int32_t BallPictureSize(float start_depth, float depth, int32_t sizes) {
  const double ratio = double{start_depth} / depth;
  const double scaled = (1.0 - ratio) * sizes;
  if (!std::isfinite(scaled)) return 0;
  return std::clamp(SaturatingToInt32(scaled), 0, sizes - 1);
}

void RunFrameFlow(GameInstance& g, ShellServices& s) {
  const TimeStamp now = s.game.clock.TimeMs();
  switch (g.game.match.game_state) {
    case STATE_AIM: RunAimFlow(g, s, now); break;
    case STATE_GAUGE: RunGaugeFlow(g, s, now); break;
    case STATE_FLIGHT: RunFlightFlow(g, s, now); break;
    case STATE_BALL_STOPPED: RunBallStoppedFlow(g, s, now); break;
    case STATE_SCORE_CARD: RunScoreCardFlow(g, s, now); break;
    default: break;
  }
}

void StartShotPlayback(GameInstance& g, ShellServices& s) {
  StartFlight(g.game.shot, g.shot_spare_byte, g.flight);
  SimulateFlight(g.game, g.flight, g.path, s.holes.Flight());
  FlowState& flow = g.flow;
  flow.swing_step = 0;
  flow.ball_index = 0;
  flow.swing_frame = 0;
  flow.lie_effect_frame = 0;
  flow.splash_counter = -1;
  flow.playback_clock = s.game.clock.TimeMs();
  flow.ball_screen_x = kAddressX;
  flow.ball_screen_y = kAddressY;
  flow.ball_3d = g.path.points[0].position;
  int32_t swing_frames = 1;
  int32_t lie_effect_frames = 0;
  s.screen.LoadSwingPictures(swing_frames, lie_effect_frames);
  // A strip missing or shorter than one frame still counts as one frame, so playback ends.
  flow.swing_frames = std::max(swing_frames, 1);
  flow.lie_effect_frames = std::max(lie_effect_frames, 0);
  s.screen.DrawFlightFrame();
  g.game.match.game_state = STATE_FLIGHT;
}

void ResetPowerBalls(GameInstance& g) { g.game.input.power_balls_left = kPowerBallStock; }

void DrawWaitingBox(GameInstance& g, ShellServices& s) {
  s.screen.DrawWaitingBox(g.game.config.strings[kTextWaitingFirst],
                          g.game.config.strings[kTextWaitingSecond]);
}

void StartGauge(GameInstance& g, ShellServices& s) {
  Game& game = g.game;
  RandomSource& random = s.game.random;
  random.SeedRand(s.game.clock.TimeMs());
  s.window.Pause(static_cast<uint32_t>(random.Rand15() % 60));
  s.sound.PlaySoundEffect(SOUND_BUTTONOV);
  g.rules.swing_started = 1;
  g.flow.gauge_running = 1;
  g.flow.gauge_first_frame_drawn = 0;
  g.flow.hover.button[kHudShot] = 0;
  game.match.game_state = STATE_GAUGE;
  s.screen.DrawBottomPanel(true);
  ComputeGaugeSpeed(game);
  game.swing.gauge_start = s.game.clock.TimeMs();
}

}  // namespace wz
