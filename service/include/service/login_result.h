#pragma once

#include <cstdint>

namespace wz {

// Login result codes the service answers with.
enum LoginResult : uint16_t {
  LOGIN_ACCEPTED = 0,
  LOGIN_BAD_ID_OR_PASSWORD = 11,
  LOGIN_REFUSED = 20,  // an ID no account may carry
  LOGIN_SERVICE_FAILURE = 90,
};

}  // namespace wz
