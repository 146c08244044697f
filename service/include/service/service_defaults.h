#pragma once

#include <cstdint>

namespace wz {

// The ports gameservice listens on unless told otherwise; the install's GameInfo.ini names the
// same ones for its servers and its abuse-report host.
inline constexpr uint16_t kDefaultDispatchPort = 27100;
inline constexpr uint16_t kDefaultGamePort = 27101;
inline constexpr uint16_t kDefaultReportPort = 27102;
inline constexpr const char* kDefaultServiceHost = "127.0.0.1";

}  // namespace wz
