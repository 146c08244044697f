#include <gtest/gtest.h>

#include "client_core_fakes/room_fixture.h"

namespace wz::client {
namespace {

using testing_client::CreateRoom;
using testing_client::FakeRelayService;
using testing_client::Member;
using testing_client::RoomCast;
using testing_client::RoomConfig;

// The countdown's texts with their placeholders.
ClientConfig CountdownConfig() {
  ClientConfig config = RoomConfig();
  config.strings[108] = "{GAMEMODE} for {BALL}";
  config.strings[109] = "{SEN} s";
  config.strings[142] = "No. {NO}";
  return config;
}

class RoomSettingsCast : public ::testing::Test, protected RoomCast {
 protected:
  RoomSettingsCast() : RoomCast(CountdownConfig()) {}
};

class RoomScreenUsers : public RoomSettingsCast {};

TEST_F(RoomSettingsCast, TheHostsChangesReachEveryMember) {
  Open({&b}, {&o});
  a.Room().LevelClick(1);
  a.Room().ModeClick(1);
  a.Room().OptionClick(4, true);
  a.Room().OptionClick(1, false);
  a.Room().CourseButtonClick();
  EXPECT_EQ(a.Room().View().course_list, (std::vector<std::string>{"C00", "C01", "C02"}));
  a.Room().CourseListClick(5);  // below the club's courses: nothing
  EXPECT_EQ(a.State().Course, 0);
  a.Room().CourseButtonClick();
  a.Room().CourseListClick(2);
  service.Pump();
  EXPECT_EQ(a.State().GameLevel, 1);
  EXPECT_EQ(a.State().GameMode, 1);
  EXPECT_EQ(a.State().Betting, 1) << "a mode other than 0 bets at least 1";
  EXPECT_EQ(a.State().OptNear, 1);
  EXPECT_EQ(a.State().ObserversAllowed, 0);
  EXPECT_EQ(a.State().Course, 2);
  for (Member* m : {&b, &o}) {
    TRoomState expected = a.State();
    if (m == &b) expected.Players[1] = b.My().MyPlayer;
    EXPECT_EQ(m->State(), expected) << m->id;
    EXPECT_EQ(m->Room().View().course_name, "C02");
  }
  // Members cannot change anything.
  b.Room().LevelClick(0);
  b.Room().ModeClick(1);
  service.Pump();
  EXPECT_EQ(a.State().GameLevel, 1);
  EXPECT_EQ(b.State().GameMode, 1);
}

TEST_F(RoomSettingsCast, EveryoneSeesWhichLevelIsSetAndReadsTheNumberAndBallsInWords) {
  Open({&b}, {&o});
  for (const uint8_t level : {uint8_t{1}, uint8_t{0}, uint8_t{2}}) {
    a.Room().LevelClick(level);
    service.Pump();
    for (Member* m : {&a, &b, &o}) {
      std::array<bool, kGameLevelCount> set{};
      set[level] = true;
      EXPECT_EQ(m->Room().View().level_set, set) << m->id << " level " << int{level};
      // Only the host may change it; the others see it set all the same.
      EXPECT_EQ(m->Room().View().level_enabled[level], m == &a) << m->id;
    }
  }
  const RoomView& seen = b.Room().View();
  EXPECT_EQ(seen.number, "No. " + std::to_string(a.State().RoomNumber + 1));
  EXPECT_EQ(seen.rows[0].balls_label, "S92: " + std::to_string(seen.rows[0].balls));
}

TEST_F(RoomSettingsCast, ReadyGolferAndTeamTravelInTheOwnSlot) {
  Open({&b});
  b.Room().ReadyClick();
  b.Room().GolferDownClick();
  service.Pump();
  EXPECT_EQ(a.State().Players[1].Ready, 1);
  EXPECT_EQ(a.State().Players[1].GolferType, 2);
  EXPECT_TRUE(a.Room().View().rows[1].ready_mark);
  a.Room().OptionClick(3, true);
  service.Pump();
  ASSERT_TRUE(b.Room().View().team_buttons_visible);
  b.Room().TeamClick(1);
  service.Pump();
  EXPECT_EQ(a.State().Players[1].Team, 1);
  EXPECT_FALSE(b.Room().View().team_enabled[1]) << "the own team's button is off";
}

TEST_F(RoomSettingsCast, ANewBallCountFromTheServiceReachesTheRoom) {
  Open({&b});
  TUserInfoRec info;
  info.Code = PKT_MY_INFO;
  info.Key = b.My().UserKey;
  info.Balls = 777;
  info.Sex = 'M';
  b.game.Deliver(EncodeUserInfo(info));
  service.Pump();
  EXPECT_EQ(a.State().Players[1].Balls, 777);
  EXPECT_EQ(a.Room().View().rows[1].balls, 777);
}

TEST_F(RoomScreenUsers, TheUserListButtonShowsTheUsersAndAsksAgainEveryFourSeconds) {
  Open();
  auto user_requests = [&] {
    size_t n = 0;
    for (const auto& body : a.game.sent) n += PacketCodeOf(body) == PKT_USER_LIST ? 1 : 0;
    return n;
  };
  const size_t before = user_requests();
  a.Room().UserListClick();
  ASSERT_NE(a.Room().Users(), nullptr);
  EXPECT_EQ(user_requests(), before + 1);
  UserPageAnswer page;
  page.kind = kListWaiting;
  page.page_count = 1;
  page.keys[0] = {4, "PARK", 30};
  a.game.Deliver(EncodeUserPageAnswer(page));
  EXPECT_EQ(a.Room().Users()->Rows()[0]->UserID, "PARK");
  a.timers.Advance(RoomScreen::kUserListRefreshMs * 2);
  EXPECT_EQ(user_requests(), before + 3);
  a.Room().UserListClick();
  EXPECT_EQ(a.Room().Users(), nullptr);
  a.timers.Advance(RoomScreen::kUserListRefreshMs * 2);
  EXPECT_EQ(user_requests(), before + 3);
}

TEST_F(RoomSettingsCast, TheGolferChoiceWrapsWithinTheGolfersAndNeverPastAnEmptyTable) {
  Open();
  a.Room().GolferUpClick();
  EXPECT_EQ(a.My().MyPlayer.GolferType, 5);
  a.Room().GolferDownClick();
  EXPECT_EQ(a.My().MyPlayer.GolferType, 0);

  ClientConfig none = RoomConfig();
  none.game_info.golfer_counts = {0, 0};
  FakeRelayService empty(none);
  Member& e = empty.Add("ANN");
  CreateRoom(empty, e);
  e.Room().GolferUpClick();
  EXPECT_EQ(e.My().MyPlayer.GolferType, 0);
  e.Room().GolferDownClick();
  EXPECT_EQ(e.My().MyPlayer.GolferType, 0);
}

// Holds a bet button for `ms` and returns every value shown, one per step.
std::vector<int> HoldBet(FakeRelayService& service, Member& host, int sign, uint32_t ms) {
  std::vector<int> values;
  host.Room().BetPress(sign);
  values.push_back(host.State().Betting);
  for (uint32_t t = 0; t < ms; ++t) {
    const uint16_t before = host.State().Betting;
    const uint32_t interval = host.timers.IntervalOf("bet step");
    host.timers.Advance(1);
    if (host.timers.IntervalOf("bet step") != interval || host.State().Betting != before) {
      values.push_back(host.State().Betting);
    }
  }
  host.Room().BetRelease();
  service.Pump();
  return values;
}

TEST_F(RoomSettingsCast, AHeldBetButtonStepsByOneThenFiveThenTenUpToTheCap) {
  Open({&b});
  const std::vector<int> values = HoldBet(service, a, 1, 4500);
  ASSERT_GE(values.size(), 30u);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(values[i], i + 1) << i;
  EXPECT_EQ(values[10], 15);
  EXPECT_EQ(values[11], 20);
  EXPECT_EQ(values.back() - values[values.size() - 2], 10) << "past 4 s the steps are 10";
  EXPECT_EQ(b.State().Betting, a.State().Betting) << "the release tells the members";

  // Server index 1, level 3: mode 2 caps at 50; going down stops at 1 there.
  a.Room().ModeClick(1);
  a.Room().ModeClick(1);
  EXPECT_EQ(a.State().Betting, 50);
  HoldBet(service, a, 1, 1000);
  EXPECT_EQ(a.State().Betting, 50);
  HoldBet(service, a, -1, 5000);
  EXPECT_EQ(a.State().Betting, 1);
  EXPECT_EQ(b.State().Betting, 1);
}

TEST_F(RoomSettingsCast, OnServerZeroModeTwoCapsTheBetAtTwo) {
  a.My().ServerIndex = 0;
  Open();
  HoldBet(service, a, 1, 8000);
  EXPECT_EQ(a.State().Betting, 60);
  a.Room().ModeClick(-1);  // 0 -> 2
  EXPECT_EQ(a.State().GameMode, 2);
  EXPECT_EQ(a.State().Betting, 2);
}

TEST_F(RoomSettingsCast, BeginnerLevelAndGuestClampsAreTheHostsAlone) {
  Open({&b});
  a.Room().ModeClick(1);
  HoldBet(service, a, 1, 300);
  // A guest member shows what the host decided and changes nothing in its copy.
  b.My().Guest = 1;
  b.Room().RefreshRoom();
  EXPECT_EQ(b.State().GameMode, 1);
  EXPECT_EQ(b.State().Betting, a.State().Betting);
  EXPECT_FALSE(b.Room().View().betting_visible);
  // The host's beginner level clears mode and bet for everybody.
  a.Room().LevelClick(2);
  service.Pump();
  EXPECT_EQ(b.State().GameMode, 0);
  EXPECT_EQ(b.State().Betting, 0);
  EXPECT_FALSE(a.Room().View().bet_enabled);
}

TEST_F(RoomSettingsCast, TheBetCapsRefuseAStartForLowLevelPlayers) {
  a.SetLevel(12);
  b.SetLevel(4);
  Open({&b});
  b.Room().ReadyClick();
  HoldBet(service, a, 1, 7000);
  ASSERT_GT(a.State().Betting, 50);
  a.Room().ModeClick(1);
  a.Room().ModeClick(1);
  // Mode 2 on server 1: the host's table T4 allows 50, a level 4 player only T2's 50 as well.
  EXPECT_EQ(a.State().Betting, 50);
  EXPECT_FALSE(a.Room().CheckBetCaps());
  a.My().ServerIndex = 0;
  EXPECT_TRUE(a.Room().CheckBetCaps());
  const std::vector<std::string> lines = a.RoomLines();
  EXPECT_EQ(std::vector<std::string>(lines.end() - 2, lines.end()),
            (std::vector<std::string>{"S62", "S66S67 2S68"}));
}

TEST_F(RoomSettingsCast, StartChecksReadinessAndTeams) {
  Open({&b, &c});
  a.Room().StartClick();
  EXPECT_EQ(a.RoomLines().back(), "S60");
  EXPECT_EQ(a.Room().GameStarts(), 0);
  b.Room().ReadyClick();
  c.Room().ReadyClick();
  a.Room().OptionClick(3, true);
  service.Pump();
  a.Room().StartClick();
  EXPECT_EQ(a.RoomLines().back(), "S61") << "three players make no two teams";
  a.Room().OptionClick(3, false);
  service.Pump();
  a.Room().StartClick();  // no bet: at once
  EXPECT_EQ(a.Room().GameStarts(), 1);
  EXPECT_EQ(a.State().State, ROOMSTATE_PLAYING);
  service.Pump();
  const std::optional<RoomUpdate> report = DecodeRoomUpdate(service.updates.back());
  ASSERT_TRUE(report);
  EXPECT_EQ(report->state, ROOMSTATE_PLAYING);
}

TEST_F(RoomSettingsCast, TheCountdownAnnouncesFiveToOneAndStartsOnTheSixthSecond) {
  Open({&b});
  b.Room().ReadyClick();
  HoldBet(service, a, 1, 1400);
  ASSERT_EQ(a.State().Betting, 10);
  a.Room().StartClick();
  service.Pump();
  EXPECT_TRUE(a.Room().CountingDown());
  EXPECT_FALSE(a.Room().View().bet_enabled);
  EXPECT_FALSE(a.Room().View().golfer_enabled);
  // A refresh during the countdown keeps the host's controls off.
  a.Room().RefreshRoom();
  EXPECT_FALSE(a.Room().View().mode_enabled);
  a.Room().StartClick();  // does nothing now
  service.Advance(5000);
  EXPECT_EQ(a.Room().GameStarts(), 0);
  service.Advance(1000);
  EXPECT_EQ(a.Room().GameStarts(), 1);
  const std::vector<std::string> lines = b.RoomLines();
  EXPECT_EQ(std::vector<std::string>(lines.end() - 7, lines.end()),
            (std::vector<std::string>{"S64 for 10", "S110", "5 s", "4 s", "3 s", "2 s", "1 s"}));
  EXPECT_FALSE(a.Room().CountingDown());
}

TEST_F(RoomSettingsCast, ALeaverDuringATeamCountdownStopsTheStart) {
  Open({&b, &c, &d});
  a.Room().OptionClick(3, true);
  service.Pump();
  c.Room().TeamClick(1);
  d.Room().TeamClick(1);
  for (Member* m : {&b, &c, &d}) m->Room().ReadyClick();
  service.Pump();
  HoldBet(service, a, 1, 300);
  a.Room().StartClick();
  ASSERT_TRUE(a.Room().CountingDown());
  service.Advance(2000);
  d.Room().QuitClick();
  service.Pump();
  service.Advance(5000);
  EXPECT_EQ(a.Room().GameStarts(), 0);
  EXPECT_EQ(a.RoomLines().back(), "S61");
  EXPECT_FALSE(a.Room().CountingDown());
  EXPECT_TRUE(a.Room().View().mode_enabled || a.State().TeamPlay != 0);
  EXPECT_TRUE(a.Room().View().bet_enabled) << "the host's controls come back";
}

TEST_F(RoomSettingsCast, TheSecretBoxAsksForAPasswordAndACancelUnticksIt) {
  Open();
  a.Room().OptionClick(0, true);
  ASSERT_NE(a.client.RoomPass(), nullptr);
  a.client.RoomPass()->CancelClick();
  EXPECT_EQ(a.State().Secret, 0);
  a.Room().OptionClick(0, true);
  // The dialog names the room it is for: its number and name.
  const std::string host_label = a.client.RoomPass()->RoomLabel();
  EXPECT_EQ(host_label, "No. " + std::to_string(a.State().RoomNumber + 1) + "  " + a.State().RoomName);
  a.client.RoomPass()->SetPassword("secret-password-long");
  a.client.RoomPass()->OkClick();
  EXPECT_EQ(a.State().Secret, 1);
  EXPECT_EQ(a.State().RoomPassword, "secret-passw");
  service.Advance(RoomSession::kKeepupMs);  // the room report lists it as secret
  // A joiner who types the password gets in.
  b.Lobby().RequestRoomPage();
  service.Pump();
  ASSERT_TRUE(b.Lobby().Rows()[0].secret);
  b.Lobby().JoinClick(0);
  ASSERT_NE(b.client.RoomPass(), nullptr);
  // The joiner's dialog names the room as the host's did.
  EXPECT_EQ(b.client.RoomPass()->RoomLabel(), host_label);
  b.client.RoomPass()->SetPassword("secret-passw");
  b.client.RoomPass()->OkClick();
  service.Pump();
  EXPECT_NE(b.client.RoomScreen(), nullptr);
}

}  // namespace
}  // namespace wz::client
