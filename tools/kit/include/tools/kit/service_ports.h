#pragma once

#include <cstdint>
#include <string_view>

namespace wz::tools {

// Where the service stand-in (gameservice) listens; the kit's server list and report host point
// here, so a fresh install plays against a service started without options.
inline constexpr std::string_view kLocalServiceHost = "127.0.0.1";

// The ports of one language's servers. A text on the wire (chat, memos, names) is bytes in the
// writer's code page and says nothing of which: players whose languages have different code pages
// would read each other's text as garbage, so each code page has its servers of its own. Korean
// and English share code page 949 and their servers, which are gameservice's defaults; Japanese
// (code page 932) has its own.
struct ServicePorts {
  int32_t dispatch;
  int32_t game;
  int32_t report;
};
inline constexpr ServicePorts kCp949Ports = {27100, 27101, 27102};
inline constexpr ServicePorts kCp932Ports = {27110, 27111, 27112};
constexpr ServicePorts ServicePortsOfLanguage(std::string_view language) {
  return language == "JPN" ? kCp932Ports : kCp949Ports;
}

// Where gameservice --web serves the kit's web pages (Url.ini, the updater's packages), for every
// language.
inline constexpr int32_t kWebPort = 27103;

}  // namespace wz::tools
