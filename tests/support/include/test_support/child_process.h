#pragma once
// Programs that tests start: one child with its arguments, working folder, environment changes
// and output file, waited for with a limit after which it is killed, so a hung program fails its
// test instead of hanging the suite.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/wait_until.h"

extern char** environ;

namespace wz::test {

// What to start: the program and its arguments, its working folder (empty keeps the test's own),
// variables set (replacing the test's value) or removed from the test's environment, and a file
// for its stdout and stderr (empty keeps the test's own).
struct ChildLaunch {
  explicit ChildLaunch(std::vector<std::string> program_and_args, std::filesystem::path working_folder = {})
      : args(std::move(program_and_args)), folder(std::move(working_folder)) {}
  ChildLaunch& Set(const std::string& name, const std::string& value) {
    environment[name] = value;
    return *this;
  }
  ChildLaunch& Set(const std::map<std::string, std::string>& variables) {
    for (const auto& [name, value] : variables) environment[name] = value;
    return *this;
  }
  ChildLaunch& Unset(const std::string& name) {
    unset.push_back(name);
    return *this;
  }
  ChildLaunch& OutputTo(std::filesystem::path file) {
    output = std::move(file);
    return *this;
  }
  // A child the test stops (SIGSTOP) goes into a process group of its own: in the group of the
  // shell that started the suite, a stopped member is that shell's stopped job, and job control
  // hangs it up (SIGHUP, then SIGCONT) once that shell has gone.
  ChildLaunch& OwnProcessGroup() {
    own_process_group = true;
    return *this;
  }

  std::vector<std::string> args;
  std::filesystem::path folder;
  std::map<std::string, std::string> environment;
  std::vector<std::string> unset;
  std::filesystem::path output;
  bool own_process_group = false;
};

// The test's environment with the launch's changes.
inline std::vector<std::string> ChildEnvironment(const ChildLaunch& launch) {
  std::vector<std::string> out;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text = *entry;
    const std::string name = text.substr(0, text.find('='));
    bool dropped = launch.environment.contains(name);
    for (const std::string& unset : launch.unset) dropped = dropped || unset == name;
    if (!dropped) out.push_back(text);
  }
  for (const auto& [name, value] : launch.environment) out.push_back(name + "=" + value);
  return out;
}

// Starts the child; -1 when it could not be started.
inline pid_t StartChild(const ChildLaunch& launch) {
  if (launch.args.empty()) return -1;
  std::vector<std::string> args = launch.args;
  std::vector<std::string> environment = ChildEnvironment(launch);
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<char*> envp;
  for (std::string& entry : environment) envp.push_back(entry.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!launch.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
  if (!launch.output.empty()) {
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, launch.output.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  }
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (launch.own_process_group) {
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attributes, 0);
  }
  pid_t pid = -1;
  const int started = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
  return started == 0 ? pid : -1;
}

// Waits for the child's end; killed once `limit` has passed. Its exit status, or -1 when it was
// killed or ended by a signal.
inline int WaitChild(pid_t pid, std::chrono::milliseconds limit = std::chrono::seconds(600)) {
  if (pid <= 0) return -1;
  int status = 0;
  pid_t ended = 0;
  if (!WaitUntil([&] { return (ended = ::waitpid(pid, &status, WNOHANG)) != 0; }, limit)) {
    ::kill(pid, SIGKILL);
    ::waitpid(pid, &status, 0);
    return -1;
  }
  return ended == pid && WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

struct ChildRun {
  int exit_code = -1;
  std::string output;  // what it wrote to stdout and stderr, when the launch names an output file
};

// Starts the child and waits for its end.
inline ChildRun RunChild(const ChildLaunch& launch,
                         std::chrono::milliseconds limit = std::chrono::seconds(600)) {
  ChildRun run;
  run.exit_code = WaitChild(StartChild(launch), limit);
  if (!launch.output.empty()) {
    std::ifstream in(launch.output, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
  }
  return run;
}

}  // namespace wz::test
