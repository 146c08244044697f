#include "account_store.h"

#include <sodium.h>

#include <algorithm>
#include <ctime>
#include <limits>

#include "protocol/game_setup/game_level.h"
#include "sqlite_statement.h"

namespace wz::service {
namespace {

constexpr std::string_view kSchema = R"sql(
CREATE TABLE IF NOT EXISTS accounts (
  user_id TEXT PRIMARY KEY,
  password_hash TEXT NOT NULL,
  balls INTEGER NOT NULL,
  level INTEGER NOT NULL DEFAULT 0,
  sex TEXT NOT NULL DEFAULT 'M',
  games INTEGER NOT NULL DEFAULT 0,
  hard_games INTEGER NOT NULL DEFAULT 0,
  hard_strokes INTEGER NOT NULL DEFAULT 0,
  easy_games INTEGER NOT NULL DEFAULT 0,
  easy_strokes INTEGER NOT NULL DEFAULT 0,
  created INTEGER NOT NULL
);
CREATE TABLE IF NOT EXISTS friends (
  seq INTEGER PRIMARY KEY AUTOINCREMENT,
  owner TEXT NOT NULL,
  friend TEXT NOT NULL,
  group_name TEXT NOT NULL,
  UNIQUE (owner, friend)
);
CREATE TABLE IF NOT EXISTS hole_scores (
  user_id TEXT NOT NULL, room INTEGER, level INTEGER, club INTEGER, course INTEGER,
  hole INTEGER, strokes INTEGER, at INTEGER
);
CREATE TABLE IF NOT EXISTS ball_transfers (
  reporter TEXT NOT NULL, user_id TEXT NOT NULL, kind INTEGER, amount INTEGER, booked INTEGER,
  at INTEGER
);
CREATE TABLE IF NOT EXISTS house_takings (
  user_id TEXT NOT NULL, kind INTEGER NOT NULL, balls INTEGER NOT NULL, at INTEGER
);
CREATE TABLE IF NOT EXISTS open_games (
  id INTEGER PRIMARY KEY AUTOINCREMENT, room INTEGER, opened INTEGER
);
CREATE TABLE IF NOT EXISTS game_pots (
  game INTEGER NOT NULL, seq INTEGER NOT NULL, kind INTEGER NOT NULL, user_id TEXT NOT NULL,
  reporter TEXT NOT NULL, forfeit INTEGER NOT NULL, balls INTEGER NOT NULL
);
)sql";

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

float Average(int64_t strokes, int64_t games) {
  return games > 0 ? static_cast<float>(static_cast<double>(strokes) / static_cast<double>(games))
                   : 0.0f;
}

}  // namespace

Result<std::unique_ptr<AccountStore>> AccountStore::Open(const std::string& path, HashCost cost,
                                                         int32_t starting_balls) {
  using Opened = Result<std::unique_ptr<AccountStore>>;
  if (sodium_init() < 0) return Opened::Failure("libsodium cannot be initialised");
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    std::string error =
        "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return Opened::Failure(std::move(error));
  }
  char* message = nullptr;
  if (sqlite3_exec(db, std::string(kSchema).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    std::string error =
        "cannot set up database " + path + ": " + (message ? message : "unknown error");
    sqlite3_free(message);
    sqlite3_close(db);
    return Opened::Failure(std::move(error));
  }
  sqlite3_busy_timeout(db, 2000);
  return std::unique_ptr<AccountStore>(new AccountStore(db, cost, starting_balls));
}

AccountStore::AccountStore(sqlite3* db, HashCost cost, int32_t starting_balls)
    : db_(db), cost_(cost), starting_balls_(starting_balls) {}

AccountStore::~AccountStore() { sqlite3_close(db_); }

bool AccountStore::Execute(std::string_view sql, std::initializer_list<std::string_view> text_params,
                           std::initializer_list<int64_t> int_params) {
  Statement statement(db_, sql);
  int index = 1;
  for (std::string_view text : text_params) statement.Text(index++, text);
  for (int64_t value : int_params) statement.Int(index++, value);
  const bool done = statement.Step() == SQLITE_DONE;
  if (!done && in_transaction_ && transaction_error_.empty()) {
    transaction_error_ = sqlite3_errmsg(db_);
  }
  return done;
}

bool AccountStore::Write(std::string_view what, std::string_view detail, std::string_view sql,
                         std::initializer_list<std::string_view> text_params,
                         std::initializer_list<int64_t> int_params) {
  if (Execute(sql, text_params, int_params)) return true;
  if (!in_transaction_) failures_.Refused(what, detail, sqlite3_errmsg(db_));
  return false;
}

bool AccountStore::Atomically(std::string_view what, std::string_view detail,
                              const std::function<bool()>& work) {
  if (in_transaction_) return work();
  transaction_error_.clear();
  if (!Execute("BEGIN IMMEDIATE", {})) {
    failures_.Refused(what, detail, sqlite3_errmsg(db_));
    return false;
  }
  in_transaction_ = true;
  bool kept = work();
  if (kept && !Execute("COMMIT", {})) {
    kept = false;
    if (transaction_error_.empty()) transaction_error_ = sqlite3_errmsg(db_);
  }
  in_transaction_ = false;
  if (!kept) {
    Execute("ROLLBACK", {});
    // A booking refused by its own rules (an account short of balls) is no failure to store.
    if (!transaction_error_.empty()) failures_.Refused(what, detail, transaction_error_);
  }
  return kept;
}

bool AccountStore::MoveBalls(std::string_view user_id, int64_t delta) {
  Statement update(db_,
                   "UPDATE accounts SET balls = balls + ?2 WHERE user_id = ?1 "
                   "AND balls + ?2 BETWEEN 0 AND ?3");
  update.Text(1, user_id).Int(2, delta).Int(3, std::numeric_limits<int32_t>::max());
  if (update.Step() != SQLITE_DONE) {
    if (in_transaction_ && transaction_error_.empty()) transaction_error_ = sqlite3_errmsg(db_);
    return false;
  }
  return sqlite3_changes(db_) == 1;
}

bool AccountStore::AppendLedger(std::string_view reporter, std::string_view user_id, uint8_t kind,
                                int64_t amount, int64_t booked) {
  return Execute(
      "INSERT INTO ball_transfers (reporter, user_id, kind, amount, booked, at) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
      {reporter, user_id}, {kind, amount, booked, Now()});
}

bool AccountStore::AppendHouseTaking(std::string_view user_id, HouseTaking kind, int64_t balls) {
  return Execute("INSERT INTO house_takings (user_id, kind, balls, at) VALUES (?1, ?2, ?3, ?4)",
                 {user_id}, {static_cast<int64_t>(kind), balls, Now()});
}

std::optional<int64_t> AccountStore::OpenGame(uint16_t room) {
  if (!Execute("INSERT INTO open_games (room, opened) VALUES (?1, ?2)", {}, {room, Now()})) {
    return std::nullopt;
  }
  return sqlite3_last_insert_rowid(db_);
}

bool AccountStore::WritePot(int64_t game, const std::vector<PotRow>& rows) {
  if (!Execute("DELETE FROM game_pots WHERE game = ?1", {}, {game})) return false;
  int64_t seq = 0;
  for (const PotRow& row : rows) {
    if (!Execute("INSERT INTO game_pots (user_id, reporter, game, seq, kind, forfeit, balls) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)",
                 {row.user_id, row.reporter},
                 {game, seq++, row.kind, row.forfeit ? 1 : 0, row.balls})) {
      return false;
    }
  }
  return true;
}

bool AccountStore::CloseGame(int64_t game) {
  return Execute("DELETE FROM game_pots WHERE game = ?1", {}, {game}) &&
         Execute("DELETE FROM open_games WHERE id = ?1", {}, {game});
}

std::map<int64_t, std::vector<PotRow>> AccountStore::OpenPots() {
  std::map<int64_t, std::vector<PotRow>> pots;
  {
    Statement games(db_, "SELECT id FROM open_games");
    while (games.Step() == SQLITE_ROW) pots[games.ColumnInt(0)];
  }
  Statement rows(db_,
                 "SELECT game, kind, user_id, reporter, forfeit, balls FROM game_pots "
                 "ORDER BY game, seq");
  while (rows.Step() == SQLITE_ROW) {
    PotRow row;
    row.kind = static_cast<uint8_t>(rows.ColumnInt(1));
    row.user_id = rows.ColumnText(2);
    row.reporter = rows.ColumnText(3);
    row.forfeit = rows.ColumnInt(4) != 0;
    row.balls = rows.ColumnInt(5);
    pots[rows.ColumnInt(0)].push_back(std::move(row));
  }
  return pots;
}

LoginCheck AccountStore::CheckOrCreate(std::string_view user_id, std::string_view password) {
  const StoredHash stored = PasswordHashOf(user_id);
  if (!stored.read) return LoginCheck::kStoreFailed;
  if (stored.hash) {
    return PasswordMatches(*stored.hash, password) ? LoginCheck::kAccepted
                                                   : LoginCheck::kWrongPassword;
  }
  std::optional<std::string> hash = HashPassword(password, cost_);
  if (!hash) return LoginCheck::kStoreFailed;
  const LoginCheck created = CreateAccount(user_id, *hash);
  sodium_memzero(hash->data(), hash->size());
  return created;
}

AccountStore::StoredHash AccountStore::PasswordHashOf(std::string_view user_id) {
  Statement find(db_, "SELECT password_hash FROM accounts WHERE user_id = ?1");
  find.Text(1, user_id);
  const int step = find.Step();
  if (step == SQLITE_ROW) return {true, find.ColumnText(0)};
  return {step == SQLITE_DONE, std::nullopt};
}

LoginCheck AccountStore::CreateAccount(std::string_view user_id, const std::string& password_hash) {
  const bool created = Execute(
      "INSERT INTO accounts (user_id, password_hash, balls, created) VALUES (?1, ?2, ?3, ?4)",
      {user_id, password_hash}, {starting_balls_, Now()});
  return created ? LoginCheck::kCreated : LoginCheck::kStoreFailed;
}

std::optional<Account> AccountStore::Find(std::string_view user_id) {
  Statement find(db_,
                 "SELECT user_id, balls, level, sex, games, hard_games, hard_strokes, easy_games, "
                 "easy_strokes FROM accounts WHERE user_id = ?1");
  find.Text(1, user_id);
  if (find.Step() != SQLITE_ROW) return std::nullopt;
  Account account;
  account.user_id = find.ColumnText(0);
  account.balls = static_cast<int32_t>(find.ColumnInt(1));
  account.level = static_cast<uint8_t>(std::clamp<int64_t>(find.ColumnInt(2), 0, 17));
  const std::string sex = find.ColumnText(3);
  account.sex = sex == "F" ? 'F' : 'M';
  account.games = static_cast<int32_t>(find.ColumnInt(4));
  account.hard_average = Average(find.ColumnInt(6), find.ColumnInt(5));
  account.easy_average = Average(find.ColumnInt(8), find.ColumnInt(7));
  return account;
}

bool AccountStore::AddBalls(std::string_view user_id, int64_t delta) {
  return Write("a ball count", user_id,
               "UPDATE accounts SET balls = MAX(0, MIN(?2, balls + ?3)) WHERE user_id = ?1",
               {user_id}, {std::numeric_limits<int32_t>::max(), delta}) &&
         sqlite3_changes(db_) == 1;
}

bool AccountStore::CountGame(std::string_view user_id, uint8_t level,
                             std::optional<int32_t> total_strokes) {
  // A game left counts as a game played, not as a round for the average.
  const int64_t round = total_strokes ? 1 : 0;
  const int64_t hard = level == GameLevel::kHard ? round : 0;
  const int64_t easy = level == GameLevel::kEasy ? round : 0;
  return Execute(
             "UPDATE accounts SET games = games + 1, "
             "hard_games = hard_games + ?2, hard_strokes = hard_strokes + ?2 * ?4, "
             "easy_games = easy_games + ?3, easy_strokes = easy_strokes + ?3 * ?4 "
             "WHERE user_id = ?1",
             {user_id}, {hard, easy, total_strokes.value_or(0)}) &&
         sqlite3_changes(db_) == 1;
}

bool AccountStore::RecordGame(std::string_view user_id, uint8_t level,
                              std::optional<int32_t> total_strokes) {
  return Atomically("a game played", user_id,
                    [&] { return CountGame(user_id, level, total_strokes); });
}

bool AccountStore::RecordHoleScore(std::string_view user_id, uint16_t room, uint8_t level,
                                   uint16_t club, uint8_t course, uint8_t hole, uint8_t strokes) {
  return Write("a hole score",
               std::string(user_id) + ", hole " + std::to_string(hole) + ", " +
                   std::to_string(strokes) + " strokes",
               "INSERT INTO hole_scores (user_id, room, level, club, course, hole, strokes, at) "
               "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
               {user_id}, {room, level, club, course, hole, strokes, Now()});
}

std::vector<FriendRow> AccountStore::Friends(std::string_view owner) {
  Statement list(db_,
                 "SELECT f.group_name, f.friend, COALESCE(a.level, 0) FROM friends f "
                 "LEFT JOIN accounts a ON a.user_id = f.friend WHERE f.owner = ?1 ORDER BY f.seq");
  list.Text(1, owner);
  std::vector<FriendRow> rows;
  while (list.Step() == SQLITE_ROW) {
    rows.push_back({list.ColumnText(0), list.ColumnText(1),
                    static_cast<uint8_t>(std::clamp<int64_t>(list.ColumnInt(2), 0, 17))});
  }
  return rows;
}

size_t AccountStore::FriendCount(std::string_view owner) {
  Statement count(db_, "SELECT COUNT(*) FROM friends WHERE owner = ?1");
  count.Text(1, owner);
  return count.Step() == SQLITE_ROW ? static_cast<size_t>(count.ColumnInt(0)) : 0;
}

bool AccountStore::IsFriend(std::string_view owner, std::string_view user_id) {
  Statement find(db_, "SELECT 1 FROM friends WHERE owner = ?1 AND friend = ?2");
  find.Text(1, owner).Text(2, user_id);
  return find.Step() == SQLITE_ROW;
}

bool AccountStore::AddFriend(std::string_view owner, std::string_view user_id,
                             std::string_view group) {
  return Write("a friend", std::string(owner) + " adds " + std::string(user_id),
               "INSERT OR IGNORE INTO friends (owner, friend, group_name) VALUES (?1, ?2, ?3)",
               {owner, user_id, group}) &&
         sqlite3_changes(db_) == 1;
}

void AccountStore::SetFriendGroup(std::string_view owner, std::string_view user_id,
                                  std::string_view group) {
  Write("a friend's group", std::string(owner) + " moves " + std::string(user_id),
        "UPDATE friends SET group_name = ?3 WHERE owner = ?1 AND friend = ?2",
        {owner, user_id, group});
}

void AccountStore::DeleteFriend(std::string_view owner, std::string_view user_id) {
  Write("a friend's removal", std::string(owner) + " removes " + std::string(user_id),
        "DELETE FROM friends WHERE owner = ?1 AND friend = ?2", {owner, user_id});
}

}  // namespace wz::service
