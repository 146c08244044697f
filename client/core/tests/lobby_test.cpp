#include <gtest/gtest.h>

#include "client_core_fakes/room_fixture.h"
#include "client_core_fakes/social_fixture.h"

namespace wz::client {
namespace {

using testing_client::CreateRoom;
using testing_client::FakeDatagram;
using testing_client::FakeRelayService;
using testing_client::JoinRoom;
using testing_client::Lines;
using testing_client::Member;
using testing_client::RoomConfig;

std::vector<uint8_t> ListAnswer(uint16_t pages, size_t rooms) {
  RoomListAnswer answer;
  answer.page_count = pages;
  for (size_t i = 0; i < rooms; ++i) {
    TRoomSummary room;
    room.RoomNumber = static_cast<int32_t>(i);
    room.RoomName = "R" + std::to_string(i) + "\r\nx";
    room.MaxPlayers = 4;
    room.PlayerCount = 1;
    room.State = i == 1 ? ROOMSTATE_PLAYING : ROOMSTATE_WAITING;
    room.ObserversAllowed = 1;
    room.Club = 1;
    room.PlayerKeys[0] = {2, "H" + std::to_string(i), 50};
    answer.rooms.push_back(room);
  }
  return EncodeRoomListAnswer(answer);
}

TEST(Lobby, OpensInTheLobbyAndRefreshesTwoSecondsLaterThenEveryFour) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  EXPECT_EQ(m.My().Location, LOC_LOBBY);
  EXPECT_EQ(PacketCodeOf(m.game.sent.back()), PKT_KEEP_ALIVE) << "whereabouts at once";
  auto room_requests = [&] {
    size_t n = 0;
    for (const auto& body : m.game.sent) n += PacketCodeOf(body) == PKT_ROOM_LIST ? 1 : 0;
    return n;
  };
  m.timers.Advance(1999);
  EXPECT_EQ(room_requests(), 0u);
  m.timers.Advance(1);
  EXPECT_EQ(room_requests(), 1u);
  m.timers.Advance(8000);
  EXPECT_EQ(room_requests(), 3u);
}

TEST(Lobby, TheRoomListPageComesBackIntoRangeAndRowsShowTheirRooms) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  LobbyState& lists = m.client.LobbyLists();
  lists.RoomPage = 7;
  m.game.Deliver(ListAnswer(3, 4));
  EXPECT_EQ(lists.RoomPage, 2);
  EXPECT_EQ(m.Lobby().PageLabel(), "3 / 3");
  const auto& rows = m.Lobby().Rows();
  EXPECT_TRUE(rows[3].visible);
  EXPECT_FALSE(rows[4].visible);
  EXPECT_EQ(rows[0].number, "1");
  EXPECT_EQ(rows[0].name, "R0  x") << "a name is shown on one line";
  EXPECT_EQ(rows[0].user_count, "1/4");
  EXPECT_EQ(rows[0].host_id, "H0");
  EXPECT_TRUE(rows[0].join_enabled);
  EXPECT_FALSE(rows[1].join_enabled) << "a playing room";
  EXPECT_TRUE(rows[1].observe_visible);
  EXPECT_TRUE(rows[0].premium);
  EXPECT_TRUE(rows[1].grey);
  EXPECT_FALSE(rows[0].grey);
  EXPECT_EQ(m.Lobby().EmptyListNote(), "");
  m.game.Deliver(ListAnswer(0, 0));
  EXPECT_EQ(lists.RoomPage, 0);
  EXPECT_EQ(lists.RoomPageCount, 0);
  EXPECT_EQ(m.Lobby().PageLabel(), "1 / 1") << "no rooms: one empty page";
  EXPECT_EQ(m.Lobby().EmptyListNote(), "S140") << "an empty list says so";
  // A count that does not fit the page drops the answer.
  std::vector<uint8_t> broken = ListAnswer(1, 2);
  broken[9] = 11;
  m.game.Deliver(broken);
  EXPECT_EQ(m.Lobby().PageLabel(), "1 / 1");
}

TEST(Lobby, PagingButtons) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  LobbyState& lists = m.client.LobbyLists();
  m.game.sent.clear();
  m.Lobby().PrevClick();
  EXPECT_TRUE(m.game.sent.empty());
  EXPECT_EQ(m.ui.sounds.back(), UiSound::kPaging);
  m.Lobby().Next5Click();
  EXPECT_EQ(DecodePageRequest(m.game.sent.back())->page, 5);
  lists.RoomPage = 3;
  m.Lobby().Prev5Click();
  EXPECT_EQ(DecodePageRequest(m.game.sent.back())->page, 0);
  m.Lobby().ListKindClick(2);
  EXPECT_EQ(DecodePageRequest(m.game.sent.back())->kind, 2);
  EXPECT_FALSE(m.Lobby().ListKindEnabled(2));
  EXPECT_TRUE(m.Lobby().ListKindEnabled(0));
}

TEST(Lobby, TheDetailPanelShowsPlayersAndClubAndHidesWhenTheCursorLeaves) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  m.game.Deliver(ListAnswer(1, 3));
  m.Lobby().RowClick(2);
  const RoomDetailView& detail = m.Lobby().Detail();
  EXPECT_TRUE(detail.visible);
  EXPECT_EQ(detail.left, 248 + 156);
  EXPECT_EQ(detail.top, 144 + 52 + 23);
  EXPECT_EQ(detail.club, "Club1 (C10)");
  EXPECT_TRUE(detail.players[0]);
  EXPECT_FALSE(detail.players[1]);
  // The panel spans 404..668 by 219..284; the cursor counts from 22 pixels above it (its row).
  std::optional<FramePoint> cursor = FramePoint{500, 250};
  m.Lobby().SetCursorProbe([&cursor] { return cursor; });
  m.timers.Advance(3000);
  EXPECT_TRUE(m.Lobby().Detail().visible);
  cursor = FramePoint{405, 198};
  m.timers.Advance(3000);
  EXPECT_TRUE(m.Lobby().Detail().visible) << "in the clicked row above the panel";
  cursor = FramePoint{500, 260};
  m.timers.Advance(1000);
  // A dialog comes up in front of the panel: the cursor is no longer over the lobby.
  cursor.reset();
  m.timers.Advance(2000);
  EXPECT_FALSE(m.Lobby().Detail().visible) << "hidden under a window in front of it";
  m.Lobby().SetCursorProbe({});
}

// The edges of the panel and of the row above it, which the cursor must be strictly inside.
TEST(Lobby, TheCursorIsOverTheDetailPanelStrictlyInsideItOrItsRow) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  m.game.Deliver(ListAnswer(1, 3));
  m.Lobby().RowClick(2);
  struct Case {
    FramePoint cursor;
    bool over;
  };
  const Case cases[] = {
      {{405, 220}, true},  {{404, 220}, false}, {{667, 283}, true},  {{668, 250}, false},
      {{500, 284}, false}, {{500, 198}, true},  {{500, 197}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(m.Lobby().CursorOverDetail(c.cursor), c.over) << c.cursor.x << "," << c.cursor.y;
  }
}

TEST(Lobby, PremiumRoomsAndGuestObserversAreRefusedLocally) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  m.game.Deliver(ListAnswer(1, 1));
  m.My().MemberClass = "P";
  m.game.sent.clear();
  m.Lobby().JoinClick(0);
  EXPECT_EQ(m.ui.shown.back(), ScreenId::kLobby);
  EXPECT_FALSE(m.game.sent.empty()) << "P without restriction may join";
  m.game.sent.clear();
  m.My().Restricted = 1;
  m.Lobby().JoinClick(0);
  EXPECT_TRUE(m.game.sent.empty());
  m.client.DismissMessage();
  m.My().MemberClass = "R";
  m.Lobby().JoinClick(0);
  m.client.DismissMessage();
  m.My().Guest = 1;
  m.Lobby().ObserveClick(0);
  EXPECT_TRUE(m.game.sent.empty());
  EXPECT_EQ(m.BoxLines(), Lines({134, 137, 43}));
}

TEST(Lobby, ChatLinesAreSentPrefixedCutAndPacedAndKeptUpTo201) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  m.Lobby().SetChatInput("hi all");
  m.Lobby().ChatEnter();
  service.Pump();
  EXPECT_EQ(m.Lobby().ChatLines().back(), "[ANN] hi all");
  m.Lobby().SetChatInput("again");
  m.Lobby().ChatEnter();
  EXPECT_EQ(m.Lobby().ChatInput(), "again") << "within two seconds nothing happens";
  m.timers.Advance(LobbyScreen::kChatLockMs);
  m.Lobby().SetChatInput(std::string(100, 'y'));
  m.Lobby().ChatEnter();
  service.Pump();
  EXPECT_EQ(m.Lobby().ChatLines().back().size(), 60u);
  m.timers.Advance(LobbyScreen::kChatLockMs);
  m.Lobby().SetChatInput("BAD word");
  m.Lobby().ChatEnter();
  EXPECT_EQ(m.BoxLines(), Lines({127}));
  EXPECT_TRUE(m.Lobby().ChatInput().empty());
  for (int i = 0; i < 210; ++i) m.game.Deliver(EncodeLobbyChat("line " + std::to_string(i)));
  EXPECT_EQ(m.Lobby().ChatLines().size(), 201u);
  EXPECT_EQ(m.Lobby().ChatLines().back(), "line 209");
}

TEST(Lobby, ThreeReportsAtMostPerRun) {
  ClientConfig config = RoomConfig();
  config.game_info.report_host = "127.0.0.1";
  config.game_info.report_port = 9300;
  FakeRelayService service(config);
  Member& m = service.Add("ANN");
  FakeDatagram datagram;
  m.client.Social().SetDatagram(&datagram);
  m.game.Deliver(EncodeLobbyChat("[BEN] you cheat"));
  int sent = 0;
  for (int i = 0; i < 4; ++i) sent += m.Lobby().ReportKey() ? 1 : 0;
  EXPECT_EQ(sent, 3);
  EXPECT_EQ(datagram.lines.size(), 3u);
  m.client.Social().SetDatagram(nullptr);
}

TEST(Lobby, AServerChangeGoesBackToTheServersAndLogsInAgainByItself) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  m.Lobby().ServerChangeClick();
  EXPECT_EQ(m.client.Lobby(), nullptr);
  EXPECT_EQ(m.My().LaunchMode, "MULTI");
  EXPECT_EQ(m.My().LoggedIn, 0);
  EXPECT_FALSE(m.game.connected);
  EXPECT_EQ(m.ui.shown.back(), ScreenId::kServerSel);
}

TEST(Lobby, AJoinAnswerStillOpensTheRoomAfterTheWait) {
  FakeRelayService service;
  Member& a = service.Add("ANN");
  Member& b = service.Add("BEN");
  CreateRoom(service, a);
  b.Lobby().RequestRoomPage();
  service.Pump();
  b.Lobby().JoinClick(0);
  b.timers.Advance(6000);  // the request waits in the service meanwhile
  EXPECT_EQ(b.My().WaitingAnswer, 0);
  service.Pump();
  EXPECT_NE(b.client.RoomScreen(), nullptr);
}

TEST(RoomCreation, TheDialogNamesTheRoomCountsPlacesAndRefusesEmptyOrForbiddenNames) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  m.Lobby().NewClick();
  RoomInfoSelDialog& dialog = *m.client.RoomInfoSel();
  EXPECT_EQ(dialog.RoomName(), "S25 [ANN]");
  for (int i = 0; i < 5; ++i) dialog.MaxUserClick(1);
  EXPECT_EQ(dialog.MaxUsers(), 4);
  for (int i = 0; i < 5; ++i) dialog.MaxUserClick(-1);
  EXPECT_EQ(dialog.MaxUsers(), 1);
  dialog.SetRoomName("   ");
  dialog.OkClick();
  EXPECT_TRUE(dialog.TakeFocusRequest());
  m.client.DismissMessage();
  dialog.SetRoomName("b.a.d room");
  dialog.OkClick();
  EXPECT_EQ(m.BoxLines(), Lines({125, 127}));
  ASSERT_NE(m.client.RoomInfoSel(), nullptr);
  dialog.SetRoomName("two\r\nlines");
  dialog.MaxUserClick(1);
  dialog.OkClick();
  EXPECT_EQ(m.client.RoomInfoSel(), nullptr);
  ASSERT_NE(m.client.ClubSel(), nullptr);
  EXPECT_EQ(m.State().RoomName, "two  lines");
  EXPECT_EQ(m.State().MaxPlayers, 2);
  EXPECT_EQ(m.State().MaxObservers, 8);
  m.client.ClubSel()->ClubClick(2);
  service.Pump();
  ASSERT_NE(m.client.RoomScreen(), nullptr);
  EXPECT_EQ(m.State().Club, 2);
  EXPECT_EQ(service.rooms_.at(0).RoomName, "two  lines");
}

TEST(RoomCreation, AGuestsRoomIsMadeAtOnceOnTheGuestClub) {
  ClientConfig config = RoomConfig();
  config.game_info.guest_club = 2;
  config.game_info.guest_course = 1;
  FakeRelayService service(config);
  Member& m = service.Add("ANN");
  m.My().Guest = 1;
  m.Lobby().NewClick();
  EXPECT_FALSE(m.client.RoomInfoSel()->CountButtonsVisible());
  m.client.RoomInfoSel()->OkClick();
  service.Pump();
  ASSERT_NE(m.client.RoomScreen(), nullptr);
  EXPECT_EQ(m.State().MaxPlayers, 2);
  EXPECT_EQ(m.State().GameLevel, 2);
  EXPECT_EQ(m.State().Club, 2);
  EXPECT_EQ(m.State().Course, 1);
}

TEST(RoomCreation, TheClubPickerPagesByFourAndNeverToAnEmptyPage) {
  FakeRelayService service(RoomConfig(9));
  Member& m = service.Add("ANN");
  m.Lobby().QuickStartClick();
  ClubSelScreen& picker = *m.client.ClubSel();
  EXPECT_TRUE(picker.ScrollButtonsVisible());
  picker.ScrollRightClick();
  EXPECT_EQ(m.client.FirstClub(), 4);
  picker.ScrollRightClick();
  EXPECT_EQ(m.client.FirstClub(), 8);
  picker.ScrollRightClick();
  EXPECT_EQ(m.client.FirstClub(), 8);
  EXPECT_EQ(picker.Buttons()[8].slot, std::optional<size_t>(0));
  EXPECT_FALSE(picker.Buttons()[0].slot);
  picker.ScrollLeftClick();
  EXPECT_EQ(m.client.FirstClub(), 4);

  FakeRelayService four(RoomConfig(4));
  Member& f = four.Add("ANN");
  f.Lobby().QuickStartClick();
  EXPECT_FALSE(f.client.ClubSel()->ScrollButtonsVisible());
}

TEST(RoomCreation, FreeAccountsAndGuestsSeeClosedClubsWithTheirOverlay) {
  FakeRelayService service;
  Member& e = service.Add("ANN");
  e.My().AccountClass = "E";
  e.Lobby().QuickStartClick();
  const auto& free = e.client.ClubSel()->Buttons();
  EXPECT_TRUE(free[0].enabled);
  EXPECT_FALSE(free[1].enabled);
  EXPECT_EQ(free[1].overlay, "PPayment.bmp");
  Member& r = service.Add("ROB");
  r.My().MemberClass = "R";
  r.Lobby().QuickStartClick();
  r.client.ClubSel()->ClubClick(1);  // premium
  EXPECT_EQ(r.BoxLines(), Lines({136}));
  EXPECT_NE(r.client.ClubSel(), nullptr);
}

TEST(RoomCreation, AQuickStartRoomHasDefinedDefaultsAndStartsByItself) {
  FakeRelayService service;
  Member& m = service.Add("ANN");
  m.State().RoomName = "left over";
  m.State().Secret = 1;
  m.State().RoomPassword = "old";
  m.Lobby().QuickStartClick();
  m.client.ClubSel()->ClubClick(0);
  service.Pump();
  ASSERT_NE(m.client.RoomScreen(), nullptr);
  EXPECT_EQ(m.State().MaxPlayers, 4);
  EXPECT_EQ(m.State().RoomName, "S25 [ANN]");
  EXPECT_EQ(m.State().Secret, 0);
  EXPECT_TRUE(m.State().RoomPassword.empty());
  EXPECT_EQ(m.State().MaxObservers, 8);
  EXPECT_EQ(m.RoomLines(), std::vector<std::string>{"S84"});
  m.timers.Advance(RoomScreen::kQuickStartMs);
  EXPECT_EQ(m.Room().GameStarts(), 1);
}

TEST(RoomCreation, TheBeginnerDialogComesOverTheLobbyUntilClosed) {
  ClientConfig config = RoomConfig();
  config.options.start_dialog = true;
  FakeRelayService service(config);
  Member& m = service.Add("ANN");
  ASSERT_NE(m.client.GameSel(), nullptr);
  m.client.GameSel()->CreateRoomClick();
  EXPECT_NE(m.client.RoomInfoSel(), nullptr);
  m.client.RoomInfoSel()->CloseClick();
  EXPECT_NE(m.client.GameSel(), nullptr) << "the lobby shown again brings it back";
  m.client.GameSel()->CloseClick();
  m.client.ShowScreen(ScreenId::kLobby);
  EXPECT_EQ(m.client.GameSel(), nullptr);
}

}  // namespace
}  // namespace wz::client
