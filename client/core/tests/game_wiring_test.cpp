// The room's game through the client: the host's start hands every player its Start.ini, the
// games' messages go through the room to the other games, and the result brings the room back.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/core/game/client_game.h"
#include "platform/base/byte_codec.h"
#include "protocol/link/link_envelope.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/room/game_payloads.h"
#include "client_core_fakes/fake_game_link.h"
#include "client_core_fakes/room_fixture.h"
#include "client_core_fakes/temp_folder.h"

namespace wz::client::testing_client {
namespace {

std::vector<uint8_t> GameMessage(const std::string& sender, int32_t code, std::vector<uint8_t> body) {
  ByteWriter payload;
  payload.I32(code).Bytes(body);
  return EncodeEnvelope(LinkEnvelope{MakeEnvelopeId(sender), {}, payload.Take()});
}

// A GM_RESULT body of a game that `players_at_start` players began, its lines all empty.
std::vector<uint8_t> ResultBody(uint8_t players_at_start) {
  std::vector<uint8_t> body(66, 0);
  body[0] = players_at_start;
  return body;
}

bool Received(const FakeGameLink& link, const std::vector<uint8_t>& block) {
  for (const std::vector<uint8_t>& got : link.received) {
    if (got == block) return true;
  }
  return false;
}

bool ReceivedCode(const FakeGameLink& link, int32_t code) {
  for (const std::vector<uint8_t>& got : link.received) {
    const std::optional<LinkEnvelope> envelope = DecodeEnvelope(got);
    if (envelope && envelope->Code() == code) return true;
  }
  return false;
}

std::vector<uint8_t> Addressed(const std::string& sender, const std::string& target, int32_t code,
                               size_t body_size) {
  ByteWriter payload;
  payload.I32(code).Zeros(body_size);
  return EncodeEnvelope(
      LinkEnvelope{MakeEnvelopeId(sender), MakeEnvelopeId(target), payload.Take()});
}

const LinkEnvelope* FindCode(const FakeGameLink& link, int32_t code,
                                   std::optional<LinkEnvelope>& found) {
  for (const std::vector<uint8_t>& got : link.received) {
    found = DecodeEnvelope(got);
    if (found && found->Code() == code) return &*found;
  }
  return nullptr;
}

std::string StartIni(const TempFolder& folder) {
  return folder.Read("Info/" + RoomConfig().Language() + "/Start.ini");
}

bool Has(const std::string& text, const std::string& line) {
  return text.find(line + "\r\n") != std::string::npos;
}

// The install folder the games' Start.ini files go to.
std::filesystem::path LanguageFolder(const TempFolder& folder) {
  std::filesystem::create_directories(folder.Root() / "Info" / RoomConfig().Language());
  return folder.Root();
}

struct TwoPlayers {
  TwoPlayers()
      : service(RoomConfig(), LanguageFolder(folder)), a(service.Add("ANN")), b(service.Add("BEN")) {
    a.client.AttachGameLink(a_link);
    b.client.AttachGameLink(b_link);
    a_link.window = true;
    b_link.window = true;
    CreateRoom(service, a);
    JoinRoom(service, b);
    b.Room().ReadyClick();
    service.Pump();
  }

  // The host starts and the games run a second, their windows found.
  void StartGames() {
    a.Room().StartClick();
    service.Advance(1000);
  }

  TempFolder folder;
  FakeRelayService service;
  Member& a;
  Member& b;
  FakeGameLink a_link;
  FakeGameLink b_link;
};

TEST(GameWiring, TheHostsStartStartsEveryPlayersGame) {
  TwoPlayers t;
  t.a.Room().StartClick();
  t.service.Pump();
  EXPECT_EQ(t.a_link.starts, 1);
  EXPECT_EQ(t.b_link.starts, 1);
  ASSERT_NE(t.b.client.Game(), nullptr);
  EXPECT_TRUE(t.a.client.Game()->Running());
  EXPECT_TRUE(t.b.client.Game()->Running());
  EXPECT_TRUE(t.a.timers.IsRunning("game poll"));
  EXPECT_TRUE(t.b.timers.IsRunning("game poll"));
  // A new game's window is looked for often until it is found, then seldom.
  EXPECT_EQ(t.a.timers.IntervalOf("game poll"), GameLauncher::kLaunchLookMs);
  t.service.Advance(GameLauncher::kLaunchLookMs);
  EXPECT_TRUE(t.a.client.Game()->WindowKnown());
  EXPECT_EQ(t.a.timers.IntervalOf("game poll"), GameLauncher::kPollMs);
}

TEST(GameWiring, AGamesMessageReachesTheOtherGameThroughTheRoom) {
  TwoPlayers t;
  t.StartGames();
  const std::vector<uint8_t> shot = GameMessage("ANN", GM_SHOT, std::vector<uint8_t>(12, 7));
  t.a.client.FromGame(shot);
  t.service.Advance(500);
  EXPECT_TRUE(Received(t.b_link, shot));
  EXPECT_TRUE(Received(t.a_link, shot)) << "a message to every player reaches the own game too";
  // A member's message naming another sender is not handed on.
  const std::vector<uint8_t> forged = GameMessage("ANN", GM_SHOT, std::vector<uint8_t>(12, 9));
  t.b.client.FromGame(forged);
  t.service.Advance(500);
  EXPECT_FALSE(Received(t.a_link, forged));
}

// A member's message for a game whose window has not shown yet waits for it.
TEST(GameWiring, AMembersMessageWaitsForTheWindowOfANewGame) {
  TwoPlayers t;
  t.b_link.window = false;
  t.a.Room().StartClick();
  t.service.Pump();
  const std::vector<uint8_t> shot = GameMessage("ANN", GM_SHOT, std::vector<uint8_t>(12, 7));
  t.a.client.FromGame(shot);
  t.service.Pump();
  EXPECT_TRUE(t.b_link.received.empty());
  t.b_link.window = true;
  t.service.Advance(100);
  EXPECT_EQ(t.b_link.received, std::vector<std::vector<uint8_t>>{shot});
}

TEST(GameWiring, ASecondStartWhileTheGameRunsIsIgnored) {
  TwoPlayers t;
  t.StartGames();
  ASSERT_EQ(t.b_link.starts, 1);
  const std::string text = StartIni(t.folder);
  t.service.Forge(t.a, t.b.Conn(),
                  EncodeStartGamePayload(static_cast<uint16_t>(t.a.State().RoomNumber), text, 0));
  EXPECT_EQ(t.b_link.starts, 1);
  EXPECT_TRUE(t.b.client.Game()->Running());
}

// After its result the game may close: the room stays, and the next start starts a new game.
TEST(GameWiring, AfterTheResultTheGameMayCloseAndTheNextStartIsTaken) {
  TwoPlayers t;
  t.StartGames();
  const std::vector<uint8_t> result = ResultBody(2);
  t.a.client.FromGame(GameMessage("ANN", GM_RESULT, result));
  t.b.client.FromGame(GameMessage("BEN", GM_RESULT, result));
  t.service.Pump();
  t.b_link.window = false;
  t.service.Advance(10000);
  ASSERT_NE(t.b.client.RoomScreen(), nullptr);
  EXPECT_TRUE(t.b.BoxLines().empty());
  t.b_link.window = true;
  t.b.Room().ReadyClick();
  t.service.Pump();
  t.StartGames();
  EXPECT_EQ(t.b_link.starts, 2);
  EXPECT_TRUE(t.b.client.Game()->Running());
}

TEST(GameWiring, TheResultBringsTheRoomBackToWaiting) {
  TwoPlayers t;
  t.StartGames();
  ASSERT_EQ(t.a.State().State, ROOMSTATE_PLAYING);
  const std::vector<uint8_t> result = ResultBody(2);
  EXPECT_EQ(t.b.State().State, ROOMSTATE_PLAYING);
  EXPECT_EQ(t.b.My().Location, LOC_PLAYING);
  EXPECT_FALSE(t.a.Room().View().enabled) << "no input in the room while the game runs";
  t.a.game.sent.clear();
  t.a.sent_seen = 0;
  t.a.client.FromGame(GameMessage("ANN", GM_RESULT, result));
  t.service.Pump();
  EXPECT_FALSE(t.a.client.Game()->Running());
  EXPECT_EQ(t.a.State().State, ROOMSTATE_WAITING);
  EXPECT_TRUE(t.a.Room().View().enabled);
  EXPECT_EQ(t.a.My().Location, LOC_ROOM);
  const std::optional<RoomUpdate> report = DecodeRoomUpdate(t.service.updates.back());
  ASSERT_TRUE(report);
  EXPECT_EQ(report->state, ROOMSTATE_WAITING) << "the host tells the service";
  const std::vector<int32_t> sent = t.a.game.SentCodes();
  EXPECT_NE(std::find(sent.begin(), sent.end(), PKT_KEEP_ALIVE), sent.end()) << "whereabouts reported";
}

TEST(GameWiring, APlayersReadyMarkGoesWithTheGameItWasFor) {
  TwoPlayers t;
  ASSERT_EQ(t.b.My().MyPlayer.Ready, 1);
  t.StartGames();
  const std::vector<uint8_t> result = ResultBody(2);
  t.a.client.FromGame(GameMessage("ANN", GM_RESULT, result));
  t.b.client.FromGame(GameMessage("BEN", GM_RESULT, result));
  t.service.Pump();
  EXPECT_EQ(t.b.My().MyPlayer.Ready, 0);
  EXPECT_FALSE(t.b.Room().View().rows[0].ready_mark) << "the player's own row";
  EXPECT_FALSE(t.a.Room().View().rows[1].ready_mark) << "the player's row as the host sees it";
  EXPECT_TRUE(t.a.Room().View().rows[0].host_mark);
  t.a.Room().StartClick();
  t.service.Pump();
  EXPECT_EQ(t.a.State().State, ROOMSTATE_WAITING) << "the next game waits for the player to be ready";
}

TEST(GameWiring, AQuickStartRoomIsLeftAfterItsGame) {
  TempFolder folder;
  FakeRelayService service(RoomConfig(), LanguageFolder(folder));
  Member& m = service.Add("ANN");
  FakeGameLink link;
  link.window = true;
  m.client.AttachGameLink(link);
  m.Lobby().QuickStartClick();
  m.client.ClubSel()->ClubClick(0);
  service.Pump();
  service.Advance(RoomScreen::kQuickStartMs + 1000);
  ASSERT_EQ(link.starts, 1);
  const std::vector<uint8_t> result = ResultBody(1);
  m.client.FromGame(GameMessage("ANN", GM_RESULT, result));
  service.Pump();
  EXPECT_EQ(m.client.RoomScreen(), nullptr);
  EXPECT_NE(m.client.Lobby(), nullptr);
  EXPECT_TRUE(service.rooms_.empty()) << "the host alone closed the room";
}

TEST(GameWiring, TheLevelPlayedIsSavedAsTheLastLevel) {
  TwoPlayers t;
  t.a.client.Options().last_level = 0;
  t.a.Room().LevelClick(1);
  t.StartGames();
  EXPECT_EQ(t.a.client.Options().last_level, 1);
  EXPECT_NE(t.folder.Read("Option.ini").find("LASTLEVL 1"), std::string::npos) << t.folder.Read("Option.ini");
}

TEST(GameWiring, APlayerLeavingWhileTheGameRunsIsToldToTheOtherGame) {
  TwoPlayers t;
  t.StartGames();
  ASSERT_TRUE(t.a.client.Game()->Running());
  EXPECT_FALSE(t.b.Room().QuitClick());
  t.service.Advance(500);
  EXPECT_TRUE(ReceivedCode(t.a_link, GM_PLAYER_LEFT));
}

TEST(GameWiring, AGameThatNeverShowsItsWindowLeavesTheRoomWithAMessage) {
  TwoPlayers t;
  t.b_link.window = false;
  t.a.Room().StartClick();
  t.service.Advance(16000);
  EXPECT_FALSE(t.b.timers.IsRunning("game poll"));
  EXPECT_EQ(t.b.My().GameRunning, 0);
  EXPECT_EQ(t.b.client.RoomScreen(), nullptr) << "the host took the leave";
  EXPECT_EQ(t.b.BoxLines(), Lines({48, 111}));
  std::optional<LinkEnvelope> left;
  ASSERT_NE(FindCode(t.a_link, GM_PLAYER_LEFT, left), nullptr);
  EXPECT_EQ(left->TargetText(), "BEN");
}

// A player closes its game in the middle of a hole: its client leaves the room, and the other
// player's game is told; a game that said it closes needs no message.
TEST(GameWiring, APlayerClosingItsGameLeavesTheRoomAndTheOtherGameIsTold) {
  for (const bool said_it_closes : {false, true}) {
    TwoPlayers t;
    t.StartGames();
    if (said_it_closes) {
      t.b.client.FromGame(GameMessage("BEN", GM_GAME_END, {'G', 'a', 'm', 'e', 'E', 'n', 'd', 0}));
    }
    t.b_link.window = false;
    t.service.Advance(3000);
    EXPECT_EQ(t.b.client.RoomScreen(), nullptr) << said_it_closes;
    EXPECT_EQ(t.b.BoxLines(), said_it_closes ? std::vector<std::string>{} : Lines({48, 111}));
    EXPECT_TRUE(ReceivedCode(t.a_link, GM_PLAYER_LEFT)) << said_it_closes;
    EXPECT_EQ(t.a.State().PlayerCount, 1) << said_it_closes;
    EXPECT_TRUE(t.a.client.Game()->Running()) << "the others play on";
  }
}

// An observer of the two players' room with its own game.
struct WithObserver : TwoPlayers {
  WithObserver() : c(service.Add("CAT")) {
    c.client.AttachGameLink(c_link);
    c_link.window = true;
  }
  void Join() { JoinRoom(service, c, true); }

  Member& c;
  FakeGameLink c_link;
};

TEST(GameWiring, AnObserverJoiningARunningGameStartsItsGameAndGetsTheGameSoFar) {
  WithObserver t;
  t.StartGames();
  t.Join();
  ASSERT_NE(t.c.client.RoomScreen(), nullptr);
  EXPECT_EQ(t.c_link.starts, 1);
  EXPECT_TRUE(t.c.client.Game()->Running());
  EXPECT_EQ(t.c.My().Location, LOC_OBSERVING);
  const std::string text = StartIni(t.folder);
  EXPECT_TRUE(Has(text, "MYNO             10")) << text;
  EXPECT_TRUE(Has(text, "OBSGAMEJOIN      1")) << text;
  EXPECT_TRUE(Has(text, "MYOBSERVER       1")) << text;
  EXPECT_TRUE(Has(text, "OBSERVERID       CAT")) << text;
  EXPECT_TRUE(Has(text, "PLAYERID         1 BEN")) << text;
  t.service.Advance(1000);

  // Only the host's game is told; it answers with the game so far, for the observer alone.
  std::optional<LinkEnvelope> joined;
  ASSERT_NE(FindCode(t.a_link, GM_OBSERVER_JOINED, joined), nullptr);
  EXPECT_EQ(joined->SenderText(), "CAT");
  EXPECT_EQ(joined->TargetText(), "ANN");
  EXPECT_FALSE(ReceivedCode(t.b_link, GM_OBSERVER_JOINED));
  EXPECT_FALSE(ReceivedCode(t.c_link, GM_OBSERVER_JOINED));
  const std::vector<uint8_t> snapshot = Addressed("", "CAT", GM_SNAPSHOT, 550);
  t.a.client.FromGame(snapshot);
  t.service.Advance(500);
  EXPECT_TRUE(Received(t.c_link, snapshot));
  EXPECT_FALSE(Received(t.b_link, snapshot));

  // The other player's game now reaches the observer too.
  const std::vector<uint8_t> chat = Addressed("BEN", "", GM_CHAT, 20);
  t.b.client.FromGame(chat);
  t.service.Advance(500);
  EXPECT_TRUE(Received(t.c_link, chat));
}

TEST(GameWiring, AnObserverOfAWaitingRoomGetsItsTextFromTheHostsStart) {
  WithObserver t;
  t.Join();
  ASSERT_NE(t.c.client.RoomScreen(), nullptr);
  EXPECT_EQ(t.c_link.starts, 0);
  EXPECT_FALSE(ReceivedCode(t.a_link, GM_OBSERVER_JOINED));
  t.StartGames();
  EXPECT_EQ(t.c_link.starts, 1);
  EXPECT_TRUE(t.c.client.Game()->Running());
  // The start reaches every member in turn; the observer's text was written last.
  EXPECT_TRUE(Has(StartIni(t.folder), "OBSGAMEJOIN      0"));
}

// A host that answers the observer with a room whose values no game may be started with.
TEST(GameWiring, AnObserverStartsNoGameFromARoomThatFailsTheChecks) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"blank in an ID", "BE N"},
      {"a player twice", "ANN"},
  };
  for (const auto& [what, second_id] : cases) {
    WithObserver t;
    t.StartGames();
    t.c.Lobby().RequestRoomPage();
    t.service.Pump();
    t.c.Lobby().ObserveClick(0);
    t.c.sent_seen = t.c.game.sent.size();  // the real host never sees the request
    TJoinAnswer answer;
    answer.RoomNumber = static_cast<uint16_t>(t.a.State().RoomNumber);
    answer.Observer = 1;
    answer.Result = JOIN_ACCEPTED;
    answer.Room = t.a.State();
    answer.Room.Players[1].Key.UserID = second_id;
    answer.Room.Observers[0] = t.c.My().UserKey;
    answer.Room.ObserverCount = 1;
    t.service.Forge(t.a, t.c.Conn(), EncodeJoinAnswer(answer));
    ASSERT_NE(t.c.client.RoomScreen(), nullptr) << what;
    EXPECT_EQ(t.c_link.starts, 0) << what;
    EXPECT_EQ(t.c.My().GameRunning, 0) << what;
  }
}

TEST(GameWiring, AForcedEndFromTheServiceIsHandedToTheRunningGame) {
  const std::vector<std::pair<std::string, std::vector<uint8_t>>> orders = {
      {"packet", EncodeCodeOnly(PKT_FORCED_END)},
      {"notice", EncodeNotice(NOTICE_FORCED_END)},
  };
  for (const auto& [what, order] : orders) {
    TwoPlayers t;
    t.StartGames();
    t.b.game.Deliver(order);
    std::optional<LinkEnvelope> forced;
    ASSERT_NE(FindCode(t.b_link, GM_FORCED_END, forced), nullptr) << what;
    EXPECT_EQ(forced->SenderText(), "") << what;
    EXPECT_EQ(forced->TargetText(), "BEN") << what;
    EXPECT_FALSE(ReceivedCode(t.a_link, GM_FORCED_END)) << what;
    EXPECT_TRUE(t.b.timers.IsRunning("forced end")) << what;
  }
}

TEST(GameWiring, TheServicesRoomLineNoticeReachesTheRunningGameAsASilentNoticeFromTheUser) {
  TwoPlayers t;
  t.StartGames();
  t.b.game.Deliver(EncodeNotice(NOTICE_ROOM_LINE));
  std::optional<LinkEnvelope> notice;
  ASSERT_NE(FindCode(t.b_link, GM_NOTICE, notice), nullptr);
  EXPECT_EQ(notice->SenderText(), "BEN");
  EXPECT_EQ(notice->TargetText(), "BEN");
  ByteWriter expected;
  expected.I32(GM_NOTICE).Bytes(std::vector<uint8_t>{'S', '1', '0', '7', 0});
  EXPECT_EQ(notice->payload, expected.Take());
  EXPECT_FALSE(ReceivedCode(t.b_link, GM_NOTICE_SOUND));
  EXPECT_FALSE(ReceivedCode(t.a_link, GM_NOTICE)) << "only the own game";
}

TEST(GameWiring, AMemoDuringTheGameReachesItInLinesThatBreakBetweenWords) {
  TwoPlayers t;
  t.StartGames();
  t.b_link.received.clear();
  TMemoRec memo;
  memo.addressee = {0, "BEN", 0};
  memo.sender = {3, "CAT", 7};
  memo.text = "Good luck on the back nine, and keep out of the water on twelve!";
  t.b.game.Deliver(EncodeMemo(memo));
  std::vector<std::pair<int32_t, std::string>> lines;
  for (const std::vector<uint8_t>& got : t.b_link.received) {
    const std::optional<LinkEnvelope> envelope = DecodeEnvelope(got);
    ASSERT_TRUE(envelope.has_value());
    EXPECT_EQ(envelope->SenderText(), "CAT");
    const std::vector<uint8_t>& payload = envelope->payload;
    lines.emplace_back(envelope->Code(), std::string(payload.begin() + 4, payload.end() - 1));
  }
  // The main frame's memo box holds 50 of the test's 6-pixel characters a line.
  const std::vector<std::pair<int32_t, std::string>> expected = {
      {GM_NOTICE_SOUND, "CATS85"},
      {GM_NOTICE, "Good luck on the back nine, and keep out of the"},
      {GM_NOTICE, "water on twelve!"}};
  EXPECT_EQ(lines, expected);
}

TEST(GameWiring, TheServicesRoomLineNoticeReachesNoGameWhenNoneRuns) {
  TwoPlayers t;
  t.b.game.Deliver(EncodeNotice(NOTICE_ROOM_LINE));
  t.service.Advance(1000);
  EXPECT_TRUE(t.b_link.received.empty());
  EXPECT_EQ(t.b_link.starts, 0);
}

TEST(GameWiring, AForcedEndAfterTheResultReachesNoGame) {
  TwoPlayers t;
  t.StartGames();
  const std::vector<uint8_t> result = ResultBody(2);
  t.b.client.FromGame(GameMessage("BEN", GM_RESULT, result));
  t.b.game.Deliver(EncodeCodeOnly(PKT_FORCED_END));
  EXPECT_FALSE(ReceivedCode(t.b_link, GM_FORCED_END));
}

TEST(GameWiring, ARoomClosedUnderAnObserverClosesItsGameWithoutTheGoneMessage) {
  WithObserver t;
  t.StartGames();
  t.Join();
  t.service.Advance(1000);
  ASSERT_TRUE(t.c.client.Game()->Running());
  // The two players leave one after the other; the host left alone closes the room.
  EXPECT_FALSE(t.b.Room().QuitClick());
  t.service.Advance(500);
  EXPECT_TRUE(t.a.Room().QuitClick());
  t.service.Advance(500);
  EXPECT_EQ(t.c.client.RoomScreen(), nullptr);
  EXPECT_EQ(t.c_link.closes, 1);
  EXPECT_FALSE(t.c.client.Game()->Running());
  EXPECT_EQ(t.c.My().GameRunning, 0);
  t.c_link.window = false;
  t.service.Advance(20000);
  EXPECT_EQ(t.c.BoxLines(), Lines({46})) << "only the room-closed box";
  EXPECT_FALSE(t.c.timers.IsRunning("game poll"));
}

TEST(GameWiring, ALostServerConnectionClosesTheRunningGame) {
  TwoPlayers t;
  t.StartGames();
  t.b.game.Drop();
  EXPECT_EQ(t.b_link.closes, 1);
  EXPECT_EQ(t.b.My().GameRunning, 0);
  EXPECT_EQ(t.b.BoxLines(), Lines({17, 112}));
}

}  // namespace
}  // namespace wz::client::testing_client
