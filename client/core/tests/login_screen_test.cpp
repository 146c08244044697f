#include "client/core/screens/login_screen.h"

#include <gtest/gtest.h>

#include "client_core_fakes/client_fixture.h"

namespace wz::client {
namespace {

using testing_client::ClientFixture;
using testing_client::FakeTransport;
using testing_client::Lines;
using Step = LoginScreen::Step;

TEST(Login, TheWholeSequenceFromServerChoiceToTheLobby) {
  ClientFixture f;
  f.OpenLogin(1, "kim", "pw");
  EXPECT_EQ(f.ui.shown, (std::vector<ScreenId>{ScreenId::kServerSel, ScreenId::kLogin}));
  EXPECT_EQ(f.ui.closed, (std::vector<ScreenId>{ScreenId::kServerSel}));

  f.Login().OkClick();
  EXPECT_EQ(f.dispatch.target, (FakeTransport::Target{"10.0.0.2", 7002}));
  EXPECT_EQ(f.Login().MessageLine(), "S3");
  EXPECT_FALSE(f.Login().ControlsEnabled());

  f.AnswerDispatch();
  EXPECT_FALSE(f.dispatch.connected || f.dispatch.pending);
  EXPECT_TRUE(f.dispatch.sent.empty()) << "nothing is ever sent to the dispatch server";
  EXPECT_EQ(f.game.target, (FakeTransport::Target{"127.0.0.2", 9000}));

  f.game.Accept();
  ASSERT_EQ(f.game.sent.size(), 1u);
  const std::optional<LoginRequest> request = DecodeLoginRequest(f.game.sent[0]);
  ASSERT_TRUE(request);
  EXPECT_EQ(request->key.UserID, "KIM");
  EXPECT_EQ(UnscramblePassword(request->password, "KIM"), "PW");
  EXPECT_EQ(request->version, "1.0.0");
  EXPECT_EQ(request->site_code, "WZ");
  EXPECT_EQ(request->web, 0);
  EXPECT_EQ(f.Login().MessageLine(), "S31");

  f.game.Deliver(EncodeLoginAnswer(f.Answer(0)));
  EXPECT_EQ(f.client.My().LoggedIn, 1);
  EXPECT_EQ(f.client.My().UserKey, (TUserKey{3, "KIM", 42}));
  EXPECT_EQ(f.client.My().Location, LOC_LOBBY);
  EXPECT_EQ(f.game.SentCodes().back(), PKT_MY_INFO);
  EXPECT_EQ(f.Login().MessageLine(), "S30");

  TUserInfoRec info;
  info.Code = PKT_MY_INFO;
  info.Key = {3, "KIM", 42};
  info.Balls = 1500;
  info.CommissionPercent = 5;
  f.game.Deliver(EncodeUserInfo(info));
  EXPECT_EQ(f.client.My().MyPlayer.Balls, 1500);
  EXPECT_EQ(f.client.CommissionPercent(), 5);
  EXPECT_EQ(f.game.SentCodes().back(), PKT_FRIEND_LIST);
  EXPECT_EQ(f.Login().MessageLine(), "S69");

  f.game.Deliver(EncodeFriendList({{"Friends", "LEE", 2}}));
  EXPECT_EQ(f.client.Login(), nullptr);
  EXPECT_EQ(f.ui.shown.back(), ScreenId::kLobby);
  EXPECT_EQ(f.client.Friends().size(), 1u);
  EXPECT_FALSE(f.timers.IsRunning("login step"));
  EXPECT_TRUE(f.timers.IsRunning("keep-alive"));
  EXPECT_TRUE(f.ui.boxes.empty());
}

TEST(Login, ABlankIdOrAnOverlongPasswordIsRefusedBeforeAnythingIsSent) {
  ClientFixture f;
  f.OpenLogin(0, "   ", "pw");
  f.Login().OkClick();
  EXPECT_EQ(f.Login().MessageLine(), "S2");
  EXPECT_TRUE(f.Login().TakeFocusRequest());

  f.Login().SetUserIdText("kim");
  f.Login().SetPasswordText("thirteen-char");
  f.Login().OkClick();
  EXPECT_EQ(f.Login().MessageLine(), "S138");
  EXPECT_TRUE(f.dispatch.connects.empty());
  EXPECT_TRUE(f.Login().ControlsEnabled());
  EXPECT_TRUE(f.ui.boxes.empty()) << "a typed password stays on the screen to be corrected";
}

TEST(Login, AnOverlongPasswordOfAWebStartEndsWithABox) {
  ClientFixture f({"multiweb", "kim", "thirteen-char"});
  f.client.Activate();
  ASSERT_EQ(f.ui.boxes.size(), 0u);
  ASSERT_NE(f.client.ServerSel(), nullptr);
  f.client.ServerSel()->ServerClick(0);
  ASSERT_EQ(f.ui.boxes.size(), 1u);
  EXPECT_EQ(f.ui.boxes[0].lines, Lines({138}));
  EXPECT_TRUE(f.ui.boxes[0].quit);
  EXPECT_TRUE(f.dispatch.connects.empty());
}

TEST(Login, TheIdIsUpperCasedInAsciiOnlyAndCutBetweenCharacters) {
  ClientFixture f;
  // "\x81\x61" is one CP949 character whose trail byte is an 'a'.
  f.OpenLogin(0, "ab\x81\x61" "cdefghijk", "pw");
  f.Login().OkClick();
  EXPECT_EQ(f.client.My().UserKey.UserID, "AB\x81\x61" "CDEFGHIJ");
  f.Login().SetUserIdText("abcdefghijk\x81\x61");  // the character would end at byte 13
  f.timers.Advance(LoginScreen::kStepTimeoutMs);
  EXPECT_EQ(f.client.My().UserKey.UserID, "ABCDEFGHIJK");
}

TEST(Login, AJapaneseIdIsCutBetweenCp932Characters) {
  ClientConfig config = testing_client::TestConfig();
  config.options.language = "JPN";
  ClientFixture f({}, config);
  // "\x83\x61" (a katakana) has an 'a' as its trail byte; "\xB1" is a half-width katakana, one
  // byte; each kanji "\x8A\xBF" and "\x8E\x9A" is two. Read as CP949, the twelfth byte would
  // be the first half of a kanji.
  f.OpenLogin(0, "\x83\x61" "a\xB1\x8A\xBF\x8E\x9A\x8A\xBF\x8E\x9A\x8A\xBF", "pw");
  f.Login().OkClick();
  EXPECT_EQ(f.client.My().UserKey.UserID, "\x83\x61" "A\xB1\x8A\xBF\x8E\x9A\x8A\xBF\x8E\x9A");
  f.AnswerDispatch();
  f.game.Accept();
  const std::optional<LoginRequest> request = DecodeLoginRequest(f.game.sent.at(0));
  ASSERT_TRUE(request);
  EXPECT_EQ(request->key.UserID, f.client.My().UserKey.UserID);
}

TEST(Login, PasswordsAreSentInUpperCaseWhetherTypedOrFromAWebStart) {
  ClientFixture typed;
  typed.OpenLogin(0, "kim", "Secret1");
  typed.Login().OkClick();
  typed.AnswerDispatch();
  typed.game.Accept();
  ClientFixture web({"multiweb", "kim", "secret1"});
  web.client.Activate();
  web.client.ServerSel()->ServerClick(0);
  web.AnswerDispatch();
  web.game.Accept();
  const auto typed_request = DecodeLoginRequest(typed.game.sent.at(0));
  const auto web_request = DecodeLoginRequest(web.game.sent.at(0));
  EXPECT_EQ(typed_request->password, web_request->password);
  EXPECT_EQ(UnscramblePassword(web_request->password, "KIM"), "SECRET1");
  EXPECT_EQ(web_request->web, 1);
  EXPECT_EQ(web_request->site_code, "");
}

struct ResultCase {
  uint16_t result;
  bool web;
  std::vector<std::string> lines;
  bool quit;
  bool payment_url;
  bool back_to_servers;
};

TEST(Login, EveryResultCodeShowsItsMessage) {
  const std::vector<ResultCase> cases = {
      {10, false, Lines({6, 7}), true, false, false},
      {11, false, Lines({8}), false, false, false},
      {11, true, Lines({8}), true, false, false},
      {12, false, Lines({9}), false, false, false},
      {13, true, Lines({10}), true, false, false},
      {14, false, Lines({11}), false, false, false},
      {15, false, Lines({13}), false, false, false},
      {16, false, Lines({12}), true, false, false},
      {17, false, Lines({14, 16}), false, true, false},
      {18, true, Lines({15, 16}), true, true, false},
      {20, false, Lines({99}), false, false, false},
      {21, false, Lines({105, 106}), false, true, true},
      {21, true, Lines({105, 106}), true, true, true},
      {22, true, Lines({123}), false, false, true},
      {23, false, Lines({124}), false, false, true},
      {30, false, Lines({130}), true, false, false},
      {31, false, Lines({131}), true, false, false},
      {32, false, Lines({132}), true, false, false},
      {90, false, Lines({12}), true, false, false},
      {77, false, Lines({99}), false, false, false},
      {77, true, Lines({99}), true, false, false},
  };
  for (const ResultCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "result " << c.result << (c.web ? " web" : ""));
    ClientFixture f(c.web ? std::vector<std::string>{"multiweb", "kim", "pw"}
                          : std::vector<std::string>{});
    f.OpenLogin(1, "kim", "pw");
    if (!c.web) f.Login().OkClick();
    f.AnswerDispatch();
    f.game.Accept();
    f.game.Deliver(EncodeLoginAnswer(f.Answer(c.result)));
    ASSERT_EQ(f.ui.boxes.size(), 1u);
    const MessageBoxRequest& box = f.ui.boxes[0];
    EXPECT_EQ(box.lines, c.lines);
    EXPECT_EQ(box.quit, c.quit);
    EXPECT_EQ(box.url, c.payment_url ? "https://pay.example/" : "");
    EXPECT_EQ(box.next.has_value(), c.back_to_servers);
    EXPECT_EQ(f.Login().ControlsEnabled(), !c.web);
    EXPECT_FALSE(f.game.connected);
    EXPECT_EQ(f.client.My().LoggedIn, 0);
    EXPECT_FALSE(f.timers.IsRunning("login step"));
  }
}

TEST(Login, ARefusalThatLeadsBackShowsTheServerSelectionWhenTheBoxCloses) {
  ClientFixture f;
  f.OpenLogin(1, "kim", "pw");
  f.Login().OkClick();
  f.AnswerDispatch();
  f.game.Accept();
  f.game.Deliver(EncodeLoginAnswer(f.Answer(22)));
  EXPECT_FALSE(f.client.MainFormEnabled());
  f.client.DismissMessage();
  EXPECT_TRUE(f.client.MainFormEnabled());
  EXPECT_EQ(f.client.Login(), nullptr);
  EXPECT_EQ(f.ui.shown.back(), ScreenId::kServerSel);
  EXPECT_EQ(f.ui.program_closed, 0);
}

TEST(Login, ASuccessfulLoginTakesTheClassesAndTheCheckedServerIndex) {
  struct Case {
    std::string account_class;
    uint16_t server_index;
    std::string stored_class;
    uint8_t guest;
    uint8_t stored_index;
  };
  for (const Case& c : {Case{"S", 3, "E", 0, 3}, Case{"G", 2, "G", 1, 2}, Case{"N", 300, "N", 0, 1},
                        Case{"N", 4, "N", 0, 1}}) {
    ClientFixture f;
    f.OpenLogin(1, "kim", "pw");
    f.Login().OkClick();
    f.AnswerDispatch();
    f.game.Accept();
    LoginAnswer answer = f.Answer(0);
    answer.account_class = c.account_class;
    answer.server_index = c.server_index;
    answer.restricted = 1;
    f.game.Deliver(EncodeLoginAnswer(answer));
    EXPECT_EQ(f.client.My().AccountClass, c.stored_class);
    EXPECT_EQ(f.client.My().Guest, c.guest);
    EXPECT_EQ(f.client.My().ServerIndex, c.stored_index) << c.server_index;
    EXPECT_EQ(f.client.My().Restricted, 1);
  }
}

TEST(Login, ADispatchAnswerWithoutAHostOrPortIsNotFollowed) {
  for (const DispatchAnswer& bad : {DispatchAnswer{"", 9000}, DispatchAnswer{"127.0.0.2", 0}}) {
    ClientFixture f;
    f.OpenLogin(0, "kim", "pw");
    f.Login().OkClick();
    f.dispatch.Accept();
    f.dispatch.Deliver(EncodeDispatch(bad));
    EXPECT_TRUE(f.game.connects.empty());
    EXPECT_EQ(f.Login().CurrentStep(), Step::kDispatch);
  }
}

TEST(Login, ASilentDispatchServerIsTriedFiveTimesThenTheUserIsTold) {
  ClientFixture f;
  f.OpenLogin(0, "kim", "pw");
  f.Login().OkClick();
  for (int retry = 1; retry < LoginScreen::kMaxAttempts; ++retry) {
    f.timers.Advance(LoginScreen::kStepTimeoutMs);
    EXPECT_EQ(f.Login().MessageLine(), "S3 (S4:" + std::to_string(retry) + ")");
  }
  EXPECT_EQ(f.dispatch.connects.size(), 5u);
  EXPECT_TRUE(f.ui.boxes.empty());
  f.timers.Advance(LoginScreen::kStepTimeoutMs);
  ASSERT_EQ(f.ui.boxes.size(), 1u);
  EXPECT_EQ(f.ui.boxes[0].lines, Lines({5}));
  EXPECT_TRUE(f.ui.boxes[0].quit);
  EXPECT_TRUE(f.Login().ControlsEnabled());
  EXPECT_EQ(f.Login().RetryCount(), 0);
  EXPECT_FALSE(f.dispatch.pending);
  f.timers.Advance(10 * LoginScreen::kStepTimeoutMs);
  EXPECT_EQ(f.dispatch.connects.size(), 5u);
}

TEST(Login, AfterTheLastAttemptAServerChangeFromTheLobbyDoesNotQuit) {
  ClientFixture f({"multi", "kim", "pw"});
  f.client.Activate();
  f.client.ServerSel()->ServerClick(0);
  f.timers.Advance(LoginScreen::kMaxAttempts * LoginScreen::kStepTimeoutMs);
  ASSERT_EQ(f.ui.boxes.size(), 1u);
  EXPECT_FALSE(f.ui.boxes[0].quit);
}

TEST(Login, ARetryAfterTheDispatchAnswerGoesToTheDispatchServerAndNeverSendsTheLogin) {
  ClientFixture f;
  f.OpenLogin(0, "kim", "pw");
  f.Login().OkClick();
  f.AnswerDispatch();
  ASSERT_TRUE(f.game.pending);
  f.timers.Advance(LoginScreen::kStepTimeoutMs);  // the game server never accepts
  EXPECT_FALSE(f.game.pending);
  EXPECT_EQ(f.dispatch.connects.size(), 2u);
  EXPECT_EQ(f.dispatch.connects.back(), (FakeTransport::Target{"10.0.0.1", 7001}));
  f.dispatch.Accept();
  EXPECT_TRUE(f.dispatch.sent.empty());
  EXPECT_EQ(f.game.connects.size(), 1u) << "the game connection waits for the next answer";
  f.dispatch.Deliver(EncodeDispatch({"127.0.0.2", 9000}));
  f.game.Accept();
  EXPECT_EQ(f.game.SentCodes(), std::vector<int32_t>{PKT_LOGIN});
}

TEST(Login, AGameServerThatNeverAnswersTheLoginEndsInATimeOutNotAHang) {
  ClientFixture f;
  f.OpenLogin(0, "kim", "pw");
  f.Login().OkClick();
  for (int attempt = 0; attempt < LoginScreen::kMaxAttempts; ++attempt) {
    f.AnswerDispatch();
    f.game.Accept();
    EXPECT_EQ(f.Login().CurrentStep(), Step::kLoginAnswer);
    f.timers.Advance(LoginScreen::kStepTimeoutMs);
  }
  ASSERT_EQ(f.ui.boxes.size(), 1u);
  EXPECT_EQ(f.ui.boxes[0].lines, Lines({5}));
  EXPECT_EQ(f.game.SentCodes(), std::vector<int32_t>(5, PKT_LOGIN));
  EXPECT_FALSE(f.game.connected);
}

TEST(Login, ASilentServerAfterTheLoginAlsoTimesOut) {
  ClientFixture f;
  f.OpenLogin(0, "kim", "pw");
  f.Login().OkClick();
  f.AnswerDispatch();
  f.game.Accept();
  f.game.Deliver(EncodeLoginAnswer(f.Answer(0)));
  ASSERT_EQ(f.Login().CurrentStep(), Step::kMyInfo);
  f.timers.Advance(LoginScreen::kStepTimeoutMs);
  EXPECT_EQ(f.client.My().LoggedIn, 0);
  EXPECT_FALSE(f.game.connected);
  EXPECT_EQ(f.Login().CurrentStep(), Step::kDispatch);
  EXPECT_TRUE(f.ui.boxes.empty()) << "a lost step is silent until the attempts run out";
}

TEST(Login, AStrayDispatchAnswerOnTheGameConnectionIsIgnored) {
  ClientFixture f;
  f.OpenLogin(0, "kim", "pw");
  f.Login().OkClick();
  f.AnswerDispatch();
  f.game.Accept();
  f.game.Deliver(EncodeDispatch({"10.9.9.9", 1234}));
  EXPECT_EQ(f.game.connects.size(), 1u);
  EXPECT_EQ(f.Login().CurrentStep(), Step::kLoginAnswer);
}

TEST(Login, AGuestStartOpensTheLoginOnTheLastGuestServerAndAsksForAnId) {
  ClientFixture f({"guest"});
  f.client.Activate();
  EXPECT_EQ(f.ui.shown, std::vector<ScreenId>{ScreenId::kLogin});
  EXPECT_EQ(f.client.My().ServerIndex, 3);
  EXPECT_EQ(f.Login().MessageLine(), "S2");
  f.Login().SetUserIdText("visitor");
  f.Login().SetPasswordText("x");
  f.Login().OkClick();
  EXPECT_EQ(f.dispatch.target, (FakeTransport::Target{"10.0.0.4", 7004}));
}

TEST(Login, CancelEndsTheProgram) {
  ClientFixture f;
  f.OpenLogin(0, "kim", "pw");
  f.Login().CancelClick();
  EXPECT_EQ(f.ui.program_closed, 1);
  EXPECT_TRUE(f.client.Closed());
}

}  // namespace
}  // namespace wz::client
