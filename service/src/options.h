#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/result.h"

namespace wz::service {

struct ServiceOptions {
  std::string host;
  uint16_t dispatch_port = 0;
  uint16_t game_port = 0;
  uint16_t report_port = 0;
  uint16_t web_port = 0;
  std::string web_root;  // empty: no web port
  std::string db_path;
  std::string admin_path;
  std::string report_log_path;
  std::string game_info_path;  // empty: no course table
  uint64_t report_log_max_bytes = uint64_t{16} << 20;
  uint32_t report_rate = 16;
  uint16_t server_index = 0;  // this game server's entry in the clients' server table
  bool help = false;
};

// The options, or the reason they were refused. Defaults for the paths come from the user's
// data and runtime folders.
Result<ServiceOptions> ParseServiceOptions(const std::vector<std::string>& args);

std::string ServiceUsage();

// $XDG_DATA_HOME/tarvel/gameservice (else ~/.local/share/...).
std::string DefaultDataFolder();
// $XDG_RUNTIME_DIR/tarvel/gameservice.sock (else /tmp/tarvel-<uid>/gameservice.sock).
std::string DefaultAdminPath();

}  // namespace wz::service
