#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/game/game_launcher.h"
#include "client/core/game/game_router.h"
#include "client/core/navigation/screen_context.h"
#include "client/core/ports/timers.h"
#include "client/core/room/client_room.h"
#include "protocol/start_ini/start_ini_check.h"

namespace wz::client {

// The room's game as the client runs it: the host hands out Start.ini when the start comes, the
// members start theirs from the host's text, the game program and its window are watched (the
// launcher), the game's messages go to the members and the reports to the service (the router),
// and the game's end or disappearance brings the room back to waiting. It follows the room it
// plays in and reads the members from the room's session.
class ClientGame final : public RoomObserver, private GameRouteOutput {
 public:
  // The game's chat reports go to `report_chat`.
  ClientGame(const ScreenContext& ctx, ClientRoom& room, GameLink& link,
             std::function<void(std::vector<std::string>)> report_chat);

  // What the room asks of its game: the host's start, the Start.ini the host sent, a member's game
  // message, a notice, a player who left, an observer who joined, the room closed under it.
  void RoomAsked(const RoomEvent& event) override;

  // This client was just accepted as an observer of a room whose game runs: it writes its own
  // Start.ini from the room the host sent and starts its game, which waits for the game so far.
  void StartAsJoiningObserver();
  // The service ordered a forced end: the running game is told and ends by itself.
  void ForceEnd();
  // A line from the service for the running game: shown as a notice from this user, without sound.
  void ServiceLine(const std::string& text);
  // A notice line from `sender` into the running game (a memo while playing).
  void NoticeToGame(bool sound, const std::string& sender, const std::string& text);
  // The room or the server connection went away under a running game: its window is closed.
  void CloseRunningGame();
  // A copy-data block the own game sent to the client's window.
  void FromGame(std::span<const uint8_t> block);

  bool Running() const { return router_.Running(); }
  bool Ended() const { return router_.Ended(); }
  bool WindowKnown() const { return launcher_.WindowKnown(); }

 private:
  // How a start ended when nothing failed; a Start.ini that cannot be written or a program that
  // cannot be started is a failure with its reason, and no game starts.
  enum class StartResult {
    kStarted,
    kIgnored,  // a game runs already
    kRefused,  // the text failed its checks, or did not come from the room's host
  };

  // The host's start: every player's Start.ini, the own one written, the others sent.
  void StartAsHost();
  // ROOM_START_GAME relayed by the member on `sender_conn`.
  void StartFromHost(int32_t sender_conn, int32_t host_conn, std::span<const uint8_t> payload);
  // A text this client did not build from its own room: checked, then started.
  Result<StartResult> StartChecked(std::string_view text, const StartIniExpectation& expect);
  // Writes the own Start.ini and starts the program.
  Result<StartResult> Launch(const std::string& text);
  void Started(const Result<StartResult>& result);
  void OnPollTimer();
  void RefreshRoom();
  void BackToWaiting();
  void Vanished();

  void SendRelay(int32_t conn_no, std::vector<uint8_t> payload) override;
  void SendToService(std::vector<uint8_t> body) override;
  void DeliverToGame(std::span<const uint8_t> envelope, bool wait_for_window) override;
  void GameFinished() override;
  void GameClosedItself() override { closed_itself_ = true; }
  void ChatReport(std::vector<std::string> lines) override { report_chat_(std::move(lines)); }

  ScreenContext ctx_;
  ClientRoom& room_;
  std::function<void(std::vector<std::string>)> report_chat_;
  GameLauncher launcher_;
  GameMessageRouter router_;
  Timer poll_;
  uint32_t poll_interval_ms_ = GameLauncher::kPollMs;
  // The game said it closes by itself: the window's going then needs no message.
  bool closed_itself_ = false;
};

}  // namespace wz::client
