#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "password_hash.h"
#include "platform/base/result.h"
#include "store_failures.h"

namespace wz::service {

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

// One row of what an open game holds: a stake taken from a player and not yet paid out, a credit
// waiting for stakes to pay it, or a reporter whose game has taken a stake (its balls 0).
struct PotRow {
  enum Kind : uint8_t { kStake = 0, kClaim = 1, kSettler = 2 };
  uint8_t kind = kStake;
  std::string user_id;   // whose stake, or who is credited
  std::string reporter;  // whose game reported it
  bool forfeit = false;  // a stake a leaver forfeited
  int64_t balls = 0;
};

// What the house keeps: the commission on settlement winnings, penalty balls and power balls.
enum class HouseTaking : uint8_t { kCommission = 0, kPenaltyBall = 1, kPowerBall = 2 };

// Accounts, friends and the booked scores and balls, in SQLite. Every statement is prepared with
// bound parameters; passwords are kept only as libsodium password hashes.
class AccountStore {
 public:
  // Opens (and creates when needed) the database; ":memory:" keeps nothing. Fails when the file
  // cannot be opened or set up.
  static Result<std::unique_ptr<AccountStore>> Open(const std::string& path, HashCost cost,
                                                    int32_t starting_balls);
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

  // Runs `work` as one transaction: all of its writes are kept, or none. False, and said on the
  // console with `what` and `detail`, when the store refused any of them.
  bool Atomically(std::string_view what, std::string_view detail,
                  const std::function<bool()>& work);
  // The writes a booking is made of, for use inside Atomically. MoveBalls changes a balance by
  // exactly `delta`, and fails when the account is missing or the balance would leave 0..int32.
  bool MoveBalls(std::string_view user_id, int64_t delta);
  bool AppendLedger(std::string_view reporter, std::string_view user_id, uint8_t kind,
                    int64_t amount, int64_t booked);
  bool AppendHouseTaking(std::string_view user_id, HouseTaking kind, int64_t balls);
  bool CountGame(std::string_view user_id, uint8_t level, std::optional<int32_t> total_strokes);
  // An open game's number in the books, made on its first stake; its rows replaced as a whole.
  std::optional<int64_t> OpenGame(uint16_t room);
  bool WritePot(int64_t game, const std::vector<PotRow>& rows);
  bool CloseGame(int64_t game);
  // What the games open when the service last stopped still hold, by game.
  std::map<int64_t, std::vector<PotRow>> OpenPots();

  // Books one game of a player: a finished round, whose strokes count for the level's average
  // (at the hard and easy levels; at the beginner level it only counts as a game), or, without strokes, a game the
  // player left, which counts only as a game.
  bool RecordGame(std::string_view user_id, uint8_t level, std::optional<int32_t> total_strokes);
  bool RecordHoleScore(std::string_view user_id, uint16_t room, uint8_t level, uint16_t club,
                       uint8_t course, uint8_t hole, uint8_t strokes);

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
  // Execute, and when the store refuses it outside a transaction, said on the console.
  bool Write(std::string_view what, std::string_view detail, std::string_view sql,
             std::initializer_list<std::string_view> text_params,
             std::initializer_list<int64_t> int_params = {});

  sqlite3* db_;
  StoreFailures failures_;
  bool in_transaction_ = false;
  std::string transaction_error_;  // the store's words for the first refused write in it
  HashCost cost_;
  int32_t starting_balls_;
};

}  // namespace wz::service
