#pragma once

#include <cstdint>

namespace wz::service {

// Login result codes the service answers with.
enum LoginResult : uint16_t {
  LOGIN_ACCEPTED = 0,
  LOGIN_BAD_ID_OR_PASSWORD = 11,
  LOGIN_REFUSED = 20,      // an ID no account may carry
  LOGIN_SERVER_BUSY = 22,  // the service cannot check more logins from this address now
  LOGIN_TRY_LATER = 32,    // too many wrong passwords: this ID from this address must wait
  LOGIN_SERVICE_FAILURE = 90,
};

}  // namespace wz::service
