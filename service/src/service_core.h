#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "account_store.h"
#include "course_holes.h"
#include "platform/base/clock.h"
#include "protocol/lobby/report_records.h"
#include "protocol/lobby/user_records.h"
#include "room_registry.h"
#include "service/login_result.h"

namespace wz {

// Where the service's answers go: the network layer frames each body for its connection.
class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void Send(int32_t conn, std::vector<uint8_t> body) = 0;
  virtual void Close(int32_t conn) = 0;
};

struct ServiceSettings {
  uint16_t server_index = 0;        // this game server's entry in the clients' server table
  uint8_t commission_percent = 10;  // taken from settlement winnings
  uint32_t room_expiry_ms = 30000;  // hosts report every 5 s
  CourseHoles courses;              // which holes a hole score may name
};

// Days since 30 December 1899 in local time, the time stamp of memos.
using CalendarClock = std::function<double()>;
double LocalCalendarDays();

// The game server's logic: logins, answers, lists, rooms, relays, memos and bookings. It sees
// connections only as numbers and answers through the Outbox, so it runs the same under the
// network layer and under tests.
class ServiceCore {
 public:
  ServiceCore(AccountStore& accounts, Outbox& outbox, Clock& clock, CalendarClock calendar,
              ServiceSettings settings);

  void OnOpened(int32_t conn);
  // One received body; anything malformed or not allowed for the connection is dropped.
  void OnBody(int32_t conn, std::span<const uint8_t> body);
  void OnClosed(int32_t conn);
  void ExpireRooms() { rooms_.ExpireStale(); }

  // Sends a body to every logged-in user, or to one user; the number of connections reached.
  size_t SendToUsers(const std::vector<uint8_t>& body, std::optional<std::string_view> user_id);
  // Closes the connection of a logged-in user; false when the user is not online.
  bool DisconnectUser(std::string_view user_id);

  bool IsLoggedIn(int32_t conn) const;
  size_t OnlineCount() const { return online_.size(); }
  const RoomRegistry& Rooms() const { return rooms_; }

 private:
  struct Session {
    bool logged_in = false;
    TUserKey key;
    uint8_t location = LOC_NONE;
    uint32_t room_no = 0;
  };

  Session* LoggedInSession(int32_t conn);
  std::optional<int32_t> ConnOfUser(std::string_view user_id) const;
  TUserInfoRec UserInfo(int32_t code, const Account& account) const;
  void SendMyInfo(int32_t conn);
  void SendMyInfoTo(std::string_view user_id);

  void HandleLogin(int32_t conn, std::span<const uint8_t> body);
  void HandleKeepAlive(Session& session, std::span<const uint8_t> body);
  void HandleUserInfo(int32_t conn, std::span<const uint8_t> body);
  void HandleUserList(int32_t conn, std::span<const uint8_t> body);
  void HandleRelay(int32_t conn, std::span<const uint8_t> body);
  void HandleLobbyChat(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleMemo(const Session& session, std::span<const uint8_t> body);
  void HandleRoomCreate(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleRoomUpdate(int32_t conn, std::span<const uint8_t> body);
  void HandleRoomList(int32_t conn, std::span<const uint8_t> body);
  void HandleFriendList(int32_t conn, const Session& session);
  void HandleFriendStatus(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleFriendGroup(const Session& session, std::span<const uint8_t> body);
  void HandleFriendAdd(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleFriendDelete(const Session& session, std::span<const uint8_t> body);
  void HandleGameResult(int32_t conn, std::span<const uint8_t> body);
  void HandleHoleScore(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void HandleBallTransfer(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void BookBallCost(const Session& session, const std::string& user_id,
                    const TBallTransfer& transfer, int32_t cost);
  void BookSettlement(const Session& session, SettlementPot& pot, const std::string& user_id,
                      const TBallTransfer& transfer);
  void PaySettlementCredit(const SettlementClaim& claim);

  AccountStore& accounts_;
  Outbox& outbox_;
  CalendarClock calendar_;
  ServiceSettings settings_;
  RoomRegistry rooms_;
  std::map<int32_t, Session> sessions_;
  std::map<std::string, int32_t, std::less<>> online_;
};

// A user ID as the service keys it: ASCII letters upper-cased; empty when it is empty, longer
// than 12 bytes or holds control characters or blanks.
std::string NormalizeUserId(std::string_view user_id);

}  // namespace wz
