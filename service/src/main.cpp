#include <sys/resource.h>

#include <asio.hpp>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <iostream>
#include <optional>
#include <thread>

#include "account_store.h"
#include "hash_pool.h"
#include "net/admin_socket.h"
#include "net/dispatch_server.h"
#include "net/game_server.h"
#include "net/report_sink.h"
#include "net/web_server.h"
#include "options.h"
#include "service_core.h"

namespace wz::service {
namespace {

constexpr int32_t kStartingBalls = 10000;

// Thousands of connections need as many descriptors as the system lets this user have. Returns
// how many game connections fit, leaving room for the database, the other ports and the admin
// sessions, so that the game port runs short before the process does.
size_t RaiseDescriptorLimit(size_t wanted) {
  constexpr size_t kKeptForTheRest = 64;
  rlimit limit{};
  if (getrlimit(RLIMIT_NOFILE, &limit) != 0) return wanted;
  if (limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) getrlimit(RLIMIT_NOFILE, &limit);
  }
  if (limit.rlim_cur == RLIM_INFINITY) return wanted;
  const size_t descriptors = static_cast<size_t>(limit.rlim_cur);
  return descriptors > 2 * kKeptForTheRest ? std::min(wanted, descriptors - kKeptForTheRest)
                                           : std::max<size_t>(descriptors / 2, 1);
}

// Creates the folder a file goes in. A folder made for the admin socket is the owner's alone.
Status MakeParentFolder(const std::string& path, bool owner_only = false) {
  const std::filesystem::path parent = std::filesystem::path(path).parent_path();
  if (parent.empty()) return Status::Success();
  std::error_code ec;
  const bool created = std::filesystem::create_directories(parent, ec);
  if (!ec && created && owner_only) {
    std::filesystem::permissions(parent, std::filesystem::perms::owner_all, ec);
  }
  if (!ec) return Status::Success();
  return Status::Failure("cannot create " + parent.string() + ": " + ec.message());
}

int Fail(const std::string& error) {
  std::cerr << "gameservice: " << error << "\n";
  return 1;
}

}  // namespace

int RunService(const std::vector<std::string>& args) {
  const Result<ServiceOptions> parsed = ParseServiceOptions(args);
  if (!parsed) {
    std::cerr << "gameservice: " << parsed.Error() << "\n" << ServiceUsage();
    return 2;
  }
  const ServiceOptions& options = *parsed;
  if (options.help) {
    std::cout << ServiceUsage();
    return 0;
  }
  ConnectionLimits limits;
  limits.max_connections = RaiseDescriptorLimit(limits.max_connections);

  asio::error_code ec;
  const asio::ip::address address = asio::ip::make_address(options.host, ec);
  if (ec) return Fail("bad host address " + options.host);
  const bool throw_away = options.db_path == ":memory:";
  if (!throw_away) {
    if (const Status made = MakeParentFolder(options.db_path); !made) return Fail(made.Error());
  }
  if (const Status made = MakeParentFolder(options.report_log_path); !made) {
    return Fail(made.Error());
  }
  if (const Status made = MakeParentFolder(options.admin_path, true); !made) {
    return Fail(made.Error());
  }
  Result<std::unique_ptr<AccountStore>> opened = AccountStore::Open(
      options.db_path, throw_away ? HashCost::kThrowAway : HashCost::kStored, kStartingBalls);
  if (!opened) return Fail(opened.Error());
  const std::unique_ptr<AccountStore> accounts = std::move(opened.Value());

  ServiceSettings settings;
  settings.server_index = options.server_index;
  if (!options.game_info_path.empty()) {
    Result<CourseHoles> courses = LoadCourseHoles(options.game_info_path);
    if (!courses) return Fail(courses.Error());
    settings.courses = std::move(courses.Value());
  }

  asio::io_context io(1);
  SystemClock clock;
  GameServer game(io, clock, limits);
  if (const Status listening = game.Listen({address, options.game_port}); !listening) {
    return Fail(listening.Error());
  }
  // Password hashes run on every core, below the loop, and their answers come back to it.
  HashPoolLimits pool_limits;
  pool_limits.threads = std::max(std::thread::hardware_concurrency(), 1u);
  pool_limits.taken_per_sender = limits.per_address.unfinished_logins;
  HashPool hash_pool(pool_limits, [&io](std::function<void()> done) {
    asio::post(io, std::move(done));
  });
  ServiceCore core(*accounts, game, clock, LocalCalendarDays, std::move(settings),
                       &hash_pool);
  DispatchServer dispatch(io, options.host, game.Port());
  if (const Status listening = dispatch.Listen({address, options.dispatch_port}); !listening) {
    return Fail(listening.Error());
  }
  ReportSinkSettings report_settings;
  report_settings.log_path = options.report_log_path;
  report_settings.log_max_bytes = options.report_log_max_bytes;
  report_settings.limits.lines_per_second = options.report_rate;
  ReportSink reports(io, clock, report_settings);
  if (const Status opened_reports = reports.Open({address, options.report_port}); !opened_reports) {
    return Fail(opened_reports.Error());
  }
  AdminSocket admin(io, core);
  if (const Status opened_admin = admin.Open(options.admin_path); !opened_admin) {
    return Fail(opened_admin.Error());
  }
  std::optional<WebServer> web;
  if (!options.web_root.empty()) {
    std::error_code folder_error;
    if (!std::filesystem::is_directory(options.web_root, folder_error)) {
      return Fail("no folder " + options.web_root + " for --web");
    }
    web.emplace(io, options.web_root);
    if (const Status listening = web->Listen({address, options.web_port}); !listening) {
      return Fail(listening.Error());
    }
  }

  game.Start(core);
  dispatch.Start();
  reports.Start();
  admin.Start();
  if (web) web->Start();
  asio::signal_set signals(io, SIGINT, SIGTERM);
  signals.async_wait([&io](const asio::error_code&, int) { io.stop(); });

  std::printf("dispatch %u\ngame %u\nreport %u\n", dispatch.Port(), game.Port(), reports.Port());
  if (web) std::printf("web %u\n", web->Port());
  std::fflush(stdout);
  io.run();
  return 0;
}

}  // namespace wz::service

int main(int argc, char** argv) {
  return wz::service::RunService(std::vector<std::string>(argv + 1, argv + argc));
}
