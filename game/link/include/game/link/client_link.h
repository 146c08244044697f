#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/game.h"
#include "game/state/game_services.h"
#include "protocol/link/link_envelope.h"

namespace wz {

// Where the game's link messages go: the lobby client's window, or the game's own window when it
// plays alone. The call returns once the receiver has taken (copied) the block.
class LinkTransport {
 public:
  virtual ~LinkTransport() = default;
  virtual void SendToClientWindow(std::span<const uint8_t> block) = 0;
};

// The game's side of the link: every builder of a game message. The sender field is this game's
// own ID (the player's, or the observer's); the target is empty (every member) unless a builder
// names one. On an observer's game the builders of play messages send nothing.
class ClientLink final : public GameMessageSender {
 public:
  // Without a transport (no client window known) nothing is sent.
  ClientLink(const Game& game, LinkTransport* transport) : game_(game), transport_(transport) {}

  void SetTransport(LinkTransport* transport) { transport_ = transport; }

  void SendToClient(const EnvelopeId& sender, const EnvelopeId& target,
                    std::vector<uint8_t> payload);

  void SendChat(std::string_view text, bool to_everybody, int32_t target_player);
  void SendNotice(std::string_view text, bool to_everybody, int32_t target_player,
                  bool with_sound);
  // A notice addressed to this game's own player only.
  void SendNoticeToSelf(std::string_view text, bool with_sound);

  void SendPin(const PinRecord& pin) override;
  void SendWind(const WindState& wind) override;
  void SendTurnBegin(const ShotRecord& shot) override;
  void SendNextHole() override;
  void SendShot(const ShotRecord& shot, uint8_t spare_byte) override;
  void SendReady();
  void SendAim(const ShotRecord& shot);
  void SendBallStopped(const ShotRecord& shot);
  void SendGiveVote();
  void SendTimeOut();
  void SendHoleScore(uint8_t hole, uint8_t strokes);
  void SendBallTransfer(const PlayerId& id, int32_t amount, uint8_t kind);
  void SendSnapshot(const EnvelopeId& observer_id, std::span<const uint8_t> snapshot);

  // These go out from every game, an observer's included.
  void SendResultPayload(std::vector<uint8_t> payload);
  void SendGameEnd();
  void SendObserverListRequest();
  void SendChatReport(std::span<const std::string> lines);

  // This game's own ID: the player's, or the observer's on an observer's game.
  EnvelopeId OwnId() const;
  std::string OwnIdText() const;
  bool IsObserver() const { return game_.config.start.my_observer; }

 private:
  EnvelopeId PlayerEnvelopeId(int32_t player) const;
  void SendPlay(std::vector<uint8_t> payload, const EnvelopeId& target = {});

  const Game& game_;
  LinkTransport* transport_;
};

}  // namespace wz
