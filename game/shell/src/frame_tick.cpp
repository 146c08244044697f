#include "game/shell/frame_tick.h"

#include "engine/geometry/surface_kind.h"
#include "engine/sound/sound_id.h"
#include "game/shell/frame_flow.h"
#include "game/shell/link_receive.h"
#include "game/shell/mouse_input.h"
#include "game/state/hole_start.h"
#include "game/state/snapshot.h"
#include "game/swing/swing.h"
#include "game/turn/turn_control.h"

namespace wz {

namespace {

constexpr uint32_t kCursorFrameMs = 125;
constexpr uint32_t kWaitingBoxMs = 10000;

void AdvanceCursor(GameInstance& g, TimeStamp now) {
  ShellState& shell = g.shell;
  if (!shell.cursor_visible) return;
  if (ElapsedMs(now, shell.cursor_timer) > kCursorFrameMs) {
    shell.cursor_timer = now;
    shell.cursor_frame = shell.cursor_frame >= 2 ? 0 : shell.cursor_frame + 1;
  }
}

void SendPendingSnapshots(GameInstance& g, ShellServices& s) {
  PendingSnapshots& pending = g.queues.pending_snapshots;
  for (int32_t i = 0; i < pending.count; ++i) {
    s.link.SendSnapshot(pending.ids[static_cast<size_t>(i)], SaveSnapshot(g.game));
  }
  pending.count = 0;
}

void TickWaitState(GameInstance& g, ShellServices& s, TimeStamp now) {
  ShellState& shell = g.shell;
  if (!shell.waiting_box_armed) {
    shell.waiting_box_armed = true;
    shell.waiting_box_start = now;
  } else if (ElapsedMs(now, shell.waiting_box_start) > kWaitingBoxMs) {
    DrawWaitingBox(g, s);
    shell.waiting_box_armed = false;
  }
  ProcessGameMessage(g, s);
}

}  // namespace

void FrameTick(GameInstance& g, ShellServices& s) {
  const TimeStamp now = s.game.clock.TimeMs();
  AdvanceCursor(g, now);
  MatchState& match = g.game.match;
  switch (match.game_state) {
    case STATE_STARTUP:
      s.screen.DrawLoadingPicture();
      s.screen.PresentFrame();
      RunStartupPhase(g, s);
      break;
    case STATE_LOAD_HOLE:
      s.screen.DrawLoadingPicture();
      RunLoadHolePhase(g, s);
      if (g.shell.game_closing) return;
      s.screen.PresentFrame();
      s.sound.PlaySoundEffect(SOUND_BACK);
      break;
    case STATE_AIM:
      SendPendingSnapshots(g, s);
      if (g.flow.club_menu_state == kClubMenuClosed) ProcessGameMessage(g, s);
      if (g.shell.game_closing) return;
      RunFrameFlow(g, s);
      if (g.shell.game_closing) return;
      TickWind(g.game, s.game);
      break;
    case STATE_GAUGE:
    case STATE_FLIGHT:
      RunFrameFlow(g, s);
      break;
    case STATE_BALL_STOPPED:
    case STATE_SCORE_CARD:
      RunFrameFlow(g, s);
      g.shell.ball_stop_seen = 1;
      break;
    case STATE_WAIT:
      TickWaitState(g, s, now);
      break;
    default:
      break;
  }
  if (match.game_state != STATE_WAIT) g.shell.waiting_box_armed = false;
  if (g.shell.game_closing) return;
  if (g.shell.redraw_pending) {
    g.shell.redraw_pending = false;
    RedrawForState(g, s);
    return;
  }
  const GameState state = match.game_state;
  if (state != STATE_STARTUP && state != STATE_LOAD_HOLE && state != STATE_GAUGE) {
    s.screen.DrawChatInputLine();
  }
  s.screen.PresentFrame();
  s.chat.AgeChatLines();
}

void RunStartupPhase(GameInstance& g, ShellServices& s) {
  ReadGameInfoFile(s.game.files, g.game.config);
  LoadHudImages(g.hud, s.game.files);
  StartNewGame(g.game, s.game);
  g.game.match.game_state = STATE_LOAD_HOLE;
}

void RunLoadHolePhase(GameInstance& g, ShellServices& s) {
  Game& game = g.game;
  if (ReadHoleFile(game, s.game) != 0 ||
      !s.holes.LoadHoleModels(game.config.start.club_code, game.match.current_hole)) {
    s.link.SendGameEnd();
    CloseGameWindow(g, s);
    return;
  }
  StartHolePlay(game, s.game);
  game.match.next_hole_sent = 0;
  if (game.IsMaster()) BeginTurn(game, s.game);
  game.match.game_state = STATE_WAIT;
}

void EnterAimState(GameInstance& g, ShellServices& s) {
  Game& game = g.game;
  PrepareTurn(game, s.game);
  s.screen.UpdateCameras();
  s.screen.DrawMainView();
  if (!game.config.start.free_mode && game.shot.lie == SURFACE_GREEN) {
    SampleGreenSlope(game, s.game.course, game.shot.ball, game.shot.aim_point);
  }
  s.screen.DrawAimHud();
  g.shell.cursor_visible = 1;
  g.flow.club_menu_state = kClubMenuClosed;
  game.match.game_state = STATE_AIM;
  s.link.SendReady();
}

void RedrawForState(GameInstance& g, ShellServices& s) {
  switch (g.game.match.game_state) {
    case STATE_AIM: s.screen.DrawAimHud(); break;
    case STATE_FLIGHT: s.screen.DrawFlightFrame(); break;
    case STATE_BALL_STOPPED: s.screen.DrawBallStoppedScreen(); break;
    case STATE_SCORE_CARD: s.screen.DrawScoreCard(); break;
    default: break;
  }
}

void ReloadSceneForState(GameInstance& g, ShellServices& s) {
  const GameState state = g.game.match.game_state;
  if (state == STATE_AIM || state == STATE_FLIGHT || state == STATE_BALL_STOPPED) {
    s.screen.ReloadScene();
  }
}

void HandleMouseMove(GameInstance& g, ShellServices& s, uint16_t x, uint16_t y) {
  g.shell.cursor_x = x;
  g.shell.cursor_y = y;
  HandleHover(g, s, x, y);
}

void HandleMouseDown(GameInstance& g, ShellServices& s, uint16_t x, uint16_t y) {
  HandleClick(g, s, x, y);
}

void CloseGameWindow(GameInstance& g, ShellServices& s) {
  if (g.shell.game_closing) return;
  g.shell.game_closing = true;
  s.window.DestroyGameWindow();
}

}  // namespace wz
