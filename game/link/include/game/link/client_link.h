#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/game.h"
#include "game/state/game_outbox.h"
#include "protocol/link/link_envelope.h"

namespace wz::game {

// Where the game's link messages go: the lobby client's window, or the game's own window when it
// plays alone. The call returns once the receiver has taken (copied) the block.
class LinkTransport {
 public:
  virtual ~LinkTransport() = default;
  virtual void SendToClientWindow(std::span<const uint8_t> block) = 0;
};

// The game's outbox served by the link: every message becomes one envelope to the client window.
// The sender field is this game's own ID (the player's, or the observer's); the target is empty
// (every member) unless a message names one. On an observer's game the messages of play send
// nothing.
class ClientLink final : public GameOutbox {
 public:
  // Without a transport (no client window known) nothing is sent.
  ClientLink(const Game& game, LinkTransport* transport) : game_(game), transport_(transport) {}

  void SetTransport(LinkTransport* transport) { transport_ = transport; }

  void SendChat(std::string_view text, bool to_everybody, int32_t target_player) override;
  void SendNotice(std::string_view text, bool to_everybody, int32_t target_player,
                  bool with_sound) override;

  void SendPin(const PinRecord& pin) override;
  void SendWind(const WindState& wind) override;
  void SendTurnBegin(const ShotRecord& shot) override;
  void SendReady() override;
  void SendAim(const ShotRecord& shot) override;
  void SendShot(const ShotRecord& shot, uint8_t spare_byte) override;
  void SendBallStopped(const ShotRecord& shot) override;
  void SendGiveVote() override;
  void SendNextHole() override;
  void SendTimeOut() override;
  void SendHoleScore(uint8_t hole, uint8_t strokes) override;
  void SendBallTransfer(const PlayerId& id, int32_t amount, BallTransferKind kind) override;

  void SendSnapshot(const EnvelopeId& observer_id, std::span<const uint8_t> snapshot) override;
  void SendResult(const GameResult& result) override;
  void SendGameEnd() override;
  void SendObserverListRequest() override;
  void SendChatReport(std::span<const std::string> lines) override;

 private:
  void SendToClient(const EnvelopeId& sender, const EnvelopeId& target,
                    std::vector<uint8_t> payload);
  void SendPlay(std::vector<uint8_t> payload, const EnvelopeId& target = {});

  const Game& game_;
  LinkTransport* transport_;
};

// This game's own ID as its messages carry it: the player's, or the observer's on an observer's
// game.
EnvelopeId OwnEnvelopeId(const Game& game);
std::string OwnIdText(const Game& game);

}  // namespace wz::game
