#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "account_store.h"
#include "login_desk.h"
#include "outbox.h"
#include "platform/base/clock.h"
#include "report_desk.h"
#include "room_desk.h"
#include "room_registry.h"
#include "service_settings.h"
#include "session_registry.h"
#include "slow_work.h"
#include "social_desk.h"

namespace wz::service {

double LocalCalendarDays();

// The game server's logic: logins, answers, lists, rooms, relays, memos and bookings. It sees
// connections only as numbers and answers through the Outbox, so it runs the same under the
// network layer and under tests. Each body goes to the desk of its concern; the desks share who
// is logged in where, and the rooms.
class ServiceCore {
 public:
  // Password hashes run on `slow_work` when given, else at once on the caller's thread.
  ServiceCore(AccountStore& accounts, Outbox& outbox, Clock& clock, CalendarClock calendar,
              ServiceSettings settings, SlowWork* slow_work = nullptr);
  // The desks keep references to the core's settings, sessions and rooms.
  ServiceCore(const ServiceCore&) = delete;
  ServiceCore& operator=(const ServiceCore&) = delete;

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

  bool IsLoggedIn(int32_t conn) const { return sessions_.LoggedIn(conn) != nullptr; }
  // The connection's login is being checked: nothing more of it should be read until it is
  // answered (Outbox::Resume), so that its requests keep their order.
  bool Waiting(int32_t conn) const {
    const Session* session = sessions_.Find(conn);
    return session != nullptr && session->login_waiting;
  }
  size_t OnlineCount() const { return sessions_.Online().size(); }
  const RoomRegistry& Rooms() const { return rooms_; }

 private:
  Outbox& outbox_;
  const ServiceSettings settings_;
  SessionRegistry sessions_;
  RoomRegistry rooms_;
  SocialDesk social_;
  ReportDesk reports_;
  RoomDesk room_desk_;
  LoginDesk login_;
};

}  // namespace wz::service
