#include "account_store.h"

#include <sodium.h>

#include <algorithm>
#include <ctime>
#include <limits>

namespace wz {
namespace {

// A prepared statement that finalizes itself.
class Statement {
 public:
  Statement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr) !=
        SQLITE_OK) {
      stmt_ = nullptr;
    }
  }
  ~Statement() { sqlite3_finalize(stmt_); }
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;

  bool Ok() const { return stmt_ != nullptr; }
  Statement& Text(int index, std::string_view text) {
    if (stmt_ != nullptr) {
      sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
    }
    return *this;
  }
  Statement& Int(int index, int64_t value) {
    if (stmt_ != nullptr) sqlite3_bind_int64(stmt_, index, value);
    return *this;
  }
  // SQLITE_ROW, SQLITE_DONE or an error.
  int Step() { return stmt_ == nullptr ? SQLITE_ERROR : sqlite3_step(stmt_); }
  int64_t ColumnInt(int index) { return sqlite3_column_int64(stmt_, index); }
  double ColumnDouble(int index) { return sqlite3_column_double(stmt_, index); }
  std::string ColumnText(int index) {
    const unsigned char* text = sqlite3_column_text(stmt_, index);
    return text == nullptr ? std::string()
                           : std::string(reinterpret_cast<const char*>(text),
                                         static_cast<size_t>(sqlite3_column_bytes(stmt_, index)));
  }

 private:
  sqlite3_stmt* stmt_ = nullptr;
};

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
)sql";

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

float Average(int64_t strokes, int64_t games) {
  return games > 0 ? static_cast<float>(static_cast<double>(strokes) / static_cast<double>(games))
                   : 0.0f;
}

}  // namespace

std::unique_ptr<AccountStore> AccountStore::Open(const std::string& path, HashCost cost,
                                                 int32_t starting_balls, std::string& error) {
  if (sodium_init() < 0) {
    error = "libsodium cannot be initialised";
    return nullptr;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    error = "cannot open database " + path + ": " + (db ? sqlite3_errmsg(db) : "out of memory");
    sqlite3_close(db);
    return nullptr;
  }
  char* message = nullptr;
  if (sqlite3_exec(db, std::string(kSchema).c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
    error = "cannot set up database " + path + ": " + (message ? message : "unknown error");
    sqlite3_free(message);
    sqlite3_close(db);
    return nullptr;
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
  return statement.Step() == SQLITE_DONE;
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
  Statement update(db_,
                   "UPDATE accounts SET balls = MAX(0, MIN(?2, balls + ?3)) WHERE user_id = ?1");
  update.Text(1, user_id).Int(2, std::numeric_limits<int32_t>::max()).Int(3, delta);
  return update.Step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

bool AccountStore::RecordGame(std::string_view user_id, uint8_t level,
                              std::optional<int32_t> total_strokes) {
  // A game left counts as a game played, not as a round for the average.
  const int64_t round = total_strokes ? 1 : 0;
  const int64_t hard = level == 0 ? round : 0;
  const int64_t easy = level == 1 ? round : 0;
  Statement update(db_,
                   "UPDATE accounts SET games = games + 1, "
                   "hard_games = hard_games + ?2, hard_strokes = hard_strokes + ?2 * ?4, "
                   "easy_games = easy_games + ?3, easy_strokes = easy_strokes + ?3 * ?4 "
                   "WHERE user_id = ?1");
  update.Text(1, user_id).Int(2, hard).Int(3, easy).Int(4, total_strokes.value_or(0));
  return update.Step() == SQLITE_DONE && sqlite3_changes(db_) == 1;
}

void AccountStore::RecordHoleScore(std::string_view user_id, uint16_t room, uint8_t level,
                                   uint16_t club, uint8_t course, uint8_t hole, uint8_t strokes) {
  Execute(
      "INSERT INTO hole_scores (user_id, room, level, club, course, hole, strokes, at) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8)",
      {user_id}, {room, level, club, course, hole, strokes, Now()});
}

void AccountStore::RecordBallTransfer(std::string_view reporter, std::string_view user_id,
                                      uint8_t kind, int32_t amount, int64_t booked) {
  Execute(
      "INSERT INTO ball_transfers (reporter, user_id, kind, amount, booked, at) "
      "VALUES (?1, ?2, ?3, ?4, ?5, ?6)",
      {reporter, user_id}, {kind, amount, booked, Now()});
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
  return Execute("INSERT OR IGNORE INTO friends (owner, friend, group_name) VALUES (?1, ?2, ?3)",
                 {owner, user_id, group}) &&
         sqlite3_changes(db_) == 1;
}

void AccountStore::SetFriendGroup(std::string_view owner, std::string_view user_id,
                                  std::string_view group) {
  Execute("UPDATE friends SET group_name = ?3 WHERE owner = ?1 AND friend = ?2",
          {owner, user_id, group});
}

void AccountStore::DeleteFriend(std::string_view owner, std::string_view user_id) {
  Execute("DELETE FROM friends WHERE owner = ?1 AND friend = ?2", {owner, user_id});
}

}  // namespace wz
