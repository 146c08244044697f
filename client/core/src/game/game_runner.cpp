#include "client/core/game/game_runner.h"

#include "platform/base/files.h"
#include "platform/text/code_page.h"
#include "protocol/room/game_payloads.h"

namespace wz {

GameRunner::GameRunner(const InstallPaths& install, Clock& clock, GameLink& link,
                         GameRouteOutput& room_output, std::string observer_list_title)
    : install_(install),
      room_output_(room_output),
      launcher_(link, clock),
      router_(*this, std::move(observer_list_title)) {
  launcher_.SetOnVanished([this] {
    router_.EndGame();
    if (on_vanished_) on_vanished_(closed_itself_);
  });
}

GameRunner::StartResult GameRunner::StartWithText(const std::string& language,
                                                    const std::string& text, std::string& error) {
  if (router_.Running() || launcher_.Running()) return StartResult::kIgnored;
  const std::optional<std::filesystem::path> path =
      install_.ResolveForWrite("Info\\" + language + "\\Start.ini");
  if (!path || !WriteFileAtomic(*path, text)) {
    error = "cannot write Info/" + language + "/Start.ini";
    return StartResult::kWriteFailed;
  }
  closed_itself_ = false;
  router_.BeginGame();
  if (launcher_.Launch(error) != GameLauncher::LaunchResult::kStarted) {
    router_.EndGame();
    return StartResult::kLaunchFailed;
  }
  return StartResult::kStarted;
}

GameRunner::StartResult GameRunner::StartFromHost(const std::string& language,
                                                    int32_t sender_conn, int32_t host_conn,
                                                    std::span<const uint8_t> payload,
                                                    const StartIniExpectation& expect,
                                                    std::string& error) {
  if (router_.Running() || launcher_.Running()) return StartResult::kIgnored;
  if (sender_conn != host_conn) return StartResult::kRefused;
  const std::optional<std::string> text = ReadStartGameText(payload);
  if (!text) return StartResult::kRefused;
  return StartChecked(language, *text, expect, error);
}

GameRunner::StartResult GameRunner::StartChecked(const std::string& language,
                                                   std::string_view text,
                                                   const StartIniExpectation& expect,
                                                   std::string& error) {
  if (router_.Running() || launcher_.Running()) return StartResult::kIgnored;
  const StartIniCheck check = CheckStartIni(text, CodePageOfLanguage(language), expect);
  if (check.error != StartIniError::kNone) return StartResult::kRefused;
  return StartWithText(language, WriteStartFile(check.settings), error);
}

void GameRunner::SendRelay(int32_t conn_no, std::vector<uint8_t> payload) {
  room_output_.SendRelay(conn_no, std::move(payload));
}

void GameRunner::SendToService(std::vector<uint8_t> body) {
  room_output_.SendToService(std::move(body));
}

void GameRunner::DeliverToGame(std::span<const uint8_t> envelope, bool wait_for_window) {
  launcher_.Deliver(envelope, wait_for_window);
}

void GameRunner::GameFinished() {
  launcher_.Finish();
  room_output_.GameFinished();
}

void GameRunner::GameClosedItself() {
  closed_itself_ = true;
  room_output_.GameClosedItself();
}

void GameRunner::ChatReport(std::vector<std::string> lines) {
  room_output_.ChatReport(std::move(lines));
}

}  // namespace wz
