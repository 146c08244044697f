#pragma once

#include <cstdint>
#include <map>
#include <span>
#include <string_view>

#include "account_store.h"
#include "outbox.h"
#include "platform/base/clock.h"
#include "protocol/lobby/user_records.h"
#include "send_limit.h"
#include "service_settings.h"
#include "session_registry.h"

namespace wz::service {

// Users among themselves: the lobby's chat, memos, friend lists, and what one user may learn of
// another (info, the list of who is where). Each connection sends lobby lines and memos at a
// bounded rate.
class SocialDesk {
 public:
  SocialDesk(AccountStore& accounts, Outbox& outbox, Clock& clock, CalendarClock calendar,
             const ServiceSettings& settings, const SessionRegistry& sessions);

  void Opened(int32_t conn);
  void Closed(int32_t conn) { limits_.erase(conn); }

  void SendMyInfo(int32_t conn);
  // Tells a user online its own info anew (its balls after a booking).
  void SendMyInfoTo(std::string_view user_id);
  void UserInfo(int32_t conn, std::span<const uint8_t> body);
  void UserList(int32_t conn, std::span<const uint8_t> body);
  void LobbyChat(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void Memo(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void FriendList(int32_t conn, const Session& session);
  void FriendStatus(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void FriendGroup(const Session& session, std::span<const uint8_t> body);
  void FriendAdd(int32_t conn, const Session& session, std::span<const uint8_t> body);
  void FriendDelete(const Session& session, std::span<const uint8_t> body);

 private:
  struct Limits {
    SendLimit lobby_lines;
    SendLimit memos;
  };

  TUserInfoRec InfoOf(int32_t code, const Account& account) const;
  Limits* LimitsOf(int32_t conn);

  AccountStore& accounts_;
  Outbox& outbox_;
  Clock& clock_;
  CalendarClock calendar_;
  const ServiceSettings& settings_;
  const SessionRegistry& sessions_;
  std::map<int32_t, Limits> limits_;
};

}  // namespace wz::service
