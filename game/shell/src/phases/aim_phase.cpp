#include "game/shell/phases/aim_phase.h"

#include "engine/geometry/surface_kind.h"
#include "engine/sound/sound_id.h"
#include "game/shell/close_window.h"
#include "game/shell/link_receive.h"
#include "game/shell/phases/phase_dispatch.h"
#include "game/shell/phases/phase_support.h"
#include "game/shell/shell_texts.h"
#include "game/state/snapshot.h"
#include "game/swing/swing.h"
#include "game/turn/turn_control.h"

namespace wz::game {

namespace aim_phase {

constexpr uint32_t kClubMenuFrameMs = 1000 / 15;
constexpr uint32_t kHintBlinkMs = 5000;
constexpr uint32_t kPanelRedrawMs = 100;
constexpr uint32_t kTurnWarningMs = 50000;
constexpr uint32_t kTurnTimeOutMs = 60000;

void SendPendingSnapshots(GameInstance& instance, GameOutbox& outbox) {
  PendingSnapshots& pending = instance.queues.pending_snapshots;
  const std::vector<uint8_t> snapshot = SaveSnapshot(instance.game, instance.own.markers);
  for (int32_t i = 0; i < pending.count; ++i) {
    outbox.SendSnapshot(pending.ids[static_cast<size_t>(i)], snapshot);
  }
  pending.count = 0;
}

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

void Flow(GameInstance& instance, ShellServices& services, TimeStamp now) {
  Game& game = instance.game;
  AimScreen& aim = instance.aim;
  TurnInput& input = instance.own.input;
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
      EnterPhase(instance, services, STATE_GAUGE);
      services.sound.PlaySoundEffect(SOUND_BUTTONOV);
      return;
    }
  }
  if (redraw_panel) screen.DrawBottomPanel(true);
}

// Observers waiting for a snapshot get it now; one game message, unless the club menu is in the
// way; then the aim screen's timed steps (or those of the phase the message led to) and the wind.
void Tick(GameInstance& instance, ShellServices& services, TimeStamp) {
  SendPendingSnapshots(instance, services.outbox);
  if (instance.aim.club_menu.state == kClubMenuClosed) ProcessGameMessage(instance, services);
  if (instance.window.game_closing) return;
  RunFrameFlow(instance, services);
  if (instance.window.game_closing) return;
  TickWind(instance.game, services.game_services);
}

void Draw(GameScreen& screen) { screen.DrawAimHud(); }

FramePace Pace(const GameInstance& instance) {
  const int32_t menu = instance.aim.club_menu.state;
  if (menu == kClubMenuClosed && !instance.queues.game_messages.empty()) return FramePace::kNow;
  if (menu == kClubMenuOpening || menu == kClubMenuClosing) return FramePace::kMoving;
  return FramePace::kStill;
}

}  // namespace aim_phase

const Phase kAimPhase = {
    .state = STATE_AIM,
    .enter = EnterAimState,
    .tick = aim_phase::Tick,
    .flow = aim_phase::Flow,
    .click = ClickAimPhase,
    .hover = HoverAimPhase,
    .draw = aim_phase::Draw,
    .pace = aim_phase::Pace,
    .chat_input_line = true,
    .has_scene = true,
};

void EnterAimState(GameInstance& instance, ShellServices& services) {
  Game& game = instance.game;
  PrepareTurn(game, instance.own, services.game_services);
  PutBallAtAddress(instance.playback, game.shot.shot_start);
  services.screen.UpdateCameras();
  services.screen.DrawMainView();
  if (!game.config.start.free_mode && game.shot.lie == SURFACE_GREEN) {
    SampleGreenSlope(game, instance.own.swing, services.game_services.course, game.shot.ball,
                     game.shot.aim_point);
  }
  services.screen.DrawAimHud();
  instance.cursor.visible = 1;
  instance.aim.club_menu.state = kClubMenuClosed;
  game.match.game_state = STATE_AIM;
  services.outbox.SendReady();
}

void ResetPowerBalls(TurnInput& input) { input.power_balls_left = kPowerBallStock; }

}  // namespace wz::game
