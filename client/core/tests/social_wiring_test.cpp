// The small windows as the lobby and the room screen use them: the room's hooks, kicks from the
// user popup, F11 reports and the observer list.
#include <gtest/gtest.h>

#include "client_core_fakes/room_fixture.h"
#include "client_core_fakes/social_fixture.h"

namespace wz::client::testing_client {
namespace {

// Rooms as the fixture sets them up, and a report port for the abuse reports.
ClientConfig ReportingConfig() {
  ClientConfig config = RoomConfig();
  config.game_info.report_host = "127.0.0.1";
  config.game_info.report_port = 9300;
  return config;
}

bool StartsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

TEST(SocialWiring, TheRoomScreenOpensTheRoomHooksAndLeavingClearsThem) {
  FakeRelayService service;
  Member& a = service.Add("ANN");
  Member& b = service.Add("BEN");
  EXPECT_FALSE(a.client.Social().Room().open);
  CreateRoom(service, a);
  JoinRoom(service, b);
  ASSERT_TRUE(b.client.Social().Room().open);
  EXPECT_EQ(b.client.Social().Room().room_number(), a.State().RoomNumber);
  EXPECT_EQ(b.client.Social().Room().other_players(), std::vector<std::string>{"ANN"});
  EXPECT_FALSE(b.Room().QuitClick());
  service.Pump();
  ASSERT_EQ(b.client.RoomScreen(), nullptr);
  EXPECT_FALSE(b.client.Social().Room().open);
  EXPECT_FALSE(b.client.Social().Room().remove_user);
}

TEST(SocialWiring, TheHostKicksFromTheUserPopupAndAPlayerCannot) {
  FakeRelayService service;
  Member& a = service.Add("ANN");
  Member& b = service.Add("BEN");
  Member& c = service.Add("CHO");
  CreateRoom(service, a);
  JoinRoom(service, b);
  JoinRoom(service, c);
  UserPopupOffers all{};
  all.fill(true);
  // A player's kick does nothing: only the host removes users.
  b.client.Social().Popup().Show(c.My().UserKey, all);
  b.client.Social().Popup().Click(kPopupKick);
  service.Pump();
  EXPECT_NE(c.client.RoomScreen(), nullptr);
  a.client.Social().Popup().Show(c.My().UserKey, all);
  a.client.Social().Popup().Click(kPopupKick);
  service.Pump();
  EXPECT_EQ(c.client.RoomScreen(), nullptr);
  EXPECT_EQ(c.BoxLines(), Lines({45}));
  EXPECT_EQ(a.State().PlayerCount, 2);
}

TEST(SocialWiring, F11InTheLobbySendsItsChatAsALobbyReport) {
  FakeRelayService service(ReportingConfig());
  Member& a = service.Add("ANN");
  FakeDatagram datagram;
  a.client.Social().SetDatagram(&datagram);
  a.Lobby().SetChatInput("hello all");
  a.Lobby().ChatEnter();
  service.Pump();
  ASSERT_FALSE(a.Lobby().ChatLines().empty());
  ASSERT_TRUE(a.Lobby().ReportKey());
  ASSERT_EQ(datagram.lines.size(), a.Lobby().ChatLines().size());
  EXPECT_TRUE(StartsWith(datagram.lines.back(), "CT ANN CL ")) << datagram.lines.back();
  EXPECT_NE(datagram.lines.back().find(" R "), std::string::npos) << datagram.lines.back();
  a.client.Social().SetDatagram(nullptr);
}

// F11 is thanked for only when its report went out; an empty chat window or a report that cannot
// be sent says so instead and does not use up one of the three reports.
TEST(SocialWiring, F11AnswersWhatBecameOfTheReport) {
  struct Case {
    const char* name;
    bool chat;
    bool datagram;
    bool host;
    std::vector<std::string> box;
    size_t datagrams;
  };
  const std::vector<Case> cases = {
      {"sent", true, true, true, Lines({128, 129}), 1},
      {"empty chat", false, true, true, Lines({150}), 0},
      {"no report host", true, true, false, Lines({151}), 0},
      {"no sender", true, false, true, Lines({151}), 0},
  };
  for (const Case& c : cases) {
    ClientConfig config = ReportingConfig();
    if (!c.host) config.game_info.report_host.clear();
    FakeRelayService service(config);
    Member& a = service.Add("ANN");
    FakeDatagram datagram;
    if (c.datagram) a.client.Social().SetDatagram(&datagram);
    if (c.chat) a.game.Deliver(EncodeLobbyChat("[BEN] you cheat"));
    ASSERT_TRUE(a.Lobby().ReportKey()) << c.name;
    EXPECT_EQ(a.BoxLines(), c.box) << c.name;
    EXPECT_EQ(datagram.lines.size(), c.datagrams) << c.name;
    EXPECT_EQ(a.client.LobbyLists().LobbyReportCount, static_cast<int32_t>(c.datagrams)) << c.name;
    a.client.Social().SetDatagram(nullptr);
  }
}

// While the own game runs the room screen is disabled: a click on it says why, once.
TEST(SocialWiring, AClickOnTheRoomWhileTheGameRunsSaysWhyNothingHappens) {
  FakeRelayService service;
  Member& a = service.Add("ANN");
  CreateRoom(service, a);
  const size_t before = a.RoomLines().size();
  a.Room().ClickWhileGameRuns();
  EXPECT_EQ(a.RoomLines().size(), before) << "no game runs";
  a.My().GameRunning = 1;
  a.Room().ClickWhileGameRuns();
  a.Room().ClickWhileGameRuns();
  ASSERT_EQ(a.RoomLines().size(), before + 1);
  EXPECT_EQ(a.RoomLines().back(), "S153");
  EXPECT_EQ(a.Room().ChatLines().back().color, 16711680) << "blue";
  a.My().GameRunning = 0;
}

TEST(SocialWiring, F11InTheRoomSendsTheOtherPlayersAndTheVisibleChat) {
  FakeRelayService service(ReportingConfig());
  Member& a = service.Add("ANN");
  Member& b = service.Add("BEN");
  CreateRoom(service, a);
  JoinRoom(service, b);
  FakeDatagram datagram;
  b.client.Social().SetDatagram(&datagram);
  a.Room().SetChatInput("rude words");
  a.Room().ChatKey(0, false);
  service.Pump();
  ASSERT_TRUE(b.Room().ReportKey());
  ASSERT_GE(datagram.lines.size(), 2u);
  const std::string room = " " + std::to_string(a.State().RoomNumber) + " ";
  EXPECT_TRUE(StartsWith(datagram.lines[0], "CT BEN PL ")) << datagram.lines[0];
  EXPECT_NE(datagram.lines[0].find(room), std::string::npos) << datagram.lines[0];
  EXPECT_TRUE(datagram.lines[0].ends_with(" C ANN;")) << datagram.lines[0];
  bool chat_sent = false;
  for (const std::string& line : datagram.lines) chat_sent = chat_sent || line.ends_with(" C [ANN] rude words");
  EXPECT_TRUE(chat_sent);
  b.client.Social().SetDatagram(nullptr);
}

TEST(SocialWiring, TheObserverListShowsTheRoomsObserversAndFollowsThem) {
  FakeRelayService service;
  Member& a = service.Add("ANN");
  Member& o = service.Add("OBS");
  Member& p = service.Add("PIA");
  FakeDialogs dialogs;
  a.client.Social().SetDialogUi(&dialogs);
  CreateRoom(service, a);
  JoinRoom(service, o, true);
  a.Room().ObserverListClick();
  EXPECT_TRUE(dialogs.IsOpen(DialogId::kObserver));
  ASSERT_EQ(a.client.Social().Observers().Rows().size(), 1u);
  EXPECT_EQ(a.client.Social().Observers().Rows()[0].UserID, "OBS");
  JoinRoom(service, p, true);
  ASSERT_EQ(a.client.Social().Observers().Rows().size(), 2u);
  EXPECT_EQ(a.client.Social().Observers().Rows()[1].UserID, "PIA");
  a.Room().ObserverListClick();
  EXPECT_FALSE(dialogs.IsOpen(DialogId::kObserver)) << "the second click closes it";
  a.client.Social().SetDialogUi(nullptr);
}

}  // namespace
}  // namespace wz::client::testing_client
