#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "client/core/game/game_launcher.h"
#include "client/core/game/game_router.h"
#include "client/core/game/game_runner.h"
#include "client/core/navigation/screen_context.h"
#include "client/core/room/client_room.h"
#include "client/core/world/timers.h"

namespace wz {

// The room's game as the client runs it: the host hands out Start.ini when the countdown ends,
// the members start theirs from the host's text, the game's messages go through the room, and the
// game's end or disappearance brings the room back to waiting. It follows the room it plays in.
class ClientGame final : public RoomObserver, private GameRouteOutput {
 public:
  // The game's chat reports go to `report_chat`.
  ClientGame(const ScreenContext& ctx, ClientRoom& room, GameLink& link,
             std::function<void(std::vector<std::string>)> report_chat);

  // What the room asks of its game: the host's start, the Start.ini the host sent, a member's game
  // message, a notice, a player who left, an observer who joined, the room closed under it.
  void RoomAsked(const RoomEvent& event) override;

  // The host's countdown ended: every player's Start.ini, the own one written, the others sent.
  void StartAsHost();
  // This client was just accepted as an observer of a room whose game runs: it writes its own
  // Start.ini from the room the host sent and starts its game, which waits for the game so far.
  void StartAsJoiningObserver();
  // The host accepted an observer while the game runs: the own game sends it the game so far.
  void ObserverJoined(const std::string& observer_id);
  // The service ordered a forced end: the running game is told and ends by itself.
  void ForceEnd();
  // A line from the service for the running game: shown as a notice from this user, without sound.
  void ServiceLine(const std::string& text);
  // The room or the server connection went away under a running game: its window is closed.
  void CloseRunningGame();
  // ROOM_START_GAME and ROOM_GAME_MESSAGE relayed by the member on `sender_conn`.
  void HandleStartGame(int32_t sender_conn, int32_t host_conn, std::span<const uint8_t> payload);
  void HandleGameMessage(int32_t sender_conn, std::span<const uint8_t> payload);
  // A copy-data block the own game sent to the client's window.
  void FromGame(std::span<const uint8_t> block);
  void OnPollTimer();

  bool Running() const { return runner_.GameRunning(); }
  bool Ended() const { return runner_.GameEnded(); }
  GameRunner& Runner() { return runner_; }

 private:
  void UpdateRoom();
  void Started(GameRunner::StartResult result, const std::string& error);
  void BackToWaiting();
  void Vanished(bool closed_itself);

  void SendRelay(int32_t conn_no, std::vector<uint8_t> payload) override;
  void SendToService(std::vector<uint8_t> body) override;
  void DeliverToGame(std::span<const uint8_t> envelope, bool wait_for_window) override;
  void GameFinished() override;
  void GameClosedItself() override;
  void ChatReport(std::vector<std::string> lines) override;

  void RefreshRoom();

  ScreenContext ctx_;
  ClientRoom& room_;
  std::function<void(std::vector<std::string>)> report_chat_;
  GameRunner runner_;
  Timer poll_;
  uint32_t poll_interval_ms_ = GameLauncher::kPollMs;
};

}  // namespace wz
