#include <gtest/gtest.h>

#include "protocol/lobby/lobby_records.h"
#include "client_core_fakes/client_fixture.h"
#include "client_core_fakes/temp_folder.h"

namespace wz::client {
namespace {

using testing_client::ClientFixture;
using testing_client::Lines;

TEST(KeepAlive, EveryTenSecondsWhileLoggedInWithTheWhereabouts) {
  ClientFixture f;
  f.LogInFully();
  f.game.sent.clear();
  f.client.My().RoomNo = 7;
  f.timers.Advance(ClientSession::kKeepAliveMs * 3);
  // The lobby's list requests go besides.
  std::vector<std::vector<uint8_t>> keep_alives;
  for (const auto& body : f.game.sent) {
    if (PacketCodeOf(body) == PKT_KEEP_ALIVE) keep_alives.push_back(body);
  }
  ASSERT_EQ(keep_alives.size(), 3u);
  const std::optional<KeepAlive> keep_alive = DecodeKeepAlive(keep_alives.back());
  ASSERT_TRUE(keep_alive);
  EXPECT_EQ(keep_alive->key, (TUserKey{3, "KIM", 42}));
  EXPECT_EQ(keep_alive->location, LOC_LOBBY);
  EXPECT_EQ(keep_alive->room_no, 7u);
  EXPECT_EQ(keep_alives.back().size(), KeepAlive::kSize);
}

TEST(KeepAlive, NothingIsSentWhenNotLoggedIn) {
  ClientFixture f;
  f.client.SendKeepAlive();
  f.OpenLogin(0, "kim", "pw");
  f.Login().OkClick();
  f.AnswerDispatch();
  f.game.Accept();
  f.game.sent.clear();
  f.client.SendKeepAlive();
  EXPECT_TRUE(f.game.sent.empty());
}

struct NoticeCase {
  uint16_t kind;
  std::vector<std::string> lines;  // empty: no box
  bool url;
  bool closes_connection;
  bool forced_end;
  bool restricted;
};

TEST(Notices, EveryKindDoesItsPartAndPlaysTheNotifySound) {
  const std::vector<NoticeCase> cases = {
      {NOTICE_PAYMENT, Lines({14, 16}), true, true, false, false},
      {NOTICE_FORCED_END, {}, false, false, true, false},
      {NOTICE_DISCONNECT, Lines({32}), false, true, false, false},
      {NOTICE_ROOM_LINE, {}, false, false, false, false},
      {NOTICE_RESTRICT, {}, false, false, false, true},
      {99, {}, false, false, false, false},
  };
  for (const NoticeCase& c : cases) {
    SCOPED_TRACE(c.kind);
    ClientFixture f;
    f.LogInFully();
    f.ui.sounds.clear();
    f.game.Deliver(EncodeNotice(c.kind));
    EXPECT_EQ(f.ui.sounds, std::vector<UiSound>{UiSound::kNotify});
    if (c.lines.empty()) {
      EXPECT_TRUE(f.ui.boxes.empty());
    } else {
      ASSERT_EQ(f.ui.boxes.size(), 1u);
      EXPECT_EQ(f.ui.boxes[0].lines, c.lines);
      EXPECT_TRUE(f.ui.boxes[0].quit);
      EXPECT_EQ(f.ui.boxes[0].url, c.url ? "https://pay.example/" : "");
    }
    EXPECT_EQ(f.game.connected, !c.closes_connection);
    EXPECT_EQ(f.client.My().Closing, c.closes_connection ? 1 : 0);
    EXPECT_EQ(f.timers.IsRunning("forced end"), c.forced_end);
    EXPECT_EQ(f.client.My().Restricted, c.restricted ? 1 : 0);
  }
}

TEST(Notices, AForcedEndShowsItsBoxFourSecondsLaterAndClosesTheConnectionSilently) {
  ClientFixture f;
  f.LogInFully();
  f.game.Deliver(EncodeCodeOnly(PKT_FORCED_END));
  f.timers.Advance(ClientCore::kForcedEndDelayMs - 1);
  EXPECT_TRUE(f.ui.boxes.empty());
  f.timers.Advance(1);
  ASSERT_EQ(f.ui.boxes.size(), 1u);
  EXPECT_EQ(f.ui.boxes[0].lines, Lines({15, 16}));
  EXPECT_TRUE(f.ui.boxes[0].quit);
  EXPECT_FALSE(f.game.connected);
  EXPECT_FALSE(f.timers.IsRunning("forced end"));
  f.client.DismissMessage();
  EXPECT_EQ(f.ui.urls, std::vector<std::string>{"https://pay.example/"});
  EXPECT_EQ(f.ui.program_closed, 1);
}

TEST(Notices, AShutdownClosesTheProgram) {
  ClientFixture f;
  f.LogInFully();
  f.game.Deliver(EncodeCodeOnly(PKT_SHUTDOWN));
  EXPECT_EQ(f.ui.program_closed, 1);
  EXPECT_FALSE(f.timers.IsRunning("keep-alive"));
}

TEST(Notices, OwnRecordUpdatesReachTheClientInTheLobby) {
  ClientFixture f;
  f.LogInFully();
  TUserInfoRec info;
  info.Code = PKT_MY_INFO;
  info.Balls = 2300;
  info.Sex = 'M';
  info.GamesPlayed = 12;
  f.game.Deliver(EncodeUserInfo(info));
  EXPECT_EQ(f.client.My().MyPlayer.Balls, 2300);
  EXPECT_EQ(f.client.My().MyPlayer.Sex, 'M');
  EXPECT_EQ(f.client.My().GamesPlayed, 12u);
}

TEST(LostConnection, ALostGameServerEndsTheProgramAfterItsBox) {
  ClientFixture f;
  f.LogInFully();
  f.game.Drop();
  ASSERT_EQ(f.ui.boxes.size(), 1u);
  EXPECT_EQ(f.ui.boxes[0].lines, Lines({17, 112}));
  EXPECT_TRUE(f.ui.boxes[0].quit);
  EXPECT_FALSE(f.timers.IsRunning("keep-alive"));
  f.client.DismissMessage();
  EXPECT_EQ(f.ui.program_closed, 1);
}

TEST(LostConnection, SilentWhenTheClientClosedItOrWasNotLoggedIn) {
  ClientFixture closing;
  closing.LogInFully();
  closing.client.My().Closing = 1;
  closing.game.Drop();
  EXPECT_TRUE(closing.ui.boxes.empty());

  ClientFixture logging_in;
  logging_in.OpenLogin(0, "kim", "pw");
  logging_in.Login().OkClick();
  logging_in.AnswerDispatch();
  logging_in.game.Accept();
  logging_in.game.Drop();
  EXPECT_TRUE(logging_in.ui.boxes.empty());
}

TEST(UpdaterCopy, OneSecondAfterTheStartANewUpdaterIsPutInPlace) {
  testing_client::TempFolder folder;
  folder.Write("Upgrade/WZAutoUp", "new updater");
  ClientFixture f({}, testing_client::TestConfig(), folder.Root());
  f.timers.Advance(ClientCore::kUpgradeCopyDelayMs - 1);
  EXPECT_FALSE(folder.Exists("WZAutoUp"));
  f.timers.Advance(1);
  EXPECT_EQ(folder.Read("WZAutoUp"), "new updater");
  EXPECT_FALSE(folder.Exists("Upgrade/WZAutoUp"));
  EXPECT_FALSE(f.timers.IsRunning("updater copy"));
}

TEST(MessageBoxes, ABoxWaitsBehindTheOneShownAndAPendingQuitIsNeverLost) {
  ClientFixture f;
  f.client.Activate();
  f.client.ShowMsg({"first"}, ScreenId::kLogin);
  f.client.ShowMsg({"quit"}, std::nullopt, "ftp://not.a.web.page/", true);
  f.client.ShowMsg({"never shown"});
  ASSERT_EQ(f.ui.boxes.size(), 1u);
  EXPECT_EQ(f.ui.boxes[0].lines, std::vector<std::string>{"first"});
  EXPECT_FALSE(f.client.MainFormEnabled());

  f.client.DismissMessage();
  ASSERT_EQ(f.ui.boxes.size(), 2u);
  EXPECT_EQ(f.ui.boxes[1].lines, std::vector<std::string>{"quit"});
  EXPECT_EQ(f.ui.shown.back(), ScreenId::kLogin);
  EXPECT_EQ(f.ui.program_closed, 0);

  f.client.DismissMessage();
  EXPECT_EQ(f.ui.program_closed, 1);
  EXPECT_TRUE(f.ui.urls.empty()) << "only http and https pages are opened";
  EXPECT_EQ(f.ui.boxes.size(), 2u);
  EXPECT_EQ(f.client.Messages().Waiting(), 0u);
}

TEST(MessageBoxes, TheTextHoldsTheFirstFourLines) {
  const MessageBoxRequest box{{"a", "b", "c", "d", "e"}, std::nullopt, {}, false};
  EXPECT_EQ(box.Text(), "a\r\nb\r\nc\r\nd\r\n");
}

struct LaunchCase {
  std::vector<std::string> args;
  std::string mode;
  std::string site;
  std::string user_id;
  std::string password;
  bool guest;
};

TEST(LaunchModes, TheCommandLineGivesModeSiteAndUser) {
  const std::vector<LaunchCase> cases = {
      {{}, "NORMAL", "WZ", "", "", false},
      {{"whatever", "kim", "pw"}, "NORMAL", "WZ", "", "", false},
      {{"multiwebvn", "kim", "secret"}, "MULTIWEB", "VN", "KIM", "SECRET", false},
      {{"MultiWebKD", "kim", "pw"}, "MULTIWEB", "KD", "KIM", "PW", false},
      {{"multiweb", "kim"}, "MULTIWEB", "", "KIM", "", false},
      {{"multi", "averyveryverylongid", "pw"}, "MULTI", "WZ", "AVERYVERYVER", "PW", false},
      {{"guest"}, "GUEST", "WZ", "", "", true},
      {{"guestweb", "kim", "pw"}, "GUESTWEB", "WZ", "", "", true},
  };
  for (const LaunchCase& c : cases) {
    const LaunchSettings launch = ParseLaunchArgs(c.args, CodePage::kCp949);
    EXPECT_EQ(launch.mode, c.mode) << c.args.size();
    EXPECT_EQ(launch.site_code, c.site) << c.mode;
    EXPECT_EQ(launch.user_id, c.user_id) << c.mode;
    EXPECT_EQ(launch.password, c.password) << c.mode;
    EXPECT_EQ(launch.guest, c.guest) << c.mode;
  }
}

TEST(LaunchModes, EveryModeButNormalLogsInAsSoonAsTheLoginScreenOpens) {
  ClientFixture normal;
  normal.client.Activate();
  normal.client.ServerSel()->ServerClick(0);
  EXPECT_TRUE(normal.dispatch.connects.empty());

  ClientFixture multi({"multi", "kim", "pw"});
  multi.client.Activate();
  EXPECT_EQ(multi.ui.shown, std::vector<ScreenId>{ScreenId::kServerSel});
  multi.client.ServerSel()->ServerClick(1);
  EXPECT_EQ(multi.Login().UserIdText(), "KIM");
  EXPECT_EQ(multi.dispatch.connects.size(), 1u);
}

TEST(ServerSelection, ButtonsFillTwoColumnsRowByRow) {
  const int h = 40;
  EXPECT_EQ(ServerSelScreen::ButtonPlace(0, h), (std::pair{161, 296}));
  EXPECT_EQ(ServerSelScreen::ButtonPlace(1, h), (std::pair{410, 296}));
  EXPECT_EQ(ServerSelScreen::ButtonPlace(2, h), (std::pair{160, 340}));
  EXPECT_EQ(ServerSelScreen::ButtonPlace(3, h), (std::pair{410, 340}));
  EXPECT_EQ(ServerSelScreen::ButtonPlace(4, h), (std::pair{160, 384}));
}

TEST(ServerSelection, AClickPicksTheServerAndOpensTheLogin) {
  ClientFixture f;
  f.client.Activate();
  EXPECT_EQ(f.client.ServerSel()->ServerNames(),
            (std::vector<std::string>{"One", "Two", "Guest A", "Guest B"}));
  f.client.ServerSel()->ServerClick(2);
  EXPECT_EQ(f.client.My().ServerIndex, 2);
  EXPECT_EQ(f.ui.sounds, std::vector<UiSound>{UiSound::kButton});
  EXPECT_EQ(f.client.ServerSel(), nullptr);
  EXPECT_NE(f.client.Login(), nullptr);
}

}  // namespace
}  // namespace wz::client
