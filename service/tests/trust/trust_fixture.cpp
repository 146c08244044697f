#include "trust_fixture.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cctype>

#include "platform/base/byte_codec.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/frame/relay.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/lobby/login_records.h"
#include "protocol/link/link_envelope.h"
#include "protocol/room/game_payloads.h"
#include "protocol/start_ini/start_settings.h"

namespace wz::service {
namespace {

std::optional<int32_t> RelaySubCode(std::span<const uint8_t> body) {
  if (PacketCodeOf(body) != PKT_RELAY) return std::nullopt;
  const std::optional<RelayView> relay = DecodeRelay(body);
  if (!relay) return std::nullopt;
  ByteReader in(relay->payload);
  const int32_t sub_code = in.I32();
  return in.Ok() ? std::optional(sub_code) : std::nullopt;
}

TPlayerSlot SlotOf(const TUserKey& key) {
  TPlayerSlot slot;
  slot.Key = key;
  slot.Sex = 'M';
  slot.Balls = 10000;
  return slot;
}

}  // namespace

void TrustTest::SetUp() {
  char name[] = "/tmp/gameservice-trust-XXXXXX";
  ASSERT_NE(::mkdtemp(name), nullptr);
  folder_ = name;
  std::optional<ServiceProcess> started =
      ServiceProcess::Start(GAMESERVICE_PROGRAM, {"--db", (folder_ / "accounts.db").string(),
                                                  "--server-index", std::to_string(ServerIndex())});
  ASSERT_TRUE(started.has_value()) << "gameservice did not start";
  service_.emplace(std::move(*started));
}

void TrustTest::TearDown() {
  clients_.clear();
  service_.reset();
  ExpectBooksBalance("the service stopped");
  std::filesystem::remove_all(folder_);
}

void TrustTest::RunCases(const std::vector<ForgedCase>& cases) {
  for (const ForgedCase& c : cases) {
    EXPECT_FALSE(c.got_through()) << c.what;
    ExpectBooksBalance(c.what);
  }
}

void TrustTest::ExpectBooksBalance(const std::string& after) {
  const BooksSums sums = ReadBooksSums(DatabasePath());
  ASSERT_TRUE(sums.read) << "the books cannot be read after " << after;
  for (const auto& [user_id, balls] : sums.balls) {
    EXPECT_EQ(balls, kStartingBalls + sums.ledger_booked.at(user_id))
        << user_id << "'s account disagrees with its ledger after " << after;
  }
  EXPECT_EQ(sums.TotalBalls() + sums.house + sums.in_open_games,
            int64_t{kStartingBalls} * static_cast<int64_t>(sums.balls.size()))
      << "balls were made or lost after " << after;
}

TestClient& TrustTest::User(const std::string& id) {
  auto client = std::make_unique<TestClient>();
  std::string password = id;
  for (char& c : password) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  const std::optional<LoginAnswer> answer = client->Login(service_->DispatchPort(), id, password);
  EXPECT_TRUE(answer && answer->result == 0) << id << " could not log in";
  TestClient& kept = *client;
  clients_[id] = std::move(client);
  return kept;
}

TUserInfoRec TrustTest::Settle(TestClient& client) {
  EXPECT_TRUE(client.Send(EncodeKeyRequest(PKT_USER_INFO, client.Key())));
  const std::optional<std::vector<uint8_t>> body = client.WaitFor(PKT_USER_INFO);
  EXPECT_TRUE(body.has_value()) << client.Key().UserID << " got no answer";
  const std::optional<TUserInfoRec> info = body ? DecodeUserInfo(*body) : std::nullopt;
  return info.value_or(TUserInfoRec{});
}

void TrustTest::Relay(TestClient& from, const TestClient& to, const std::vector<uint8_t>& payload) {
  EXPECT_TRUE(from.Send(*EncodeRelay(to.Key().ConnNo, payload)));
}

bool TrustTest::Delivered(TestClient& from, TestClient& to, const std::vector<uint8_t>& payload) {
  ByteReader in(payload);
  const int32_t sub_code = in.I32();
  const auto same_kind = [sub_code](std::span<const uint8_t> body) {
    return RelaySubCode(body) == sub_code;
  };
  Settle(to);
  to.TakeReceived(same_kind);
  Relay(from, to, payload);
  Settle(from);
  Settle(to);
  return !to.TakeReceived(same_kind).empty();
}

std::optional<std::vector<uint8_t>> TrustTest::NextRelay(TestClient& at, int32_t sub_code) {
  return at.WaitFor([sub_code](std::span<const uint8_t> body) {
    return RelaySubCode(body) == sub_code;
  });
}

TestRoom TrustTest::CreateRoom(TestClient& host, RoomBet bet, uint8_t places) {
  RoomCreateRequest create;
  create.observers_allowed = 1;
  create.room.RoomName = "Room of " + host.Key().UserID;
  create.room.MaxPlayers = places;
  create.room.Club = kTestClub;
  create.room.Course = kTestCourse;
  EXPECT_TRUE(host.Send(EncodeRoomCreateRequest(create)));
  const std::optional<std::vector<uint8_t>> answer = host.WaitFor(PKT_ROOM_CREATE);
  EXPECT_TRUE(answer.has_value()) << "no room for " << host.Key().UserID;
  TestRoom room;
  room.host = &host;
  if (answer) {
    ByteReader in{std::span(*answer).subspan(4)};
    room.number = in.U16();
  }
  TRoomState& state = room.state;
  state.RoomNumber = room.number;
  state.RoomName = create.room.RoomName;
  state.MaxPlayers = places;
  state.PlayerCount = 1;
  state.State = ROOMSTATE_WAITING;
  state.GameMode = bet.mode;
  state.Betting = bet.bet;
  state.Club = kTestClub;
  state.Course = kTestCourse;
  state.ObserversAllowed = 1;
  state.MaxObservers = kRoomObservers;
  state.ObserverChat = 1;
  state.Players[0] = SlotOf(host.Key());
  room.players.push_back(&host);
  Report(room);
  return room;
}

bool TrustTest::Join(TestRoom& room, TestClient& joiner, bool observer) {
  TJoinRequest request;
  request.RoomNumber = room.number;
  request.Joiner = joiner.Key();
  request.Observer = observer ? 1 : 0;
  request.Slot = SlotOf(joiner.Key());
  Relay(joiner, *room.host, EncodeJoinRequest(request));
  if (!NextRelay(*room.host, ROOM_JOIN_REQUEST)) return false;
  TRoomState& state = room.state;
  if (observer) {
    state.Observers[state.ObserverCount++] = joiner.Key();
    room.observers.push_back(&joiner);
  } else {
    state.Players[state.PlayerCount++] = SlotOf(joiner.Key());
    room.players.push_back(&joiner);
    Report(room);
  }
  TJoinAnswer answer;
  answer.RoomNumber = room.number;
  answer.Observer = request.Observer;
  answer.Room = state;
  answer.Result = JOIN_ACCEPTED;
  return Delivered(*room.host, joiner, EncodeJoinAnswer(answer));
}

TestRoom TrustTest::RoomWith(TestClient& host, const std::vector<TestClient*>& players,
                            RoomBet bet) {
  TestRoom room = CreateRoom(host, bet);
  for (TestClient* player : players) {
    EXPECT_TRUE(Join(room, *player)) << player->Key().UserID << " could not join";
  }
  return room;
}

TestRoom TrustTest::StartedRoom(TestClient& host, const std::vector<TestClient*>& players,
                               RoomBet bet) {
  TestRoom room = RoomWith(host, players, bet);
  StartGame(room);
  return room;
}

void TrustTest::Report(TestClient& reporter, const TRoomState& state) {
  RoomUpdate update;
  update.room_number = static_cast<uint16_t>(state.RoomNumber);
  update.state = state.State;
  update.observers_allowed = state.ObserversAllowed;
  update.room = SummaryOf(state);
  EXPECT_TRUE(reporter.Send(EncodeRoomUpdate(update)));
}

std::optional<TRoomSummary> TrustTest::Listed(TestClient& asker, uint16_t number) {
  EXPECT_TRUE(asker.Send(EncodePageRequest(PKT_ROOM_LIST, PageRequest{})));
  const std::optional<std::vector<uint8_t>> body = asker.WaitFor(PKT_ROOM_LIST);
  const std::optional<RoomListAnswer> list = body ? DecodeRoomListAnswer(*body) : std::nullopt;
  if (!list) return std::nullopt;
  for (const TRoomSummary& room : list->rooms) {
    if (room.RoomNumber == number) return room;
  }
  return std::nullopt;
}

void TrustTest::Announce(TestRoom& room) {
  const std::vector<uint8_t> payload = EncodeRoomStatePayload(room.number, room.state);
  for (TestClient* member : room.players) {
    if (member != room.host) Relay(*room.host, *member, payload);
  }
  for (TestClient* member : room.observers) Relay(*room.host, *member, payload);
}

void TrustTest::StartGame(TestRoom& room) {
  room.state.State = ROOMSTATE_PLAYING;
  Report(room);
  KeepAlive(*room.host, LOC_PLAYING, room.number);
  for (size_t i = 1; i < room.players.size(); ++i) {
    TestClient& player = *room.players[i];
    Relay(*room.host, player,
          EncodeStartGamePayload(room.number, StartText(room.state, static_cast<int32_t>(i)), 0));
    EXPECT_TRUE(NextRelay(player, ROOM_START_GAME)) << player.Key().UserID << " got no start";
    KeepAlive(player, LOC_PLAYING, room.number);
  }
  for (TestClient* player : room.players) Settle(*player);
}

void TrustTest::Leave(TestRoom& room, TestClient& leaver) {
  const TUserKey key = leaver.Key();
  for (TestClient* member : room.players) {
    if (member != &leaver) Relay(leaver, *member, EncodeKeyPayload(ROOM_LEAVE, room.number, key));
  }
  for (TestClient* member : room.observers) {
    Relay(leaver, *member, EncodeKeyPayload(ROOM_LEAVE, room.number, key));
  }
  Settle(leaver);
  TRoomState& state = room.state;
  for (size_t i = 0; i < room.players.size(); ++i) {
    if (room.players[i] != &leaver) continue;
    room.players.erase(room.players.begin() + static_cast<std::ptrdiff_t>(i));
    for (size_t j = i; j + 1 < kRoomPlayers; ++j) state.Players[j] = state.Players[j + 1];
    state.Players[kRoomPlayers - 1] = {};
    --state.PlayerCount;
    break;
  }
  if (room.players.empty()) return;
  room.host = room.players[0];
  Report(room);
  Relay(*room.host, leaver, EncodeRemoved(room.number, key, 0));
  for (TestClient* member : room.players) {
    Relay(*room.host, *member, EncodeKeyPayload(ROOM_USER_REMOVED, room.number, key));
  }
  Settle(*room.host);
}

void TrustTest::EndGame(TestRoom& room, const TGameResult& result) {
  EXPECT_TRUE(room.host->Send(EncodeGameResult(result)));
  room.state.State = ROOMSTATE_WAITING;
  Report(room);
  for (TestClient* player : room.players) {
    KeepAlive(*player, LOC_ROOM, room.number);
    Settle(*player);
  }
}

void TrustTest::KeepAlive(TestClient& client, uint8_t location, uint16_t room) {
  wz::KeepAlive keep_alive;
  keep_alive.key = client.Key();
  keep_alive.location = location;
  keep_alive.room_no = room;
  EXPECT_TRUE(client.Send(EncodeKeepAlive(keep_alive)));
}

void TrustTest::HoleScore(TestClient& player, const TestRoom& room, uint8_t strokes, uint8_t hole) {
  THoleScore score;
  score.sender = player.Key();
  score.room_number = room.number;
  score.game_level = room.state.GameLevel;
  score.club = room.state.Club;
  score.course = room.state.Course;
  score.hole = hole;
  score.strokes = strokes;
  EXPECT_TRUE(player.Send(EncodeHoleScore(score)));
}

void TrustTest::Transfer(TestClient& reporter, const std::string& other, int32_t amount,
                         uint8_t kind) {
  TBallTransfer transfer;
  transfer.sender = reporter.Key();
  transfer.other.UserID = other;
  transfer.kind = kind;
  transfer.amount = amount;
  EXPECT_TRUE(reporter.Send(EncodeBallTransfer(transfer)));
}

TGameResult TrustTest::Result(const TestRoom& room, const std::vector<Line>& lines) const {
  TGameResult result;
  result.sender = room.host->Key();
  result.room_number = room.number;
  result.game_level = room.state.GameLevel;
  result.club = room.state.Club;
  result.course = room.state.Course;
  result.holes_played = 1;
  result.player_count = static_cast<uint8_t>(lines.size());
  for (size_t i = 0; i < lines.size() && i < result.entries.size(); ++i) {
    result.entries[i].key.UserID = lines[i].id;
    result.entries[i].total_strokes = lines[i].total;
    result.entries[i].place = static_cast<uint8_t>(i + 1);
    result.entries[i].left = lines[i].left ? 1 : 0;
  }
  return result;
}

BooksSums ReadBooksSums(const std::filesystem::path& db_path) {
  BooksSums sums;
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
    sqlite3_close(db);
    return sums;
  }
  sqlite3_busy_timeout(db, TestClient::kWaitLimitMs);
  bool ok = true;
  // A table the books do not have yet (an older service's) holds nothing.
  const auto each_row = [&](const char* sql, const auto& take) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK) {
      ok = ok && std::string(sqlite3_errmsg(db)).starts_with("no such table");
      return;
    }
    int step = SQLITE_ROW;
    while ((step = sqlite3_step(statement)) == SQLITE_ROW) take(statement);
    if (step != SQLITE_DONE) ok = false;
    sqlite3_finalize(statement);
  };
  const auto text = [](sqlite3_stmt* s, int column) {
    const unsigned char* value = sqlite3_column_text(s, column);
    return value == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(value));
  };
  // One read transaction, so that the sums are of one moment.
  sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr);
  each_row("SELECT user_id, balls FROM accounts", [&](sqlite3_stmt* s) {
    sums.balls[text(s, 0)] = sqlite3_column_int64(s, 1);
    sums.ledger_booked[text(s, 0)];
  });
  each_row("SELECT user_id, SUM(booked) FROM ball_transfers GROUP BY user_id",
           [&](sqlite3_stmt* s) { sums.ledger_booked[text(s, 0)] = sqlite3_column_int64(s, 1); });
  each_row("SELECT COALESCE(SUM(balls), 0) FROM house_takings",
           [&](sqlite3_stmt* s) { sums.house = sqlite3_column_int64(s, 0); });
  each_row("SELECT COALESCE(SUM(balls), 0) FROM game_pots WHERE kind = 0",
           [&](sqlite3_stmt* s) { sums.in_open_games = sqlite3_column_int64(s, 0); });
  each_row("SELECT COUNT(*) FROM open_games",
           [&](sqlite3_stmt* s) { sums.open_games = sqlite3_column_int64(s, 0); });
  sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  sums.read = ok;
  return sums;
}

int64_t TrustTest::HoleScoresOf(const std::string& user_id) {
  sqlite3* db = nullptr;
  int64_t count = -1;
  const std::string path = (folder_ / "accounts.db").string();
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM hole_scores WHERE user_id = ?1", -1,
                           &statement, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, user_id.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) count = sqlite3_column_int64(statement, 0);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return count;
}

std::vector<uint8_t> ChatPayload(uint16_t room, const std::string& text, int32_t color) {
  TRoomChat chat;
  chat.RoomNumber = room;
  chat.Color = color;
  chat.Text = text;
  return EncodeRoomChat(chat);
}

std::vector<uint8_t> GameMessage(uint16_t room, const std::string& sender,
                                 const std::vector<uint8_t>& game_payload,
                                 const std::string& target) {
  LinkEnvelope envelope;
  envelope.sender = MakeEnvelopeId(sender);
  envelope.target = MakeEnvelopeId(target);
  envelope.payload = game_payload;
  return EncodeGameMessagePayload(room, EncodeEnvelope(envelope));
}

std::string StartText(const TRoomState& state, int32_t my_no) {
  StartSettings settings;
  settings.game_name = state.RoomName;
  settings.club_code = state.Club;
  settings.club_name = "Test club";
  settings.start_hole = kTestHole;
  settings.end_hole = kTestHole;
  settings.game_level = state.GameLevel;
  settings.game_mode = state.GameMode;
  settings.team_play = state.TeamPlay != 0;
  settings.betting = state.Betting;
  settings.observer = state.ObserversAllowed != 0;
  settings.ob_chat = state.ObserverChat != 0;
  settings.max_players = state.PlayerCount;
  for (size_t i = 0; i < state.PlayerCount && i < kRoomPlayers; ++i) {
    settings.players[i].id = state.Players[i].Key.UserID;
    settings.players[i].colour = static_cast<uint8_t>(i);
    settings.players[i].balls = state.Players[i].Balls;
  }
  settings.my_no = my_no;
  return WriteStartFile(settings);
}

}  // namespace wz::service
