#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "account_store.h"
#include "login_limits.h"
#include "outbox.h"
#include "platform/base/clock.h"
#include "room_registry.h"
#include "service_settings.h"
#include "session_registry.h"
#include "slow_work.h"

namespace wz::service {

// Logins and what keeps a login alive: the password check away from the loop (the hash on the
// slow work, the limits on guessing), the take-over of a user's older connection, and the
// keep-alives that say where a user is.
class LoginDesk {
 public:
  // Password hashes run on `slow_work` when given, else at once on the caller's thread.
  LoginDesk(AccountStore& accounts, Outbox& outbox, Clock& clock, const ServiceSettings& settings,
            SessionRegistry& sessions, RoomRegistry& rooms, SlowWork* slow_work);

  void Login(int32_t conn, std::span<const uint8_t> body);
  void KeepAlive(int32_t conn, Session& session, std::span<const uint8_t> body);

 private:
  struct LoginAttempt;

  // Whether the login limits let the attempt's password be checked now.
  bool Admit(const Session& session, LoginAttempt& attempt);
  // Hands the attempt's hashing to the slow work; false when it was not taken.
  bool CheckPassword(int32_t conn, const std::shared_ptr<LoginAttempt>& attempt);
  void PasswordChecked(int32_t conn, const std::shared_ptr<LoginAttempt>& attempt);
  void AnswerLogin(int32_t conn, const std::string& user_id, uint16_t result);

  AccountStore& accounts_;
  Outbox& outbox_;
  Clock& clock_;
  const ServiceSettings& settings_;
  SessionRegistry& sessions_;
  RoomRegistry& rooms_;
  InlineWork inline_work_;
  SlowWork& slow_work_;
  LoginLimits login_limits_;
};

}  // namespace wz::service
