#include "platform/net/program_start.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <system_error>
#include <thread>

extern char** environ;

namespace wz {

namespace {

// This program's environment less the variables that `added` sets, then `added`.
std::vector<std::string> ChildEnvironment(const std::vector<std::string>& added) {
  std::vector<std::string> entries;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string_view text = *entry;
    const std::string_view name = text.substr(0, text.find('='));
    bool replaced = false;
    for (const std::string& setting : added) {
      replaced = replaced || std::string_view(setting).substr(0, setting.find('=')) == name;
    }
    if (!replaced) entries.emplace_back(text);
  }
  entries.insert(entries.end(), added.begin(), added.end());
  return entries;
}

}  // namespace

Result<pid_t> StartProgram(const std::filesystem::path& program,
                           const std::vector<std::string>& args,
                           const std::filesystem::path& working_dir,
                           const std::vector<std::string>& environment) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (!working_dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, working_dir.c_str());
  std::vector<std::string> owned;
  owned.reserve(args.size() + 1);
  owned.push_back(program.string());
  owned.insert(owned.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& arg : owned) argv.push_back(arg.data());
  argv.push_back(nullptr);
  std::vector<std::string> child_environment;
  std::vector<char*> envp;
  if (!environment.empty()) {
    child_environment = ChildEnvironment(environment);
    for (auto& entry : child_environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
  }
  pid_t pid = 0;
  const int result = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(),
                                 environment.empty() ? environ : envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (result != 0) {
    return Result<pid_t>::Failure("cannot start " + program.string() + ": " +
                                  std::strerror(result));
  }
  return pid;
}

void ReapWhenEnded(pid_t pid) {
  if (pid <= 0) return;
  try {
    std::thread([pid] {
      while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
      }
    }).detach();
  } catch (const std::system_error& failure) {
    // No thread to spare: the child stays a zombie until this program ends; it runs all the same.
    std::fprintf(stderr, "process %d is not watched for its end (%s); it runs all the same\n",
                 static_cast<int>(pid), failure.what());
  }
}

Status StartDetachedProgram(const std::filesystem::path& program,
                            const std::vector<std::string>& args,
                            const std::filesystem::path& working_dir,
                            const std::vector<std::string>& environment) {
  const Result<pid_t> pid = StartProgram(program, args, working_dir, environment);
  if (!pid) return Status::FailureOf(pid);
  ReapWhenEnded(*pid);
  return Status::Success();
}

bool MakeRunnable(const std::filesystem::path& program) {
  struct stat info {};
  if (::stat(program.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return false;
  const mode_t read_bits = info.st_mode & 0444;
  return ::chmod(program.c_str(), info.st_mode | (read_bits >> 2)) == 0;
}

}  // namespace wz
