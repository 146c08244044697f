#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/game/game_launcher.h"
#include "client/core/game/game_router.h"
#include "client/core/game/start_ini.h"
#include "platform/base/clock.h"
#include "platform/base/install_paths.h"
#include "protocol/start_ini/start_ini_check.h"

namespace wz {

// One client's games, one after another: the Start.ini file, the program and its window, and the
// messages between the game and the room.
class GameRunner final : private GameRouteOutput {
 public:
  enum class StartResult {
    kStarted,
    kIgnored,       // a game runs already
    kRefused,       // the text failed its checks, or did not come from the room's host
    kWriteFailed,   // Start.ini could not be written; no game starts
    kLaunchFailed,  // the program could not be started
  };

  // `room_output` gets everything the router sends outside the own game; `on_vanished` is called
  // when a started game's window was not found in time or has gone, with whether the game said it
  // closed by itself.
  GameRunner(const InstallPaths& install, Clock& clock, GameLink& link,
              GameRouteOutput& room_output, std::string observer_list_title);

  void SetOnVanished(std::function<void(bool closed_itself)> on_vanished) {
    on_vanished_ = std::move(on_vanished);
  }

  // The host's own text, or a joining observer's: written as built, then the game starts.
  StartResult StartWithText(const std::string& language, const std::string& text,
                            std::string& error);
  // A ROOM_START_GAME payload: taken only from the room host's connection, read into its known
  // keys, checked against what this client knows and written anew.
  StartResult StartFromHost(const std::string& language, int32_t sender_conn, int32_t host_conn,
                            std::span<const uint8_t> payload, const StartIniExpectation& expect,
                            std::string& error);
  // A text built here from a room record another member sent (an observer joining a running
  // game): read and checked as a host's text, then written anew.
  StartResult StartChecked(const std::string& language, std::string_view text,
                           const StartIniExpectation& expect, std::string& error);

  // The owner's timer, every Launcher().PollIntervalMs().
  void Poll() { launcher_.Poll(); }
  // The client ends the game itself: its window is asked to close and it counts as gone.
  void Close() {
    launcher_.Close();
    router_.EndGame();
  }

  bool GameRunning() const { return router_.Running(); }
  bool GameEnded() const { return router_.Ended(); }
  bool ClosedItself() const { return closed_itself_; }
  GameMessageRouter& Router() { return router_; }
  GameLauncher& Launcher() { return launcher_; }

 private:
  void SendRelay(int32_t conn_no, std::vector<uint8_t> payload) override;
  void SendToService(std::vector<uint8_t> body) override;
  void DeliverToGame(std::span<const uint8_t> envelope, bool wait_for_window) override;
  void GameFinished() override;
  void GameClosedItself() override;
  void ChatReport(std::vector<std::string> lines) override;

  const InstallPaths& install_;
  GameRouteOutput& room_output_;
  GameLauncher launcher_;
  GameMessageRouter router_;
  std::function<void(bool)> on_vanished_;
  bool closed_itself_ = false;
};

}  // namespace wz
