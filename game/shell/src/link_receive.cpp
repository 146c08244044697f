#include "game/shell/link_receive.h"

#include <algorithm>

#include "engine/assets/text_utils.h"
#include "engine/sound/sound_id.h"
#include "game/link/message_payloads.h"
#include "game/rules/ball_stopped.h"
#include "game/rules/give_and_leave.h"
#include "game/shell/frame_tick.h"
#include "game/shell/frame_flow.h"
#include "game/shell/shell_texts.h"
#include "game/state/snapshot.h"
#include "game/turn/turn_control.h"

namespace wz {

namespace {

constexpr size_t kSnapshotHoleOffset = 132;
constexpr int kForcedEndPauses = 10;
constexpr uint32_t kForcedEndPauseMs = 100;

bool IsPlayerInGame(const Game& game, int32_t player) {
  return player >= 0 && player < std::min(game.match.player_count, kMaxPlayers);
}

// The shot record of a turn, aim, shot or ball-stopped message, when it is whole, within its
// tables and names a player of the game.
std::optional<ShotRecord> ReadShot(const Game& game, std::span<const uint8_t> body) {
  std::optional<ShotRecord> shot = DecodeShotRecord(body);
  if (!shot || !IsPlayerInGame(game, shot->player) || shot->lie >= kSurfaceKindCount ||
      shot->start_lie >= kSurfaceKindCount) {
    return std::nullopt;
  }
  return shot;
}

void OnTurnBeginMessage(GameInstance& g, ShellServices& s, std::span<const uint8_t> body) {
  const auto shot = ReadShot(g.game, body);
  if (!shot) return;
  g.shell.ball_stop_seen = 0;
  g.game.shot = *shot;
  g.game.match.current_player = shot->player;
  OnTurnBegin(g.rules);
  EnterAimState(g, s);
}

void OnReadyMessage(GameInstance& g, ShellServices& s, std::span<const uint8_t> body) {
  const auto player = ReadPlayerNumberBody(body);
  if (!player) return;
  g.game.players[*player].ready = 1;
  OnPlayerReady(g.rules);
  s.screen.DrawAimHud();
}

void OnAimMessage(GameInstance& g, ShellServices& s, std::span<const uint8_t> body) {
  const auto shot = ReadShot(g.game, body);
  if (!shot) return;
  g.game.shot = *shot;
  if (g.game.MyNumber() != shot->player) s.screen.DrawAimHud();
}

void OnShotMessage(GameInstance& g, ShellServices& s, std::span<const uint8_t> body) {
  if (!ShouldPlayShot(g.rules)) return;
  const auto shot = ReadShot(g.game, body);
  if (!shot) return;
  g.game.shot = *shot;
  g.shot_spare_byte = body.size() > kShotRecordBytes ? body[kShotRecordBytes] : 0;
  StartShotPlayback(g, s);
}

void OnBallStoppedMessage(GameInstance& g, ShellServices& s, std::span<const uint8_t> body) {
  const auto shot = ReadShot(g.game, body);
  if (!shot) return;
  // A stop the rules refuse (a second one for the turn) must not leave its record behind.
  const ShotRecord kept = g.game.shot;
  g.game.shot = *shot;
  if (!OnBallStopped(g.game, g.rules, s.rules)) {
    g.game.shot = kept;
    return;
  }
  s.screen.DrawBallStoppedScreen();
}

void OnNextHoleMessage(GameInstance& g, ShellServices& s, std::span<const uint8_t> body) {
  MatchState& match = g.game.match;
  if (!ReadPlayerNumberBody(body) || !match.hole_over) return;
  const int32_t next = match.current_hole + 1;
  if (next >= kHoleCount || next > g.game.config.start.end_hole) return;
  s.sound.StopBackgroundMusic();
  s.holes.FreeHoleModels();
  match.current_hole = next;
  g.shell.ball_stop_seen = 0;
  match.game_state = STATE_LOAD_HOLE;
}

void OnTimeOutMessage(GameInstance& g, std::span<const uint8_t> body) {
  if (!ReadPlayerNumberBody(body)) return;
  Game& game = g.game;
  const int32_t current = game.match.current_player;
  if (!IsPlayerInGame(game, current)) return;
  game.input.forced_swing = 1;
  game.timed_out_player = current;
  PlayerState& player = game.players[static_cast<size_t>(current)];
  player.time_outs = static_cast<uint8_t>(player.time_outs + 1);
}

void OnSnapshotMessage(GameInstance& g, ShellServices& s, std::span<const uint8_t> body) {
  const StartSettings& start = g.game.config.start;
  if (!start.my_observer || !start.obs_game_join) return;
  // Checked whole on a copy first, so a broken snapshot leaves the hole and the wait as they are.
  Game trial = g.game;
  if (body.size() < kGameSnapshotBytes || !RestoreSnapshot(trial, body)) return;
  const int32_t hole = body[kSnapshotHoleOffset];
  if (hole >= kHoleCount) return;
  g.received_snapshot.assign(body.begin(), body.begin() + kGameSnapshotBytes);
  s.sound.StopBackgroundMusic();
  s.holes.FreeHoleModels();
  g.game.match.current_hole = hole;
  RunLoadHolePhase(g, s);
  s.sound.PlaySoundEffect(SOUND_BACK);
  RestoreSnapshot(g.game, g.received_snapshot);
  g.game.config.start.obs_game_join = false;
  s.screen.UpdateCameras();
  s.screen.DrawMainView();
  RedrawForState(g, s);
  s.screen.PresentFrame();
  g.shell.cursor_visible = 1;
}

void OnPinMessage(GameInstance& g, std::span<const uint8_t> body) {
  const auto pin = DecodePinRecord(body, g.game.sky_picture_count);
  if (!pin) return;
  PlacePin(g.game, *pin);
}

void OnWindMessage(GameInstance& g, std::span<const uint8_t> body) {
  const auto wind = DecodeWindState(body);
  if (wind) g.game.wind = *wind;
}

void OnObserverJoined(GameInstance& g, ShellServices& s, const LinkEnvelope& envelope) {
  if (envelope.SenderText().empty()) return;
  if (g.game.match.game_state == STATE_AIM) {
    s.link.SendSnapshot(envelope.sender, SaveSnapshot(g.game));
    return;
  }
  g.queues.pending_snapshots.Add(envelope.sender);
}

void OnForcedEnd(GameInstance& g, ShellServices& s) {
  const std::string own_id = s.link.OwnIdText();
  const std::string text = ReplaceText("{id}", g.game.config.strings[kTextForcedEnd], own_id);
  s.link.SendNotice(text, true, 0, true);
  s.chat.AddChatLine(text, ChatColour::kRed);
  RedrawForState(g, s);
  for (int i = 0; i < kForcedEndPauses; ++i) {
    s.window.Pause(kForcedEndPauseMs);
    s.screen.PresentFrame();
  }
  s.link.SendGameEnd();
  CloseGameWindow(g, s);
}

}  // namespace

bool PendingSnapshots::Add(const EnvelopeId& id) {
  if (count < 0 || static_cast<size_t>(count) >= kCapacity) return false;
  ids[static_cast<size_t>(count)] = id;
  ++count;
  return true;
}

void ReceiveFromClient(GameInstance& g, ShellServices& s, std::span<const uint8_t> block) {
  std::optional<LinkEnvelope> envelope = DecodeEnvelope(block);
  if (!envelope) return;
  if (IsChatCode(envelope->Code())) {
    g.queues.chat_messages.push_back(std::move(*envelope));
  } else {
    g.queues.game_messages.push_back(std::move(*envelope));
  }
  ShowNextChatMessage(g, s);
}

void ShowNextChatMessage(GameInstance& g, ShellServices& s) {
  if (g.queues.chat_messages.empty()) return;
  const LinkEnvelope envelope = std::move(g.queues.chat_messages.front());
  g.queues.chat_messages.pop_front();
  const std::string_view text = ReadTextBody(envelope.Body());
  switch (envelope.Code()) {
    case GM_CHAT:
      s.chat.AddSenderLine(envelope.SenderText(), text);
      break;
    case GM_NOTICE_SOUND:
      s.chat.AddChatLine(text, ChatColour::kYellow);
      s.sound.PlaySoundEffect(SOUND_NOTIFY);
      break;
    case GM_NOTICE:
      s.chat.AddChatLine(text, ChatColour::kYellow);
      break;
    case GM_WARNING:
      s.chat.AddChatLine(text, ChatColour::kRed);
      break;
    default:
      break;
  }
}

void ProcessGameMessage(GameInstance& g, ShellServices& s) {
  if (g.queues.game_messages.empty()) return;
  const LinkEnvelope envelope = std::move(g.queues.game_messages.front());
  g.queues.game_messages.pop_front();
  const GameMessageCode code = envelope.Code();
  const StartSettings& start = g.game.config.start;
  if (start.my_observer && start.obs_game_join && code != GM_SNAPSHOT) return;
  const std::span<const uint8_t> body = envelope.Body();
  switch (code) {
    case GM_TURN_BEGIN: OnTurnBeginMessage(g, s, body); break;
    case GM_READY: OnReadyMessage(g, s, body); break;
    case GM_AIM: OnAimMessage(g, s, body); break;
    case GM_SHOT: OnShotMessage(g, s, body); break;
    case GM_BALL_STOPPED: OnBallStoppedMessage(g, s, body); break;
    case GM_GIVE_VOTE: HandleGiveVote(g.game, g.rules, s.rules, envelope.SenderText()); break;
    case GM_NEXT_HOLE: OnNextHoleMessage(g, s, body); break;
    case GM_TIME_OUT: OnTimeOutMessage(g, body); break;
    case GM_SNAPSHOT: OnSnapshotMessage(g, s, body); break;
    case GM_PIN: OnPinMessage(g, body); break;
    case GM_WIND: OnWindMessage(g, body); break;
    case GM_PLAYER_LEFT:
      HandlePlayerLeft(g.game, g.rules, s.rules, envelope.TargetText(), g.shell.ball_stop_seen != 0);
      break;
    case GM_OBSERVER_JOINED: OnObserverJoined(g, s, envelope); break;
    case GM_FORCED_END: OnForcedEnd(g, s); break;
    default: break;
  }
}

}  // namespace wz
