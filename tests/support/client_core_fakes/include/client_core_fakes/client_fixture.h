#pragma once

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/core/client_core.h"
#include "client/core/screens/login_screen.h"
#include "client/core/screens/server_sel_screen.h"
#include "protocol/frame/frame.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/login_records.h"
#include "protocol/lobby/social_records.h"
#include "client_core_fakes/test_config.h"

namespace wz::client::testing_client {

// A connection the test drives: a connect waits until the test accepts it, and every frame sent is
// kept as its body.
class FakeTransport final : public Transport {
 public:
  void Connect(const std::string& host, uint16_t port) override {
    Close();
    target = {host, port};
    connects.push_back(*target);
    pending = true;
  }
  bool Send(std::span<const uint8_t> bytes) override {
    if (!connected) return false;
    splitter.Append(bytes);
    while (const auto body = splitter.Next()) sent.emplace_back(body->begin(), body->end());
    return true;
  }
  void Close() override {
    connected = false;
    pending = false;
  }
  bool IsConnected() const override { return connected; }

  // The server accepts the connection asked for.
  void Accept() {
    ASSERT_TRUE(pending);
    pending = false;
    connected = true;
    splitter.Reset();
    Listener()->OnConnected();
  }
  void Deliver(const std::vector<uint8_t>& body) { Listener()->OnBytes(*EncodeFrame(body)); }
  // The server drops the connection.
  void Drop() {
    connected = false;
    Listener()->OnDisconnected();
  }
  std::vector<int32_t> SentCodes() const {
    std::vector<int32_t> codes;
    for (const auto& body : sent) codes.push_back(PacketCodeOf(body));
    return codes;
  }

  struct Target {
    std::string host;
    uint16_t port = 0;
    bool operator==(const Target&) const = default;
  };
  std::optional<Target> target;
  std::vector<Target> connects;
  bool pending = false;
  bool connected = false;
  std::vector<std::vector<uint8_t>> sent;

 private:
  FrameSplitter splitter;
};

// Records what the core asks of its user interface.
class FakeUi final : public Ui {
 public:
  void ShowScreen(ScreenId screen) override { shown.push_back(screen); }
  void CloseScreen(ScreenId screen) override { closed.push_back(screen); }
  void ScreenChanged(ScreenId) override {}
  void ShowMessageBox(const MessageBoxRequest& box) override { boxes.push_back(box); }
  void HideMessageBox() override { ++hidden; }
  void PlaySound(UiSound sound) override { sounds.push_back(sound); }
  void OpenUrl(const std::string& url) override { urls.push_back(url); }
  // Every byte is 6 pixels wide.
  int MemoBoxTextWidth(std::string_view text) override { return 6 * static_cast<int>(text.size()); }
  void CloseProgram() override { ++program_closed; }

  std::vector<ScreenId> shown;
  std::vector<ScreenId> closed;
  std::vector<MessageBoxRequest> boxes;
  int hidden = 0;
  std::vector<UiSound> sounds;
  std::vector<std::string> urls;
  int program_closed = 0;
};

// One client core on virtual time with fake connections and a fake user interface.
struct ClientFixture {
  explicit ClientFixture(std::vector<std::string> args = {}, ClientConfig config = TestConfig(),
                         std::optional<std::filesystem::path> install_root = std::nullopt)
      : install(install_root.value_or(std::filesystem::temp_directory_path())),
        timers(clock),
        client(ClientServices{install, clock, timers, ui, dispatch, game}, std::move(config),
               ParseLaunchArgs(args, CodePage::kCp949)) {
    // Without an install folder of its own, the client copies no updater.
    if (!install_root) timers.Stop("updater copy");
  }

  LoginScreen& Login() { return *client.Login(); }

  // Picks server `server` and types an ID and a password.
  void OpenLogin(size_t server, const std::string& id, const std::string& password) {
    client.Activate();
    client.ServerSel()->ServerClick(server);
    Login().SetUserIdText(id);
    Login().SetPasswordText(password);
  }

  // The dispatch server answers with the game server at 127.0.0.2:9000.
  void AnswerDispatch() {
    dispatch.Accept();
    dispatch.Deliver(EncodeDispatch({"127.0.0.2", 9000}));
  }

  LoginAnswer Answer(uint16_t result) const {
    LoginAnswer answer;
    answer.key = {3, "KIM", 42};
    answer.server_index = 1;
    answer.account_class = "N";
    answer.member_class = "M";
    answer.result = result;
    return answer;
  }

  // OK through the friend list: the lobby opens.
  void LogInFully(const std::string& id = "kim", const std::string& password = "pw") {
    OpenLogin(1, id, password);
    Login().OkClick();
    AnswerDispatch();
    game.Accept();
    game.Deliver(EncodeLoginAnswer(Answer(0)));
    TUserInfoRec info;
    info.Code = PKT_MY_INFO;
    info.Key = {3, "KIM", 42};
    info.Balls = 1500;
    info.Sex = 'F';
    info.CommissionPercent = 5;
    game.Deliver(EncodeUserInfo(info));
    game.Deliver(EncodeFriendList({{"Friends", "LEE", 2}}));
  }

  InstallPaths install;
  VirtualClock clock;
  VirtualTimers timers;
  FakeUi ui;
  FakeTransport dispatch;
  FakeTransport game;
  ClientCore client;
};

}  // namespace wz::client::testing_client
