#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "game/records/game_limits.h"
#include "game/records/shot_record.h"
#include "game/records/wind_and_pin.h"
#include "protocol/link/ball_transfer_kind.h"
#include "protocol/link/game_result.h"
#include "protocol/link/link_envelope.h"

namespace wz::game {

// Every game message this game sends to its client, whoever sends it: the turn control, the
// swing, the rules, the mouse, the chat and the frame. The sender is this game's own ID; the
// target is every member unless a message names one. On an observer's game the messages of play
// send nothing; the result, the game end, the snapshot, the observer list request, the chat report
// and the chat go out from every game.
class GameOutbox {
 public:
  virtual ~GameOutbox() = default;

  // A chat line to everybody or to one player.
  virtual void SendChat(std::string_view text, bool to_everybody, int32_t target_player) = 0;
  virtual void SendNotice(std::string_view text, bool to_everybody, int32_t target_player,
                          bool with_sound) = 0;

  virtual void SendPin(const PinRecord& pin) = 0;
  virtual void SendWind(const WindState& wind) = 0;
  virtual void SendTurnBegin(const ShotRecord& shot) = 0;
  virtual void SendReady() = 0;
  virtual void SendAim(const ShotRecord& shot) = 0;
  // `spare_byte` travels in the GM_SHOT after the record.
  virtual void SendShot(const ShotRecord& shot, uint8_t spare_byte) = 0;
  virtual void SendBallStopped(const ShotRecord& shot) = 0;
  virtual void SendGiveVote() = 0;
  virtual void SendNextHole() = 0;
  virtual void SendTimeOut() = 0;
  virtual void SendHoleScore(uint8_t hole, uint8_t strokes) = 0;
  virtual void SendBallTransfer(const PlayerId& id, int32_t amount, BallTransferKind kind) = 0;

  virtual void SendSnapshot(const EnvelopeId& observer_id, std::span<const uint8_t> snapshot) = 0;
  virtual void SendResult(const GameResult& result) = 0;
  virtual void SendGameEnd() = 0;
  virtual void SendObserverListRequest() = 0;
  virtual void SendChatReport(std::span<const std::string> lines) = 0;
};

}  // namespace wz::game
