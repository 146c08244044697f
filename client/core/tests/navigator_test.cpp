#include "client/core/navigation/navigator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace wz::client {
namespace {

// Every call of the navigator on the user interface, in order.
class RecordingUi final : public Ui {
 public:
  void ShowScreen(ScreenId screen) override { Log("show", screen); }
  void CloseScreen(ScreenId screen) override { Log("close", screen); }
  void ScreenChanged(ScreenId) override {}
  void ShowMessageBox(const MessageBoxRequest& box) override {
    log.push_back("box " + box.lines[0]);
  }
  void HideMessageBox() override { log.push_back("hide box"); }
  void PlaySound(UiSound) override {}
  void OpenUrl(const std::string& url) override { log.push_back("open " + url); }
  int MemoBoxTextWidth(std::string_view) override { return 0; }
  void CloseProgram() override {}

  std::vector<std::string> log;

 private:
  void Log(const char* what, ScreenId screen) {
    log.push_back(std::string(what) + " " + std::to_string(static_cast<int>(screen)));
  }
};

// A screen that notes its life and runs what the test gives it when it opens.
struct NotedScreen final : Screen {
  NotedScreen(std::vector<std::string>& log, std::string name, std::function<void()> on_open)
      : log_(log), name_(std::move(name)), on_open_(std::move(on_open)) {}
  ~NotedScreen() override { log_.push_back(name_ + " gone"); }
  void Opened() override {
    log_.push_back(name_ + " opened");
    if (on_open_) on_open_();
  }

  std::vector<std::string>& log_;
  std::string name_;
  std::function<void()> on_open_;
};

constexpr ScreenId kLogin = ScreenId::kLogin;
constexpr ScreenId kLobby = ScreenId::kLobby;
constexpr ScreenId kDialog = ScreenId::kGameSel;

struct NavigatorTest : ::testing::Test {
  NavigatorTest()
      : nav(ui, [this](ScreenId screen) {
          return std::make_unique<NotedScreen>(ui.log,
                                               "screen " + std::to_string(static_cast<int>(screen)),
                                               on_open[static_cast<size_t>(screen)]);
        }) {}

  MessageBoxRequest Box(std::string line, std::optional<ScreenId> next = std::nullopt) {
    return MessageBoxRequest{{std::move(line)}, next, {}, false};
  }

  RecordingUi ui;
  std::array<std::function<void()>, kScreenCount> on_open;
  Navigator nav;
};

TEST_F(NavigatorTest, OutsideAHandlerARequestIsCarriedOutAtOnce) {
  nav.Show(kLogin);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"show 1", "screen 1 opened"}));
  EXPECT_EQ(nav.Current(), kLogin);
}

TEST_F(NavigatorTest, AScreenLeavingForAnotherLivesUntilItsHandlerHasReturned) {
  nav.Show(kLogin);
  ui.log.clear();
  {
    const HandlerScope handling(&nav);
    nav.Show(kLobby);
    nav.Close(kLogin);
    nav.ShowMsg(Box("welcome"));
    EXPECT_TRUE(ui.log.empty());
    EXPECT_NE(nav.Find(kLogin), nullptr) << "the handler still runs on its screen";
  }
  EXPECT_EQ(ui.log, (std::vector<std::string>{"show 2", "screen 2 opened", "close 1",
                                              "screen 1 gone", "box welcome"}));
  EXPECT_EQ(nav.Find(kLogin), nullptr);
  EXPECT_EQ(nav.Current(), kLobby);
}

TEST_F(NavigatorTest, WhatARequestAsksForComesBeforeTheRequestsWaitingBehindIt) {
  nav.Show(kLogin);
  ui.log.clear();
  on_open[static_cast<size_t>(kLobby)] = [this] {
    nav.Show(kDialog);
    nav.After([this] { ui.log.push_back("after the dialog"); });
  };
  {
    const HandlerScope handling(&nav);
    nav.Show(kLobby);
    nav.Close(kLogin);
  }
  EXPECT_EQ(ui.log,
            (std::vector<std::string>{"show 2", "screen 2 opened", "show 7", "screen 7 opened",
                                      "after the dialog", "close 1", "screen 1 gone"}));
  EXPECT_EQ(nav.Current(), kLobby) << "a dialog leaves the screen in front";
}

TEST_F(NavigatorTest, ClosingABoxWithANextScreenSwitchesBeforeTheNextBoxShows) {
  nav.Show(kLogin);
  nav.ShowMsg(Box("refused", kLobby));
  nav.ShowMsg(Box("second"));
  ui.log.clear();
  nav.DismissMessage();
  EXPECT_EQ(ui.log, (std::vector<std::string>{"hide box", "close 1", "screen 1 gone", "show 2",
                                              "screen 2 opened", "box second"}));
}

TEST_F(NavigatorTest, AfterQuitNothingMoreShows) {
  nav.Show(kLogin);
  int quits = 0;
  nav.SetOnQuit([&quits] { ++quits; });
  nav.ShowMsg(Box("shown"));
  nav.ShowMsg(Box("waiting"));
  ui.log.clear();
  nav.Quit();
  nav.Quit();
  nav.Show(kLobby);
  nav.ShowMsg(Box("late"));
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(ui.log, std::vector<std::string>{"hide box"});
  EXPECT_FALSE(nav.Messages().Showing());
}

TEST_F(NavigatorTest, ADialogShownAnewReplacesTheOneThere) {
  nav.ShowAnew(kDialog);
  const Screen* first = nav.Find(kDialog);
  nav.ShowAnew(kDialog);
  EXPECT_NE(nav.Find(kDialog), first);
  EXPECT_EQ(ui.log, (std::vector<std::string>{"show 7", "screen 7 opened", "screen 7 gone",
                                              "show 7", "screen 7 opened"}));
}

}  // namespace
}  // namespace wz::client
