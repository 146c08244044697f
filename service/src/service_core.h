#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "account_store.h"
#include "course_holes.h"
#include "game_books.h"
#include "login_limits.h"
#include "platform/base/clock.h"
#include "protocol/lobby/report_records.h"
#include "protocol/lobby/user_records.h"
#include "protocol/room/room_records.h"
#include "room_registry.h"
#include "service/login_result.h"
#include "slow_work.h"
#include "token_bucket.h"
#include "user_ids.h"

namespace wz {

// Where the service's answers go: the network layer frames each body for its connection.
class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void Send(int32_t conn, std::vector<uint8_t> body) = 0;
  virtual void Close(int32_t conn) = 0;
  // The connection's login has been answered: what it sent after the login may be read now.
  virtual void Resume(int32_t /*conn*/) {}
};

struct ServiceSettings {
  uint16_t server_index = 0;        // this game server's entry in the clients' server table
  uint8_t commission_percent = 10;  // taken from settlement winnings
  uint32_t room_expiry_ms = 30000;  // hosts report every 5 s
  CourseHoles courses;              // which holes a hole score may name
  // What one connection may send in a burst and per minute. A user types a lobby line at most
  // every two seconds, and a memo in its dialog; a client refusing memos answers each one it gets.
  uint32_t lobby_line_burst = 10;
  uint32_t lobby_lines_per_minute = 60;
  uint32_t memo_burst = 10;
  uint32_t memos_per_minute = 20;
  // Each join request makes the host's client answer; a user asks a room or two at a time.
  uint32_t join_request_burst = 10;
  uint32_t join_requests_per_minute = 30;
  LoginLimitSettings login_limits;
};

// Days since 30 December 1899 in local time, the time stamp of memos.
using CalendarClock = std::function<double()>;
double LocalCalendarDays();

// The game server's logic: logins, answers, lists, rooms, relays, memos and bookings. It sees
// connections only as numbers and answers through the Outbox, so it runs the same under the
// network layer and under tests.
class ServiceCore {
 public:
  // Password hashes run on `slow_work` when given, else at once on the caller's thread.
  ServiceCore(AccountStore& accounts, Outbox& outbox, Clock& clock, CalendarClock calendar,
              ServiceSettings settings, SlowWork* slow_work = nullptr);

  // A connection from `address` (its sender for the limits that stand per address).
  void OnOpened(int32_t conn, std::string address = {});
  // One received body; anything malformed or not allowed for the connection is dropped.
  void OnBody(int32_t conn, std::span<const uint8_t> body);
  void OnClosed(int32_t conn);
  void ExpireRooms() { rooms_.ExpireStale(); }

  // Sends a body to every logged-in user, or to one user; the number of connections reached.
  size_t SendToUsers(const std::vector<uint8_t>& body, std::optional<std::string_view> user_id);
  // Closes the connection of a logged-in user; false when the user is not online.
  bool DisconnectUser(std::string_view user_id);

  bool IsLoggedIn(int32_t conn) const;
  // The connection's login is being checked: nothing more of it should be read until it is
  // answered (Outbox::Resume), so that its requests keep their order.
  bool Waiting(int32_t conn) const;
  size_t OnlineCount() const { return online_.size(); }
  const RoomRegistry& Rooms() const { return rooms_; }

 private:
  struct Session {
    Session(const ServiceSettings& settings, TimeStamp now)
        : lobby_lines(settings.lobby_line_burst, settings.lobby_lines_per_minute, now),
          memos(settings.memo_burst, settings.memos_per_minute, now),
          join_requests(settings.join_request_burst, settings.join_requests_per_minute, now) {}

    bool logged_in = false;
    TUserKey key;
    uint8_t location = LOC_NONE;
    uint32_t room_no = 0;
    TokenBucket lobby_lines;
    TokenBucket memos;
    TokenBucket join_requests;
    // The sender was told that its lines, memos or join requests are dropped, once until one
    // passes again.
    bool told_lines_dropped = false;
    bool told_memos_dropped = false;
    bool told_joins_dropped = false;
    std::string address;
    bool login_waiting = false;  // its password is being checked
  };
  struct LoginAttempt;

  Session* LoggedInSession(int32_t conn);
  std::optional<int32_t> ConnOfUser(std::string_view user_id) const;
  TUserInfoRec UserInfo(int32_t code, const Account& account) const;
  void SendMyInfo(int32_t conn);
  void SendMyInfoTo(std::string_view user_id);

  void HandleLogin(int32_t conn, std::span<const uint8_t> body);
  // Hands the attempt's hashing to the slow work; false when it was not taken.
  // Whether the login limits let the attempt's password be checked now.
  bool Admit(const Session& session, LoginAttempt& attempt);
  bool CheckPassword(int32_t conn, const std::shared_ptr<LoginAttempt>& attempt);
  void PasswordChecked(int32_t conn, const std::shared_ptr<LoginAttempt>& attempt);
  void AnswerLogin(int32_t conn, const std::string& user_id, uint16_t result);
  void HandleKeepAlive(int32_t conn, Session& session, std::span<const uint8_t> body);
  void HandleUserInfo(int32_t conn, std::span<const uint8_t> body);
  void HandleUserList(int32_t conn, std::span<const uint8_t> body);
  void HandleRelay(int32_t conn, Session& session, std::span<const uint8_t> body);
  // A room may bet no more than the bet tables of this server let any of its hosts set.
  bool WithinBetCaps(const RoomTerms& terms) const;
  // Whether a room relay may go from one member to another; a carried relay also tells the
  // service what it learns of the room (members, host, terms, leaves).
  bool MayCarry(int32_t conn, Session& sender, const Session& target,
                const TRoomRelayHeader& head, std::span<const uint8_t> payload);
  bool CarryJoinRequest(int32_t conn, Session& sender, int32_t to,
                        std::span<const uint8_t> payload);
  bool CarryJoinAnswer(int32_t conn, const Session& target, std::span<const uint8_t> payload);
  bool CarryLeave(RoomRegistry::Room& room, int32_t conn, const Session& sender,
                  std::span<const uint8_t> payload);
  bool CarryRemoval(RoomRegistry::Room& room, int32_t conn, std::span<const uint8_t> payload);
  bool CarryKick(RoomRegistry::Room& room, const Session& target, std::span<const uint8_t> payload);
  bool CarryChat(const RoomRegistry::Room& room, int32_t conn, const Session& sender,
                 std::span<const uint8_t> payload);
  bool CarryStart(RoomRegistry::Room& room, const Session& target,
                  std::span<const uint8_t> payload);
  bool CarryGameMessage(const RoomRegistry::Room& room, int32_t conn, const Session& sender,
                        int32_t to, std::span<const uint8_t> payload);
  void HandleLobbyChat(int32_t conn, Session& session, std::span<const uint8_t> body);
  void HandleMemo(int32_t conn, Session& session, std::span<const uint8_t> body);
  void HandleRoomCreate(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleRoomUpdate(int32_t conn, std::span<const uint8_t> body);
  void HandleRoomList(int32_t conn, std::span<const uint8_t> body);
  void HandleFriendList(int32_t conn, const Session& session);
  void HandleFriendStatus(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleFriendGroup(const Session& session, std::span<const uint8_t> body);
  void HandleFriendAdd(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleFriendDelete(const Session& session, std::span<const uint8_t> body);
  void HandleGameResult(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleHoleScore(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleBallTransfer(int32_t conn, const Session& session, std::span<const uint8_t> body);
  // The game of the room a player's client may still report for; null when it may not.
  RoomGame* ReportingGame(int32_t conn, const Session& session, std::optional<uint16_t> room);
  void BookSettlement(const Session& session, RoomGame& game, const std::string& user_id,
                      const TBallTransfer& transfer);
  // Books what the hole scores now bear out, and the result once it is complete.
  void BookWhatScoresBearOut(RoomGame& game);

  AccountStore& accounts_;
  Outbox& outbox_;
  Clock& clock_;
  CalendarClock calendar_;
  ServiceSettings settings_;
  InlineWork inline_work_;
  SlowWork& slow_work_;
  LoginLimits login_limits_;
  GameBooks books_;
  RoomRegistry rooms_;
  std::map<int32_t, Session> sessions_;
  std::map<std::string, int32_t, std::less<>> online_;
};

}  // namespace wz
