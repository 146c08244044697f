#pragma once

#include <cstdint>
#include <string_view>

namespace wz {

// Where the service stand-in (gameservice) listens by default; the kit's server list and report
// host point here, so a fresh install plays against a service started without options. Keep them
// equal to the service's defaults.
inline constexpr std::string_view kLocalServiceHost = "127.0.0.1";
inline constexpr int32_t kDispatchPort = 27100;
inline constexpr int32_t kGamePort = 27101;
inline constexpr int32_t kReportPort = 27102;
// Where gameservice --web serves the kit's web pages (Url.ini, the updater's packages).
inline constexpr int32_t kWebPort = 27103;

}  // namespace wz
