#include "service_harness/service_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <sstream>
#include <vector>

extern char** environ;

namespace wz {
namespace {

// Reads lines from the child's output until all its ports are named (the web port only when it
// serves pages) or the time is up.
bool ReadPorts(int fd, uint16_t& dispatch, uint16_t& game, uint16_t& report, bool with_web,
               uint16_t& web) {
  std::string text;
  // Far beyond what a loaded, slow machine needs to start the service: the wait ends with the
  // third port.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (std::chrono::steady_clock::now() < deadline) {
    pollfd waiting{fd, POLLIN, 0};
    if (::poll(&waiting, 1, 100) <= 0) continue;
    char buffer[256];
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n <= 0) return false;
    text.append(buffer, static_cast<size_t>(n));
    std::istringstream lines(text);
    std::string name;
    unsigned port = 0;
    while (lines >> name >> port) {
      if (name == "dispatch") dispatch = static_cast<uint16_t>(port);
      if (name == "game") game = static_cast<uint16_t>(port);
      if (name == "report") report = static_cast<uint16_t>(port);
      if (name == "web") web = static_cast<uint16_t>(port);
    }
    if (dispatch != 0 && game != 0 && report != 0 && (!with_web || web != 0)) return true;
  }
  return false;
}

}  // namespace

std::optional<ServiceProcess> ServiceProcess::Start(const std::filesystem::path& program,
                                                    const std::vector<std::string>& extra_args) {
  return Start(program, extra_args, Launch{});
}

std::optional<ServiceProcess> ServiceProcess::Start(const std::filesystem::path& program,
                                                    const std::vector<std::string>& extra_args,
                                                    const std::filesystem::path& stderr_file) {
  return Start(program, extra_args, Launch{stderr_file});
}

std::optional<ServiceProcess> ServiceProcess::Start(const std::filesystem::path& program,
                                                    const std::vector<std::string>& extra_args,
                                                    const Launch& launch) {
  const std::filesystem::path& stderr_file = launch.stderr_file;
  ServiceProcess service;
  char folder_template[] = "/tmp/gameservice-test-XXXXXX";
  if (::mkdtemp(folder_template) == nullptr) return std::nullopt;
  service.folder_ = folder_template;
  service.admin_path_ = service.folder_ / "admin.sock";
  service.report_log_ = service.folder_ / "reports.log";

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  if (!stderr_file.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, stderr_file.c_str(),
                                     O_WRONLY | O_CREAT | O_APPEND, 0644);
  }
  std::vector<std::string> args{program.string(), "--host", "127.0.0.1", "--dispatch-port",
                                      "0", "--game-port", "0", "--report-port", "0", "--db",
                                      ":memory:", "--admin", service.admin_path_.string(),
                                      "--report-log", service.report_log_.string(),
                                      "--web-port", "0"};
  args.insert(args.end(), extra_args.begin(), extra_args.end());
  // prlimit sets the limit on itself and then becomes the program, under the same process id.
  if (launch.descriptor_limit != 0) {
    const std::string limit = std::to_string(launch.descriptor_limit);
    args.insert(args.begin(), {"prlimit", "--nofile=" + limit + ":" + limit, "--"});
  }
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (launch.own_session) posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);
  const int spawned = ::posix_spawnp(&service.pid_, argv[0], &actions, &attributes, argv.data(),
                                     environ);
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    service.pid_ = -1;
    ::close(out[0]);
    return std::nullopt;
  }
  const bool with_web =
      std::find(extra_args.begin(), extra_args.end(), "--web") != extra_args.end();
  const bool named = ReadPorts(out[0], service.dispatch_port_, service.game_port_,
                               service.report_port_, with_web, service.web_port_);
  ::close(out[0]);
  if (!named) return std::nullopt;
  return service;
}

ServiceProcess::ServiceProcess(ServiceProcess&& other) noexcept
    : pid_(other.pid_),
      folder_(std::move(other.folder_)),
      admin_path_(std::move(other.admin_path_)),
      report_log_(std::move(other.report_log_)),
      dispatch_port_(other.dispatch_port_),
      game_port_(other.game_port_),
      report_port_(other.report_port_),
      web_port_(other.web_port_) {
  other.pid_ = -1;
  other.folder_.clear();
}

ServiceProcess::~ServiceProcess() {
  if (pid_ > 0) {
    ::kill(pid_, SIGTERM);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  if (!folder_.empty()) {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }
}

void ServiceProcess::Crash() {
  if (pid_ <= 0) return;
  ::kill(pid_, SIGKILL);
  int status = 0;
  ::waitpid(pid_, &status, 0);
  pid_ = -1;
}

std::string ServiceProcess::Admin(const std::string& command) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return {};
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  std::strncpy(address.sun_path, admin_path_.c_str(), sizeof address.sun_path - 1);
  std::string answer;
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
    const std::string line = command + "\n";
    if (::write(fd, line.data(), line.size()) == static_cast<ssize_t>(line.size())) {
      char c = 0;
      pollfd waiting{fd, POLLIN, 0};
      // A limit only a hung service reaches.
      while (::poll(&waiting, 1, 30000) > 0 && ::read(fd, &c, 1) == 1 && c != '\n') answer += c;
    }
  }
  ::close(fd);
  return answer;
}

}  // namespace wz
