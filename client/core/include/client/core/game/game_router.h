#pragma once

#include <bitset>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "client/core/game/game_reports.h"
#include "protocol/link/link_envelope.h"
#include "protocol/link/player_limits.h"
#include "protocol/lobby/user_records.h"

namespace wz {

// The room as the game link sees it: who may send to the game and who receives its messages.
struct GameRoomView {
  uint16_t RoomNumber = 0;
  TUserKey Own;
  bool IsHost = false;
  bool IsObserver = false;
  bool ObserversAllowed = false;
  std::vector<TUserKey> Players;    // used slots in slot order
  std::vector<TUserKey> Observers;  // in joining order
  GameReportContext Report;         // Own, room, level, club, course and holes played
};

// What the router asks of the rest of the client.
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
// checked before they reach the own game.
class GameMessageRouter {
 public:
  GameMessageRouter(GameRouteOutput& output, std::string observer_list_title)
      : output_(output), observer_list_title_(std::move(observer_list_title)) {}

  // A new game starts: the reports of the last one are forgotten.
  void BeginGame();
  // The game went away without its result.
  void EndGame() { running_ = false; }
  // The room changed (members, host, settings).
  void SetRoom(GameRoomView room) { room_ = std::move(room); }
  const GameRoomView& Room() const { return room_; }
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
  const TUserKey* MemberOnConnection(int32_t conn_no) const;

  GameRouteOutput& output_;
  std::string observer_list_title_;
  GameRoomView room_;
  bool running_ = false;
  bool ended_ = false;
  std::bitset<kHoleCount> holes_reported_;
};

}  // namespace wz
