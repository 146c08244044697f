#include "options.h"

#include <unistd.h>

#include <charconv>
#include <cstdlib>

#include "printable_text.h"
#include "service/service_defaults.h"

namespace wz::service {
namespace {

std::optional<uint16_t> ParsePort(const std::string& text) {
  uint32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value > 65535) {
    return std::nullopt;
  }
  return static_cast<uint16_t>(value);
}

std::optional<uint64_t> ParseCount(const std::string& text, uint64_t min, uint64_t max) {
  uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < min || value > max) {
    return std::nullopt;
  }
  return value;
}

constexpr uint64_t kMinReportLogBytes = 4096;
constexpr uint64_t kMaxReportRate = 1000000;

bool IsOptionWithValue(const std::string& name) {
  static const char* const kNames[] = {"--host",  "--dispatch-port", "--game-port",
                                       "--report-port", "--db", "--admin", "--report-log",
                                       "--report-log-max", "--report-rate",
                                       "--game-info", "--web", "--web-port", "--server-index"};
  for (const char* known : kNames) {
    if (name == known) return true;
  }
  return false;
}

std::string EnvOr(const char* name, const std::string& fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

}  // namespace

std::string DefaultDataFolder() {
  const std::string home = EnvOr("HOME", "/tmp");
  return EnvOr("XDG_DATA_HOME", home + "/.local/share") + "/tarvel/gameservice";
}

std::string DefaultAdminPath() {
  const std::string runtime = EnvOr("XDG_RUNTIME_DIR", "");
  if (!runtime.empty()) return runtime + "/tarvel/gameservice.sock";
  return "/tmp/tarvel-" + std::to_string(getuid()) + "/gameservice.sock";
}

std::string ServiceUsage() {
  return "usage: gameservice [--host ADDR] [--dispatch-port N] [--game-port N] [--report-port N]\n"
         "                   [--db PATH] [--admin PATH] [--report-log PATH]\n"
         "                   [--report-log-max BYTES] [--report-rate N] [--game-info PATH]\n"
         "                   [--web FOLDER] [--web-port N] [--server-index N]\n"
         "\n"
         "  --host ADDR         address to listen on and to name in the dispatch answer"
         " (default 127.0.0.1)\n"
         "  --dispatch-port N   dispatch server port (default " +
         std::to_string(kDefaultDispatchPort) +
         ")\n"
         "  --game-port N       game server port (default " +
         std::to_string(kDefaultGamePort) +
         ")\n"
         "  --report-port N     UDP port of abuse reports (default " +
         std::to_string(kDefaultReportPort) +
         ")\n"
         "  --db PATH           account database (default " +
         DefaultDataFolder() +
         "/accounts.db);\n"
         "                      :memory: keeps nothing and hashes passwords at the lowest cost,"
         " for tests\n"
         "  --admin PATH        local admin socket, mode 0600 (default " +
         DefaultAdminPath() +
         ")\n"
         "  --report-log PATH   file the abuse reports are appended to (default " +
         DefaultDataFolder() +
         "/abuse-reports.log)\n"
         "  --report-log-max BYTES  size at which the report log moves to PATH.1 and starts anew"
         " (default 16777216, at least 4096)\n"
         "  --report-rate N     report datagrams per second one sender may send after a burst of"
         " 256;\n"
         "                      more is dropped and counted in the log (default 16)\n"
         "  --game-info PATH    the clients' GameInfo.ini, whose courses bound the holes a hole\n"
         "                      score may name (default: any of the game's 18 holes)\n"
         "  --web FOLDER        serve the files of FOLDER over HTTP (GET and HEAD): the notice\n"
         "                      pages an install's Url.ini names (default: no web port)\n"
         "  --web-port N        the port of those pages (default " +
         std::to_string(kDefaultWebPort) +
         ")\n"
         "  --server-index N    which entry of the clients' server table this game server is\n"
         "                      (default 0); its bet tables cap what rooms bet\n"
         "\n"
         "A port of 0 picks a free one. Before serving, one line 'dispatch N', 'game N',\n"
         "'report N' and, with --web, 'web N' each names the ports in use.\n";
}

Result<ServiceOptions> ParseServiceOptions(const std::vector<std::string>& args) {
  using Parsed = Result<ServiceOptions>;
  ServiceOptions options;
  options.host = kDefaultServiceHost;
  options.dispatch_port = kDefaultDispatchPort;
  options.game_port = kDefaultGamePort;
  options.report_port = kDefaultReportPort;
  options.web_port = kDefaultWebPort;
  options.db_path = DefaultDataFolder() + "/accounts.db";
  options.admin_path = DefaultAdminPath();
  options.report_log_path = DefaultDataFolder() + "/abuse-reports.log";
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& name = args[i];
    if (name == "--help" || name == "-h") {
      options.help = true;
      continue;
    }
    if (!IsOptionWithValue(name)) return Parsed::Failure("unknown option " + PrintableText(name));
    if (i + 1 >= args.size()) return Parsed::Failure("missing value after " + name);
    const std::string& value = args[++i];
    if (name == "--host") {
      options.host = value;
    } else if (name == "--dispatch-port" || name == "--game-port" || name == "--report-port" ||
               name == "--web-port") {
      const std::optional<uint16_t> port = ParsePort(value);
      if (!port) return Parsed::Failure("bad port for " + name + ": " + PrintableText(value));
      (name == "--dispatch-port" ? options.dispatch_port
       : name == "--game-port"   ? options.game_port
       : name == "--web-port"    ? options.web_port
                                 : options.report_port) = *port;
    } else if (name == "--web") {
      options.web_root = value;
    } else if (name == "--db") {
      options.db_path = value;
    } else if (name == "--admin") {
      options.admin_path = value;
    } else if (name == "--report-log") {
      options.report_log_path = value;
    } else if (name == "--report-log-max") {
      const std::optional<uint64_t> bytes = ParseCount(value, kMinReportLogBytes, UINT64_MAX);
      if (!bytes) {
        return Parsed::Failure("bad size for --report-log-max (at least 4096 bytes): " +
                               PrintableText(value));
      }
      options.report_log_max_bytes = *bytes;
    } else if (name == "--game-info") {
      options.game_info_path = value;
    } else if (name == "--server-index") {
      const std::optional<uint64_t> index = ParseCount(value, 0, UINT16_MAX);
      if (!index) {
        return Parsed::Failure("bad index for --server-index (0 to 65535): " +
                               PrintableText(value));
      }
      options.server_index = static_cast<uint16_t>(*index);
    } else {
      const std::optional<uint64_t> rate = ParseCount(value, 1, kMaxReportRate);
      if (!rate) {
        return Parsed::Failure("bad rate for --report-rate (1 to 1000000): " +
                               PrintableText(value));
      }
      options.report_rate = static_cast<uint32_t>(*rate);
    }
  }
  return options;
}

}  // namespace wz::service
