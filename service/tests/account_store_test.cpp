#include "account_store.h"

#include <sqlite3.h>

#include <gtest/gtest.h>

#include <limits>

#include "service_fixture.h"

namespace wz {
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
  std::string error;
  {
    auto store = AccountStore::Open(path, HashCost::kStored, 500, error);
    ASSERT_TRUE(store) << error;
    EXPECT_EQ(store->CheckOrCreate("KIM", "green-fee"), LoginCheck::kCreated);
    EXPECT_EQ(store->Find("KIM")->balls, 500);
  }
  const std::string hash = StoredHashOf(path, "KIM");
  EXPECT_TRUE(hash.starts_with("$argon2id$")) << hash;
  EXPECT_EQ(hash.find("green-fee"), std::string::npos);

  auto store = AccountStore::Open(path, HashCost::kStored, 500, error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->CheckOrCreate("KIM", "green-fee"), LoginCheck::kAccepted);
  EXPECT_EQ(store->CheckOrCreate("KIM", "green-FEE"), LoginCheck::kWrongPassword);
}

TEST(AccountStore, IdsWithQuotesAreDataNotSql) {
  std::string error;
  auto store = AccountStore::Open(":memory:", HashCost::kThrowAway, 10, error);
  ASSERT_TRUE(store) << error;
  const std::string id = "A'; DROP TABLE accounts; --";
  EXPECT_EQ(store->CheckOrCreate(id, "x"), LoginCheck::kCreated);
  EXPECT_EQ(store->CheckOrCreate("B", "y"), LoginCheck::kCreated);
  EXPECT_TRUE(store->Find(id).has_value());
  EXPECT_TRUE(store->Find("B").has_value());
}

TEST(AccountStore, BallsStayWithinZeroAndTheInt32Range) {
  std::string error;
  auto store = AccountStore::Open(":memory:", HashCost::kThrowAway, 10, error);
  ASSERT_TRUE(store) << error;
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
  std::string error;
  auto store = AccountStore::Open(":memory:", HashCost::kThrowAway, 10, error);
  ASSERT_TRUE(store) << error;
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

}  // namespace
}  // namespace wz
