// The room session without any screen: relays and the time go in, relays and events come out.
#include "client/core/room/room_session.h"

#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <functional>
#include <map>
#include <set>
#include <type_traits>

#include "client/core/room/room_settings.h"
#include "protocol/frame/relay.h"
#include "protocol/lobby/lobby_records.h"
#include "client_core_fakes/room_ids.h"
#include "client_core_fakes/test_config.h"

namespace wz::client {
namespace {

using testing_client::PlayerIds;
using testing_client::RoomConfig;

std::string SubCodeName(std::span<const uint8_t> payload) {
  static const std::map<int32_t, std::string> names = {
      {ROOM_JOIN_REQUEST, "join request"}, {ROOM_JOIN_ANSWER, "join answer"},
      {ROOM_LEAVE, "leave"},               {ROOM_USER_REMOVED, "user removed"},
      {ROOM_REMOVED, "removed"},           {ROOM_STATE, "state"},
      {ROOM_PLAYER_STATE, "player state"}, {ROOM_CHAT, "chat"},
      {ROOM_CLOSED, "closed"},             {ROOM_START_GAME, "start game"},
      {ROOM_GAME_MESSAGE, "game message"}, {ROOM_HEARTBEAT, "heartbeat"}};
  const std::optional<TRoomRelayHeader> head = ReadRoomHeader(payload);
  if (!head || !names.contains(head->SubCode)) return "?";
  return names.at(head->SubCode);
}

std::string TimerName(RoomTimer timer) {
  switch (timer) {
    case RoomTimer::kKeepup: return "keep-up";
    case RoomTimer::kRing: return "ring";
    case RoomTimer::kLeaveWait: return "leave wait";
    case RoomTimer::kCountdown: return "countdown";
    case RoomTimer::kBetStep: return "bet step";
  }
  return "?";
}

// One event as a short line, so that a test reads what the session asked, in order.
std::string Describe(const RoomEvent& event) {
  return std::visit(
      [](const auto& e) -> std::string {
        using E = std::decay_t<decltype(e)>;
        namespace ev = room_event;
        if constexpr (std::is_same_v<E, ev::Relay>) {
          return SubCodeName(e.payload) + " to " + std::to_string(e.conn);
        } else if constexpr (std::is_same_v<E, ev::ToService>) {
          const std::optional<RoomUpdate> update = DecodeRoomUpdate(e.body);
          if (!update) return "report ?";
          static const std::array<std::string, 3> states = {"closed", "waiting", "playing"};
          return "report " + std::to_string(update->room.PlayerCount) + " players, " +
                 (update->state < states.size() ? states[update->state] : "?");
        } else if constexpr (std::is_same_v<E, ev::Line>) {
          return "line " + e.text;
        } else if constexpr (std::is_same_v<E, ev::Refresh>) {
          return "refresh";
        } else if constexpr (std::is_same_v<E, ev::BetShown>) {
          return "bet " + std::to_string(e.value);
        } else if constexpr (std::is_same_v<E, ev::StartTimer>) {
          return "start " + TimerName(e.timer) + " " + std::to_string(e.interval_ms);
        } else if constexpr (std::is_same_v<E, ev::StopTimer>) {
          return "stop " + TimerName(e.timer);
        } else if constexpr (std::is_same_v<E, ev::Leaving>) {
          return "leaving";
        } else if constexpr (std::is_same_v<E, ev::Left>) {
          return e.message ? "left, S" + std::to_string(*e.message) : "left";
        } else if constexpr (std::is_same_v<E, ev::StartFromHost>) {
          return "start from " + std::to_string(e.sender) + ", host " + std::to_string(e.host);
        } else if constexpr (std::is_same_v<E, ev::GameMessage>) {
          return "game message from " + std::to_string(e.sender);
        } else if constexpr (std::is_same_v<E, ev::NoticeToGame>) {
          return "notice to game " + e.text;
        } else if constexpr (std::is_same_v<E, ev::PlayerLeftToGame>) {
          return "player left " + e.id;
        } else if constexpr (std::is_same_v<E, ev::ObserverJoinedToGame>) {
          return "observer joined " + e.id;
        } else if constexpr (std::is_same_v<E, ev::CloseGame>) {
          return "close game";
        } else {
          static_assert(std::is_same_v<E, ev::GameStarts>);
          return "games start";
        }
      },
      event);
}

// What a session asked since the last time, described, without carrying any of it out.
std::vector<std::string> Asked(RoomSession& session) {
  std::vector<std::string> asked;
  for (const RoomEvent& event : session.Take()) asked.push_back(Describe(event));
  return asked;
}

// One member's side: its own record, its copy of the room, its session and settings, and
// everything its session asked, described.
struct Side {
  Side(const ClientConfig& config, const std::string& id, int32_t conn)
      : session(config, my, room), settings(session) {
    my.UserKey = {3, id, conn};
    my.MyPlayer.Key = my.UserKey;
    my.MyPlayer.Balls = 1000;
    my.AccountClass = "N";
    my.ServerIndex = 1;
  }
  int32_t Conn() const { return my.UserKey.ConnNo; }
  std::vector<std::string> TakeLog() { return std::exchange(log, {}); }

  TMyInfo my;
  TRoomState room;
  RoomSession session;
  RoomSettings settings;
  std::vector<std::string> log;
};

// The service between the sides: it carries each relay to the side on its target connection with
// the sender's connection written in, and takes an accepted join answer into the joiner's records
// as its lobby would.
class Hub {
 public:
  explicit Hub(ClientConfig config = RoomConfig()) : config_(std::move(config)) {}

  // The host creates room 0 for four players.
  Side& Host(const std::string& id) {
    Side& host = Add(id);
    host.my.RoomNo = 0;
    host.my.IsHost = 1;
    host.my.InRoom = 1;
    host.my.MyPlayer.Ready = 1;
    host.room.MaxPlayers = 4;
    host.room.PlayerCount = 1;
    host.room.State = ROOMSTATE_WAITING;
    host.room.ObserversAllowed = 1;
    host.room.ObserverChat = 1;
    host.room.MaxObservers = kRoomObservers;
    host.room.Players[0] = host.my.MyPlayer;
    host.session.Opened(now);
    return host;
  }

  // A user asks the host to join, as a player or an observer, and everything that follows is
  // carried.
  Side& Join(const std::string& id, bool observer = false) {
    Side& joiner = Add(id);
    TJoinRequest request;
    request.RoomNumber = 0;
    request.Joiner = joiner.my.UserKey;
    request.Observer = observer ? 1 : 0;
    request.Slot = joiner.my.MyPlayer;
    joiner.my.IsObserver = request.Observer;
    Deliver(joiner.Conn(), sides_.front().Conn(), EncodeJoinRequest(request));
    Settle();
    return joiner;
  }

  // Carries what every side asked until nothing more moves; the relays of `silent` sides are lost.
  void Settle() {
    for (bool moved = true; moved;) {
      moved = false;
      for (Side& side : sides_) {
        for (RoomEvent& event : side.session.Take()) {
          moved = true;
          side.log.push_back(Describe(event));
          if (const auto* relay = std::get_if<room_event::Relay>(&event)) {
            Deliver(side.Conn(), relay->conn, relay->payload);
          } else if (const auto* report = std::get_if<room_event::ToService>(&event)) {
            reports.push_back(*DecodeRoomUpdate(report->body));
          }
        }
      }
    }
  }

  void Deliver(int32_t from, int32_t to, std::span<const uint8_t> payload) {
    Side* target = SideOn(to);
    if (target == nullptr || silent.contains(from) || silent.contains(to)) return;
    const std::vector<uint8_t> body = *EncodeRelay(from, payload);
    if (target->my.InRoom == 0) {
      TakeJoinAnswer(*target, payload);
    } else {
      target->session.Receive(body, now);
    }
  }

  uint32_t now = 1000;
  std::set<int32_t> silent;
  std::vector<RoomUpdate> reports;

 private:
  Side& Add(const std::string& id) {
    return sides_.emplace_back(config_, id, static_cast<int32_t>(11 + sides_.size()));
  }
  Side* SideOn(int32_t conn) {
    for (Side& side : sides_) {
      if (side.Conn() == conn) return &side;
    }
    return nullptr;
  }
  void TakeJoinAnswer(Side& joiner, std::span<const uint8_t> payload) {
    const std::optional<TJoinAnswer> answer = DecodeJoinAnswer(payload);
    if (!answer || answer->Result != JOIN_ACCEPTED) return;
    joiner.room = answer->Room;
    joiner.my.RoomNo = answer->RoomNumber;
    joiner.my.InRoom = 1;
    joiner.my.MyPlayer.GolferType = answer->Observer != 0 ? 0 : answer->GolferType;
    joiner.session.Opened(now);
  }

  ClientConfig config_;
  std::deque<Side> sides_;
};

TEST(RoomSession, TheHostTellsTheServiceBeforeTheJoinerAndTheJoinerBeforeTheOthers) {
  Hub hub;
  Side& ann = hub.Host("ANN");
  Side& ben = hub.Join("BEN");
  Side& obs = hub.Join("OBS", true);
  ann.TakeLog();
  ben.TakeLog();
  Side& cat = hub.Join("CAT");
  EXPECT_EQ(ann.TakeLog(), (std::vector<std::string>{
                               "report 3 players, waiting",
                               "join answer to 14",
                               "state to 12",
                               "chat to 12",
                               "state to 13",
                               "chat to 13",
                               "refresh",
                               "line [CAT] S37",
                           }));
  for (Side* side : {&ann, &ben, &cat, &obs}) {
    EXPECT_EQ(PlayerIds(side->room), (std::vector<std::string>{"ANN", "BEN", "CAT"}))
        << side->my.UserKey.UserID;
  }
  EXPECT_EQ(ben.TakeLog(), (std::vector<std::string>{"refresh", "line [CAT] S37"}));
  EXPECT_EQ(cat.room.Players[2].GolferType, 2) << "the first golfer its slot's number does not show";
}

// How each member leaves, what its session asks at once, and whether it is out at once.
struct LeaveCase {
  const char* name;
  std::function<Side&(Hub&)> arrange;
  bool out_at_once;
  std::vector<std::string> asked;
};

TEST(RoomSession, EachMemberLeavesItsOwnWay) {
  const std::vector<LeaveCase> cases = {
      {"a player waits until its leave is taken",
       [](Hub& hub) -> Side& {
         hub.Host("ANN");
         Side& ben = hub.Join("BEN");
         hub.Join("OBS", true);
         return ben;
       },
       false,
       {"stop keep-up", "start leave wait 5000", "leave to 11", "leave to 13", "leaving"}},
      {"an observer goes at once and tells the players",
       [](Hub& hub) -> Side& {
         hub.Host("ANN");
         hub.Join("BEN");
         return hub.Join("OBS", true);
       },
       true,
       {"user removed to 11", "user removed to 12", "left"}},
      {"a host alone closes the room for its observers and the service",
       [](Hub& hub) -> Side& {
         Side& ann = hub.Host("ANN");
         hub.Join("OBS", true);
         return ann;
       },
       true,
       {"closed to 12", "report 1 players, closed", "left"}},
      {"a host with players hands the room over and waits like a player",
       [](Hub& hub) -> Side& {
         Side& ann = hub.Host("ANN");
         hub.Join("BEN");
         return ann;
       },
       false,
       {"stop keep-up", "start leave wait 5000", "leave to 12", "leaving"}},
  };
  for (const LeaveCase& c : cases) {
    SCOPED_TRACE(c.name);
    Hub hub;
    Side& leaver = c.arrange(hub);
    hub.Settle();
    leaver.TakeLog();
    EXPECT_EQ(leaver.session.Leave(), c.out_at_once);
    EXPECT_EQ(Asked(leaver.session), c.asked);
    if (!c.out_at_once) {
      EXPECT_FALSE(leaver.session.Leave()) << "a second click while waiting does nothing";
      EXPECT_TRUE(leaver.session.Take().empty());
    }
  }
}

TEST(RoomSession, WhenTheHostsLeaveIsTakenTheNextPlayerHostsAndRemovesIt) {
  Hub hub;
  Side& ann = hub.Host("ANN");
  Side& ben = hub.Join("BEN");
  Side& cat = hub.Join("CAT");
  ben.TakeLog();
  ann.session.Leave();
  hub.Settle();
  EXPECT_EQ(ann.my.InRoom, 0);
  EXPECT_EQ(ann.log.back(), "left");
  EXPECT_EQ(ben.my.IsHost, 1);
  EXPECT_EQ(cat.my.IsHost, 0);
  EXPECT_EQ(ben.TakeLog(), (std::vector<std::string>{
                               "start keep-up 5000",
                               "line [ANN] S38",
                               "refresh",
                               "report 2 players, waiting",
                               "removed to 11",
                               "user removed to 12",
                               "user removed to 13",
                           }));
  for (Side* side : {&ben, &cat}) {
    EXPECT_EQ(PlayerIds(side->room), (std::vector<std::string>{"BEN", "CAT"}));
  }
  EXPECT_EQ(hub.reports.back().room.PlayerCount, 2);
}

TEST(RoomSession, AStartWithABetCountsDownAndTellsTheServiceBeforeTheGamesStart) {
  Hub hub;
  Side& ann = hub.Host("ANN");
  Side& ben = hub.Join("BEN");
  ben.settings.ToggleReady();
  hub.Settle();
  ann.room.Betting = 10;
  ann.TakeLog();
  ann.settings.Start();
  const std::vector<std::string> announce = {"chat to 11", "chat to 12"};
  std::vector<std::string> expected = {"refresh"};
  for (int line = 0; line < 2; ++line) expected.insert(expected.end(), announce.begin(), announce.end());
  expected.push_back("start countdown 1000");
  EXPECT_EQ(Asked(ann.session), expected);
  EXPECT_TRUE(ann.settings.CountingDown());
  for (int second = 5; second > 0; --second) {
    ann.settings.CountdownTick();
    EXPECT_EQ(Asked(ann.session), announce) << second;
  }
  EXPECT_EQ(ann.settings.GameStarts(), 0);
  ann.settings.CountdownTick();
  EXPECT_EQ(Asked(ann.session), (std::vector<std::string>{
                                    "stop countdown",
                                    "report 2 players, playing",
                                    "refresh",
                                    "games start",
                                    "refresh",
                                }));
  EXPECT_EQ(ann.settings.GameStarts(), 1);
  EXPECT_FALSE(ann.settings.CountingDown());
}

}  // namespace
}  // namespace wz::client
