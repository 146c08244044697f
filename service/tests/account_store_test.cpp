#include "account_store.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <limits>

#include "service_fixture.h"

namespace wz::service {
namespace {

std::string StoredHashOf(const std::string& db_path, const std::string& user_id) {
  sqlite3* db = nullptr;
  sqlite3_open(db_path.c_str(), &db);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT password_hash FROM accounts WHERE user_id = ?1", -1, &statement,
                     nullptr);
  sqlite3_bind_text(statement, 1, user_id.c_str(), -1, SQLITE_TRANSIENT);
  std::string hash;
  if (sqlite3_step(statement) == SQLITE_ROW) {
    hash = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return hash;
}

TEST(AccountStore, KeepsOnlyAPasswordHashAndChecksItAfterReopening) {
  TempFolder folder;
  const std::string path = folder.File("accounts.db");
  {
    auto store = OpenTestStore(path, HashCost::kStored, 500);
    ASSERT_TRUE(store);
    EXPECT_EQ(store->CheckOrCreate("KIM", "green-fee"), LoginCheck::kCreated);
    EXPECT_EQ(store->Find("KIM")->balls, 500);
  }
  const std::string hash = StoredHashOf(path, "KIM");
  EXPECT_TRUE(hash.starts_with("$argon2id$")) << hash;
  EXPECT_EQ(hash.find("green-fee"), std::string::npos);

  auto store = OpenTestStore(path, HashCost::kStored, 500);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->CheckOrCreate("KIM", "green-fee"), LoginCheck::kAccepted);
  EXPECT_EQ(store->CheckOrCreate("KIM", "green-FEE"), LoginCheck::kWrongPassword);
}

TEST(AccountStore, IdsWithQuotesAreDataNotSql) {
  auto store = OpenTestStore(":memory:", HashCost::kThrowAway, 10);
  ASSERT_TRUE(store);
  const std::string id = "A'; DROP TABLE accounts; --";
  EXPECT_EQ(store->CheckOrCreate(id, "x"), LoginCheck::kCreated);
  EXPECT_EQ(store->CheckOrCreate("B", "y"), LoginCheck::kCreated);
  EXPECT_TRUE(store->Find(id).has_value());
  EXPECT_TRUE(store->Find("B").has_value());
}

TEST(AccountStore, BallsStayWithinZeroAndTheInt32Range) {
  auto store = OpenTestStore(":memory:", HashCost::kThrowAway, 10);
  ASSERT_TRUE(store);
  store->CheckOrCreate("A", "x");
  struct Case {
    int64_t delta;
    int32_t balls;
  };
  for (const Case& c : {Case{-3, 7}, Case{-100, 0}, Case{int64_t{1} << 40,
                                                         std::numeric_limits<int32_t>::max()},
                        Case{-(int64_t{1} << 40), 0}}) {
    EXPECT_TRUE(store->AddBalls("A", c.delta));
    EXPECT_EQ(store->Find("A")->balls, c.balls) << c.delta;
  }
  EXPECT_FALSE(store->AddBalls("NOBODY", 5));
}

TEST(AccountStore, AveragesCountEachLevelApart) {
  auto store = OpenTestStore(":memory:", HashCost::kThrowAway, 10);
  ASSERT_TRUE(store);
  store->CheckOrCreate("A", "x");
  store->RecordGame("A", 0, 70);
  store->RecordGame("A", 0, 75);
  store->RecordGame("A", 1, 60);
  store->RecordGame("A", 2, 99);
  const Account account = *store->Find("A");
  EXPECT_EQ(account.games, 4);
  EXPECT_EQ(account.hard_average, 72.5f);
  EXPECT_EQ(account.easy_average, 60.0f);
}

// What belongs together is kept together or not at all: a booking whose last write is refused
// leaves no trace of its first.
TEST(AccountStore, ABookingIsKeptWholeOrNotAtAll) {
  TempFolder folder;
  const std::string path = folder.File("books.db");
  auto store = OpenTestStore(path, HashCost::kThrowAway, 10);
  ASSERT_TRUE(store);
  store->CheckOrCreate("A", "x");
  store->CheckOrCreate("B", "x");
  struct Case {
    const char* what;
    int64_t from_a;
    int64_t to_b;
    bool kept;
    int32_t a_balls;
  };
  const Case cases[] = {
      {"A pays B 4", 4, 4, true, 6},
      {"A pays 7 he has not got", 7, 7, false, 6},
      {"B would pass the int32 range", 1, std::numeric_limits<int32_t>::max(), false, 6},
  };
  for (const Case& c : cases) {
    const bool kept = store->Atomically("a test booking", c.what, [&] {
      return store->MoveBalls("A", -c.from_a) &&
             store->AppendLedger("A", "A", 0, -c.from_a, -c.from_a) &&
             store->MoveBalls("B", c.to_b) && store->AppendLedger("A", "B", 0, c.to_b, c.to_b);
    });
    EXPECT_EQ(kept, c.kept) << c.what;
    EXPECT_EQ(store->Find("A")->balls, c.a_balls) << c.what;
    EXPECT_EQ(store->Find("B")->balls, 14) << c.what;
  }
  store.reset();
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* statement = nullptr;
  sqlite3_prepare_v2(db, "SELECT COUNT(*) FROM ball_transfers", -1, &statement, nullptr);
  ASSERT_EQ(sqlite3_step(statement), SQLITE_ROW);
  EXPECT_EQ(sqlite3_column_int64(statement, 0), 2) << "the two rows of the one booking kept";
  sqlite3_finalize(statement);
  sqlite3_close(db);
}

// A store that refuses every write says so once per kind and cause, and again as the count of
// that cause reaches 10, 100, 1000 ..., never once per refused record.
TEST(StoreFailures, EachCauseIsSaidOnceAndAgainAtEachTenfoldCount) {
  std::vector<std::string> lines;
  StoreFailures failures([&](const std::string& line) { lines.push_back(line); });
  for (int i = 0; i < 1000; ++i) {
    failures.Refused("a hole score", "A, hole " + std::to_string(i % 18), "disk full");
  }
  failures.Refused("a hole score", "B, hole 1", "database is locked");
  failures.Refused("a settlement", "C pays 10 balls", "disk full");
  EXPECT_EQ(failures.Count(), 1002u);
  const std::string again = "gameservice: not stored, a hole score (A, hole 9): disk full [";
  EXPECT_EQ(lines, (std::vector<std::string>{
                       "gameservice: not stored, a hole score (A, hole 0): disk full",
                       again + "10 times so far]",
                       again + "100 times so far]",
                       again + "1000 times so far]",
                       "gameservice: not stored, a hole score (B, hole 1): database is locked",
                       "gameservice: not stored, a settlement (C pays 10 balls): disk full",
                   }));
}

}  // namespace
}  // namespace wz::service
