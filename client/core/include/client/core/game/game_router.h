#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "client/core/room/room_session.h"
#include "protocol/link/link_envelope.h"
#include "protocol/link/player_limits.h"
#include "protocol/lobby/user_records.h"

namespace wz::client {

// What the router asks of the room's game, which owns it.
class GameRouteOutput {
 public:
  virtual ~GameRouteOutput() = default;
  // A room payload (head included) relayed to one member's connection.
  virtual void SendRelay(int32_t conn_no, std::vector<uint8_t> payload) = 0;
  // A report to the game server.
  virtual void SendToService(std::vector<uint8_t> body) = 0;
  // An envelope for the own game; `wait_for_window` as GameLauncher::Deliver.
  virtual void DeliverToGame(std::span<const uint8_t> envelope, bool wait_for_window) = 0;
  // The own game sent its result: the room waits again (once per game).
  virtual void GameFinished() = 0;
  // The own game said it closes by itself.
  virtual void GameClosedItself() = 0;
  // The own game's chat lines for an abuse report of kind "G".
  virtual void ChatReport(std::vector<std::string> lines) = 0;
};

// Routes the game's messages: those the client answers itself become reports, notices or state
// changes; the others are relayed to the members they name. Envelopes from other members are
// checked before they reach the own game. Who the members are, who this client is and where the
// game is played are read from the room session at each message.
class GameMessageRouter {
 public:
  GameMessageRouter(GameRouteOutput& output, const RoomSession& room,
                    std::string observer_list_title)
      : output_(output), room_(room), observer_list_title_(std::move(observer_list_title)) {}

  // A new game starts: the reports of the last one are forgotten.
  void BeginGame();
  // The game went away without its result.
  void EndGame() { running_ = false; }
  bool Running() const { return running_; }
  bool Ended() const { return ended_; }

  // A message the own game sent to the client window (the whole copy-data block).
  void FromGame(std::span<const uint8_t> block);
  // A ROOM_GAME_MESSAGE payload (head included) relayed by the member on `sender_conn`.
  // False when it was refused.
  bool FromMember(int32_t sender_conn, std::span<const uint8_t> payload);

  // The messages the client writes into its own game.
  void SendNoticeToGame(bool sound, const std::string& sender, const std::string& text);
  void SendPlayerLeftToGame(const std::string& leaver_id);
  void SendObserverJoinedToGame(const std::string& observer_id);
  void SendForcedEndToGame(const std::string& id);

 private:
  void Relay(const LinkEnvelope& envelope, std::span<const uint8_t> block);
  void ReportResult(std::span<const uint8_t> body);
  void ReportHoleScore(std::span<const uint8_t> body);
  void ReportTransfer(std::span<const uint8_t> body);
  void SendObserverList();
  void ToGame(const LinkEnvelope& envelope, bool wait_for_window);
  const TUserKey& Own() const { return room_.My().UserKey; }

  GameRouteOutput& output_;
  const RoomSession& room_;
  std::string observer_list_title_;
  bool running_ = false;
  bool ended_ = false;
  std::bitset<kHoleCount> holes_reported_;
};

}  // namespace wz::client
