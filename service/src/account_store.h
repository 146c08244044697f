#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "password_hash.h"

namespace wz {

struct Account {
  std::string user_id;
  int32_t balls = 0;
  uint8_t level = 0;
  char sex = 'M';
  int32_t games = 0;
  float hard_average = 0;  // mean total strokes of booked games at the hard level, 0 when none
  float easy_average = 0;
};

struct FriendRow {
  std::string group;
  std::string user_id;
  uint8_t level = 0;
};

enum class LoginCheck { kAccepted, kCreated, kWrongPassword, kStoreFailed };

// Accounts, friends and the booked scores and balls, in SQLite. Every statement is prepared with
// bound parameters; passwords are kept only as libsodium password hashes.
class AccountStore {
 public:
  // Opens (and creates when needed) the database; ":memory:" keeps nothing. Empty with a reason in
  // `error` when the file cannot be opened or set up.
  static std::unique_ptr<AccountStore> Open(const std::string& path, HashCost cost,
                                            int32_t starting_balls, std::string& error);
  ~AccountStore();
  AccountStore(const AccountStore&) = delete;
  AccountStore& operator=(const AccountStore&) = delete;

  // Checks the password of an account, or creates the account with it on its first login.
  LoginCheck CheckOrCreate(std::string_view user_id, std::string_view password);
  // The same in steps, so that the hashing can run away from the caller's thread: the stored
  // hash (empty for an unknown ID), then a new account made with a hash the caller computed.
  struct StoredHash {
    bool read = false;  // false when the store failed
    std::optional<std::string> hash;
  };
  StoredHash PasswordHashOf(std::string_view user_id);
  LoginCheck CreateAccount(std::string_view user_id, const std::string& password_hash);
  HashCost Cost() const { return cost_; }
  std::optional<Account> Find(std::string_view user_id);

  // Adds to the balls of an account, never below 0 nor past the int32 range. False when the
  // account does not exist.
  bool AddBalls(std::string_view user_id, int64_t delta);
  // Books one game of a player: a finished round, whose strokes count for the level's average
  // (levels 0 and 1; the beginner level only counts as a game), or, without strokes, a game the
  // player left, which counts only as a game.
  bool RecordGame(std::string_view user_id, uint8_t level, std::optional<int32_t> total_strokes);
  void RecordHoleScore(std::string_view user_id, uint16_t room, uint8_t level, uint16_t club,
                       uint8_t course, uint8_t hole, uint8_t strokes);
  void RecordBallTransfer(std::string_view reporter, std::string_view user_id, uint8_t kind,
                          int32_t amount, int64_t booked);

  std::vector<FriendRow> Friends(std::string_view owner);
  size_t FriendCount(std::string_view owner);
  bool IsFriend(std::string_view owner, std::string_view user_id);
  // False when the friend is already listed or the store fails.
  bool AddFriend(std::string_view owner, std::string_view user_id, std::string_view group);
  void SetFriendGroup(std::string_view owner, std::string_view user_id, std::string_view group);
  void DeleteFriend(std::string_view owner, std::string_view user_id);

 private:
  AccountStore(sqlite3* db, HashCost cost, int32_t starting_balls);
  bool Execute(std::string_view sql, std::initializer_list<std::string_view> text_params,
               std::initializer_list<int64_t> int_params = {});

  sqlite3* db_;
  HashCost cost_;
  int32_t starting_balls_;
};

}  // namespace wz
