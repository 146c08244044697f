#include "game/shell/link_receive.h"

#include <algorithm>

#include "engine/assets/text_utils.h"
#include "engine/sound/sound_id.h"
#include "game/rules/ball_stopped.h"
#include "game/rules/give_and_leave.h"
#include "game/shell/frame_tick.h"
#include "game/shell/phases/load_hole_phase.h"
#include "game/shell/phases/phase_dispatch.h"
#include "game/shell/shell_texts.h"
#include "game/state/snapshot.h"
#include "game/turn/turn_control.h"
#include "protocol/link/message_payloads.h"

namespace wz::game {

namespace {

constexpr int kForcedEndPauses = 10;
constexpr uint32_t kForcedEndPauseMs = 100;

// The shot record of a turn, aim, shot or ball-stopped message, when it is whole, within its
// tables and names a player of the game. Every game computes the shot's wind in the ground plane;
// a record with an upward or downward wind could only be forged, and such a wind keeps the flight
// walking the course grid for minutes.
std::optional<ShotRecord> ReadShot(const Game& game, std::span<const uint8_t> body) {
  std::optional<ShotRecord> shot = DecodeShotRecord(body);
  if (!shot || !IsPlayerInGame(game.match, shot->player) || shot->lie >= kSurfaceKindCount ||
      shot->start_lie >= kSurfaceKindCount || shot->wind.y != 0.0f) {
    return std::nullopt;
  }
  return shot;
}

void OnTurnBeginMessage(GameInstance& instance, ShellServices& services,
                        std::span<const uint8_t> body) {
  const auto shot = ReadShot(instance.game, body);
  if (!shot) return;
  instance.stops.ball_stop_seen = 0;
  instance.game.shot = *shot;
  instance.game.match.current_player = shot->player;
  OnTurnBegin(instance.rules);
  EnterPhase(instance, services, STATE_AIM);
}

void OnReadyMessage(GameInstance& instance, ShellServices& services,
                    std::span<const uint8_t> body) {
  const auto number = ReadPlayerNumberBody(body);
  if (!number) return;
  PlayerState* player = PlayerInGame(instance.game, *number);
  if (player == nullptr) return;
  player->ready = 1;
  OnPlayerReady(instance.rules);
  services.screen.DrawAimHud();
}

void OnAimMessage(GameInstance& instance, ShellServices& services, std::span<const uint8_t> body) {
  const auto shot = ReadShot(instance.game, body);
  if (!shot) return;
  instance.game.shot = *shot;
  if (instance.game.MyNumber() != shot->player) services.screen.DrawAimHud();
}

void OnShotMessage(GameInstance& instance, ShellServices& services, std::span<const uint8_t> body) {
  if (!ShouldPlayShot(instance.rules)) return;
  const auto shot = ReadShot(instance.game, body);
  if (!shot) return;
  instance.playback.shot = *shot;
  instance.playback.shot_spare_byte = body.size() > kShotRecordBytes ? body[kShotRecordBytes] : 0;
  EnterPhase(instance, services, STATE_FLIGHT);
}

void OnBallStoppedMessage(GameInstance& instance, ShellServices& services,
                          std::span<const uint8_t> body) {
  const auto shot = ReadShot(instance.game, body);
  if (!shot) return;
  if (!OnBallStopped(instance.game, instance.rules, services.rules, *shot)) return;
  EnterPhase(instance, services, STATE_BALL_STOPPED);
}

void OnNextHoleMessage(GameInstance& instance, ShellServices& services,
                       std::span<const uint8_t> body) {
  MatchState& match = instance.game.match;
  if (!ReadPlayerNumberBody(body) || !match.hole_over) return;
  const int32_t next = match.current_hole + 1;
  if (next >= kHoleCount || next > instance.game.config.start.end_hole) return;
  services.sound.StopBackgroundMusic();
  services.holes.FreeHoleModels();
  match.current_hole = next;
  instance.stops.ball_stop_seen = 0;
  EnterPhase(instance, services, STATE_LOAD_HOLE);
}

void OnTimeOutMessage(Game& game, TurnInput& input, std::span<const uint8_t> body) {
  if (!ReadPlayerNumberBody(body)) return;
  const int32_t current = game.match.current_player;
  PlayerState* player = PlayerInGame(game, current);
  if (player == nullptr) return;
  input.forced_swing = 1;
  game.timed_out_player = current;
  player->time_outs = static_cast<uint8_t>(player->time_outs + 1);
}

void OnSnapshotMessage(GameInstance& instance, ShellServices& services,
                       std::span<const uint8_t> body) {
  const StartSettings& start = instance.game.config.start;
  if (!start.my_observer || !start.obs_game_join) return;
  // Checked whole first, so a broken snapshot leaves the hole and the wait as they are.
  const std::optional<CheckedSnapshot> snapshot =
      CheckSnapshot(body, instance.game.sky_picture_count);
  if (!snapshot) return;
  services.sound.StopBackgroundMusic();
  services.holes.FreeHoleModels();
  instance.game.match.current_hole = snapshot->Hole();
  RunLoadHolePhase(instance, services);
  services.sound.PlaySoundEffect(SOUND_BACK);
  ApplySnapshot(instance.game, instance.own.markers, *snapshot);
  instance.game.config.start.obs_game_join = false;
  services.screen.UpdateCameras();
  services.screen.DrawMainView();
  RedrawForState(instance.game, services.screen);
  services.screen.PresentFrame();
  instance.cursor.visible = 1;
}

void OnPinMessage(Game& game, std::span<const uint8_t> body) {
  const auto pin = DecodePinRecord(body, game.sky_picture_count);
  if (!pin) return;
  PlacePin(game, *pin);
}

void OnWindMessage(Game& game, std::span<const uint8_t> body) {
  const auto wind = DecodeWindState(body);
  if (wind) game.wind = *wind;
}

void OnObserverJoined(GameInstance& instance, ShellServices& services,
                      const LinkEnvelope& envelope) {
  if (envelope.SenderText().empty()) return;
  if (instance.game.match.game_state == STATE_AIM) {
    services.outbox.SendSnapshot(envelope.sender, SaveSnapshot(instance.game, instance.own.markers));
    return;
  }
  instance.queues.pending_snapshots.Add(envelope.sender);
}

void OnForcedEnd(GameInstance& instance, ShellServices& services) {
  const std::string own_id = OwnIdText(instance.game);
  const std::string text =
      ReplaceText("{id}", instance.game.config.strings[kTextForcedEnd], own_id);
  services.outbox.SendNotice(text, true, 0, true);
  services.chat.AddChatLine(text, ChatColour::kRed);
  RedrawForState(instance.game, services.screen);
  for (int i = 0; i < kForcedEndPauses; ++i) {
    services.window.Pause(kForcedEndPauseMs);
    services.screen.PresentFrame();
  }
  services.outbox.SendGameEnd();
  CloseGameWindow(instance.window, services.window);
}

}  // namespace

bool PendingSnapshots::Add(const EnvelopeId& id) {
  if (count < 0 || static_cast<size_t>(count) >= kCapacity) return false;
  ids[static_cast<size_t>(count)] = id;
  ++count;
  return true;
}

void ReceiveFromClient(GameInstance& instance, ShellServices& services,
                       std::span<const uint8_t> block) {
  std::optional<LinkEnvelope> envelope = DecodeEnvelope(block);
  if (!envelope) return;
  if (IsChatCode(envelope->Code())) {
    instance.queues.chat_messages.push_back(std::move(*envelope));
  } else {
    instance.queues.game_messages.push_back(std::move(*envelope));
  }
  ShowNextChatMessage(instance.queues, services);
}

void ShowNextChatMessage(LinkQueues& queues, ShellServices& services) {
  if (queues.chat_messages.empty()) return;
  const LinkEnvelope envelope = std::move(queues.chat_messages.front());
  queues.chat_messages.pop_front();
  const std::string_view text = ReadTextBody(envelope.Body());
  switch (envelope.Code()) {
    case GM_CHAT: services.chat.AddSenderLine(envelope.SenderText(), text); break;
    case GM_NOTICE_SOUND:
      services.chat.AddChatLine(text, ChatColour::kYellow);
      services.sound.PlaySoundEffect(SOUND_NOTIFY);
      break;
    case GM_NOTICE: services.chat.AddChatLine(text, ChatColour::kYellow); break;
    case GM_WARNING: services.chat.AddChatLine(text, ChatColour::kRed); break;
    default: break;
  }
}

void ProcessGameMessage(GameInstance& instance, ShellServices& services) {
  if (instance.queues.game_messages.empty()) return;
  const LinkEnvelope envelope = std::move(instance.queues.game_messages.front());
  instance.queues.game_messages.pop_front();
  const GameMessageCode code = envelope.Code();
  const StartSettings& start = instance.game.config.start;
  if (start.my_observer && start.obs_game_join && code != GM_SNAPSHOT) return;
  const std::span<const uint8_t> body = envelope.Body();
  switch (code) {
    case GM_TURN_BEGIN: OnTurnBeginMessage(instance, services, body); break;
    case GM_READY: OnReadyMessage(instance, services, body); break;
    case GM_AIM: OnAimMessage(instance, services, body); break;
    case GM_SHOT: OnShotMessage(instance, services, body); break;
    case GM_BALL_STOPPED: OnBallStoppedMessage(instance, services, body); break;
    case GM_GIVE_VOTE:
      HandleGiveVote(instance.game, instance.rules, services.rules, envelope.SenderText());
      break;
    case GM_NEXT_HOLE: OnNextHoleMessage(instance, services, body); break;
    case GM_TIME_OUT: OnTimeOutMessage(instance.game, instance.own.input, body); break;
    case GM_SNAPSHOT: OnSnapshotMessage(instance, services, body); break;
    case GM_PIN: OnPinMessage(instance.game, body); break;
    case GM_WIND: OnWindMessage(instance.game, body); break;
    case GM_PLAYER_LEFT:
      HandlePlayerLeft(instance.game, instance.rules, services.rules, envelope.TargetText(),
                       instance.stops.ball_stop_seen != 0);
      break;
    case GM_OBSERVER_JOINED: OnObserverJoined(instance, services, envelope); break;
    case GM_FORCED_END: OnForcedEnd(instance, services); break;
    default: break;
  }
}

}  // namespace wz::game
