#pragma once

#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace wz {

// A gameservice started for a test or a benchmark: free ports on 127.0.0.1, a database that keeps
// nothing, and its admin socket and report log in a fresh temporary folder. Stopped when destroyed.
class ServiceProcess {
 public:
  // Empty when the program cannot be started or does not name its ports in time. `extra_args`
  // follow the harness's own options.
  static std::optional<ServiceProcess> Start(const std::filesystem::path& program,
                                             const std::vector<std::string>& extra_args = {});
  // The same, with the service's stderr appended to `stderr_file`.
  static std::optional<ServiceProcess> Start(const std::filesystem::path& program,
                                             const std::vector<std::string>& extra_args,
                                             const std::filesystem::path& stderr_file);
  // How else it may be started: a non-zero `descriptor_limit` lets it open that many descriptors
  // at most; with `own_session` it runs in a session of its own, as a service the system starts
  // does, so that the scheduler shares the machine between it and its clients as between programs.
  struct Launch {
    std::filesystem::path stderr_file;
    size_t descriptor_limit = 0;
    bool own_session = false;
  };
  static std::optional<ServiceProcess> Start(const std::filesystem::path& program,
                                             const std::vector<std::string>& extra_args,
                                             const Launch& launch);
  ~ServiceProcess();
  ServiceProcess(ServiceProcess&& other) noexcept;
  ServiceProcess& operator=(ServiceProcess&&) = delete;
  ServiceProcess(const ServiceProcess&) = delete;

  pid_t Pid() const { return pid_; }
  uint16_t DispatchPort() const { return dispatch_port_; }
  uint16_t GamePort() const { return game_port_; }
  uint16_t ReportPort() const { return report_port_; }
  // The port of the pages it serves when started with --web; 0 otherwise.
  uint16_t WebPort() const { return web_port_; }
  const std::filesystem::path& ReportLog() const { return report_log_; }
  const std::filesystem::path& AdminPath() const { return admin_path_; }

  // Kills the service at once (SIGKILL), as a crash or a power cut would end it, and waits for it.
  void Crash();

  // Sends one admin command line and returns the answer line, empty on failure.
  std::string Admin(const std::string& command);

 private:
  ServiceProcess() = default;

  pid_t pid_ = -1;
  std::filesystem::path folder_;
  std::filesystem::path admin_path_;
  std::filesystem::path report_log_;
  uint16_t dispatch_port_ = 0;
  uint16_t game_port_ = 0;
  uint16_t report_port_ = 0;
  uint16_t web_port_ = 0;
};

}  // namespace wz
