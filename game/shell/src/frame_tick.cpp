#include "game/shell/frame_tick.h"

#include "engine/assets/asset_paths.h"
#include "engine/assets/text_utils.h"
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

constexpr uint32_t kWaitingBoxMs = 10000;

void AdvanceCursor(Cursor& cursor, TimeStamp now) {
  if (!cursor.visible) return;
  if (ElapsedMs(now, cursor.timer) > kCursorFrameMs) {
    cursor.timer = now;
    cursor.frame = cursor.frame >= 2 ? 0 : cursor.frame + 1;
  }
}

void SendPendingSnapshots(PendingSnapshots& pending, const Game& game, GameOutbox& outbox) {
  for (int32_t i = 0; i < pending.count; ++i) {
    outbox.SendSnapshot(pending.ids[static_cast<size_t>(i)], SaveSnapshot(game));
  }
  pending.count = 0;
}

void TickWaitState(GameInstance& instance, ShellServices& services, TimeStamp now) {
  WaitingBox& box = instance.waiting_box;
  if (!box.armed) {
    box.armed = true;
    box.start = now;
  } else if (ElapsedMs(now, box.start) > kWaitingBoxMs) {
    DrawWaitingBox(instance.game, services.screen);
    box.armed = false;
  }
  ProcessGameMessage(instance, services);
}

}  // namespace

void FrameTick(GameInstance& instance, ShellServices& services) {
  const TimeStamp now = services.game_services.clock.TimeMs();
  AdvanceCursor(instance.cursor, now);
  const WindowFlags& window = instance.window;
  MatchState& match = instance.game.match;
  switch (match.game_state) {
    case STATE_STARTUP:
      services.screen.DrawLoadingPicture();
      services.screen.PresentFrame();
      RunStartupPhase(instance, services);
      break;
    case STATE_LOAD_HOLE:
      services.screen.DrawLoadingPicture();
      RunLoadHolePhase(instance, services);
      if (window.game_closing) return;
      services.screen.PresentFrame();
      services.sound.PlaySoundEffect(SOUND_BACK);
      break;
    case STATE_AIM:
      SendPendingSnapshots(instance.queues.pending_snapshots, instance.game, services.outbox);
      if (instance.aim.club_menu.state == kClubMenuClosed) ProcessGameMessage(instance, services);
      if (window.game_closing) return;
      RunFrameFlow(instance, services);
      if (window.game_closing) return;
      TickWind(instance.game, services.game_services);
      break;
    case STATE_GAUGE:
    case STATE_FLIGHT: RunFrameFlow(instance, services); break;
    case STATE_BALL_STOPPED:
    case STATE_SCORE_CARD:
      RunFrameFlow(instance, services);
      instance.stops.ball_stop_seen = 1;
      break;
    case STATE_WAIT: TickWaitState(instance, services, now); break;
    default: break;
  }
  if (match.game_state != STATE_WAIT) instance.waiting_box.armed = false;
  if (window.game_closing) return;
  if (services.chat.TakeRedrawRequest()) {
    RedrawForState(instance.game, services.screen);
    return;
  }
  const GameState state = match.game_state;
  if (state != STATE_STARTUP && state != STATE_LOAD_HOLE && state != STATE_GAUGE) {
    services.screen.DrawChatInputLine();
  }
  services.screen.PresentFrame();
  services.chat.AgeChatLines();
}

void RunStartupPhase(GameInstance& instance, ShellServices& services) {
  const InstallPaths& files = services.game_services.files;
  ReadGameInfoFile(files, instance.game.config);
  LoadHudImages(instance.hud, files, instance.game.config.options.language, instance.game.players,
                instance.game.match.player_count);
  StartNewGame(instance.game, services.game_services);
  instance.game.match.game_state = STATE_LOAD_HOLE;
}

std::string HoleFileFailure(const InstallPaths& files, int32_t club, int32_t hole) {
  if (hole < 0 || hole >= kHoleCount) {
    return "hole " + FormatInteger(hole) + " of club " + FormatInteger(club) + " does not exist";
  }
  const std::string name = MakeHolePath(club, hole, "Hole.ini");
  if (!files.Resolve(name)) return ShownInstallName(name) + ": not found";
  return ShownInstallName(name) + ": damaged or not a hole record";
}

void RunLoadHolePhase(GameInstance& instance, ShellServices& services) {
  Game& game = instance.game;
  const int32_t club = game.config.start.club_code;
  const int32_t hole = game.match.current_hole;
  std::string failure;
  if (ReadHoleFile(game, services.game_services) != 0) {
    failure = HoleFileFailure(services.game_services.files, club, hole);
  } else if (!services.holes.LoadHoleModels(club, hole)) {
    failure = services.holes.LoadFailure();
  }
  if (!failure.empty()) {
    instance.window.failure = std::move(failure);
    services.outbox.SendGameEnd();
    CloseGameWindow(instance.window, services.window);
    return;
  }
  StartHolePlay(game, services.game_services);
  game.match.next_hole_sent = 0;
  if (game.IsMaster()) BeginTurn(game, services.game_services);
  game.match.game_state = STATE_WAIT;
}

void EnterAimState(GameInstance& instance, ShellServices& services) {
  Game& game = instance.game;
  PrepareTurn(game, services.game_services);
  PutBallAtAddress(instance.playback, game.shot.shot_start);
  services.screen.UpdateCameras();
  services.screen.DrawMainView();
  if (!game.config.start.free_mode && game.shot.lie == SURFACE_GREEN) {
    SampleGreenSlope(game, services.game_services.course, game.shot.ball, game.shot.aim_point);
  }
  services.screen.DrawAimHud();
  instance.cursor.visible = 1;
  instance.aim.club_menu.state = kClubMenuClosed;
  game.match.game_state = STATE_AIM;
  services.outbox.SendReady();
}

void RedrawForState(const Game& game, GameScreen& screen) {
  switch (game.match.game_state) {
    case STATE_AIM: screen.DrawAimHud(); break;
    case STATE_FLIGHT: screen.DrawFlightFrame(); break;
    case STATE_BALL_STOPPED: screen.DrawBallStoppedScreen(); break;
    case STATE_SCORE_CARD: screen.DrawScoreCard(); break;
    default: break;
  }
}

void ReloadSceneForState(const Game& game, GameScreen& screen) {
  const GameState state = game.match.game_state;
  if (state == STATE_AIM || state == STATE_FLIGHT || state == STATE_BALL_STOPPED) {
    screen.ReloadScene();
  }
}

void HandleMouseMove(GameInstance& instance, ShellServices& services, uint16_t x, uint16_t y) {
  instance.cursor.x = x;
  instance.cursor.y = y;
  HandleHover(instance, services, x, y);
}

void HandleMouseDown(GameInstance& instance, ShellServices& services, uint16_t x, uint16_t y) {
  HandleClick(instance, services, x, y);
}

void CloseGameWindow(WindowFlags& window, GameWindowControl& control) {
  if (window.game_closing) return;
  window.game_closing = true;
  control.DestroyGameWindow();
}

}  // namespace wz
