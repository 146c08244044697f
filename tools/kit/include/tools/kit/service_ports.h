#pragma once

#include <cstdint>
#include <string_view>

namespace wz {

// Where the service stand-in listens by default; the kit's server list and report host point here.
inline constexpr std::string_view kLocalServiceHost = "127.0.0.1";
inline constexpr int32_t kDispatchPort = 24100;
inline constexpr int32_t kGamePort = 24101;
inline constexpr int32_t kReportPort = 24102;

}  // namespace wz
