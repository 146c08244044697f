#pragma once

#include <cstdint>

namespace wz::service {

// The ports gameservice listens on unless told otherwise; the install's GameInfo.ini names the
// same ones for its servers and its abuse-report host.
inline constexpr uint16_t kDefaultDispatchPort = 27100;
inline constexpr uint16_t kDefaultGamePort = 27101;
inline constexpr uint16_t kDefaultReportPort = 27102;
// The notice pages the install's Url.ini names, when gameservice is asked to serve them.
inline constexpr uint16_t kDefaultWebPort = 27103;
inline constexpr const char* kDefaultServiceHost = "127.0.0.1";

}  // namespace wz::service
