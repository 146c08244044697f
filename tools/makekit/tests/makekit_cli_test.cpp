#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs makekit in `dir` with the arguments; its exit code, or -1 when it could not run.
int RunMakekit(const fs::path& dir, std::vector<std::string> args) {
  args.insert(args.begin(), MAKEKIT_PATH);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, dir.c_str());
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, MAKEKIT_PATH, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(MakekitCliTest, OptionsAreNeverTakenForTheOutputFolder) {
  const fs::path dir = fs::temp_directory_path() / ("wz-makekit-cli-" + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  EXPECT_EQ(RunMakekit(dir, {"--help"}), 0);
  EXPECT_EQ(RunMakekit(dir, {"--seeed"}), 2);
  EXPECT_EQ(RunMakekit(dir, {"-x", "--seed", "1"}), 2);
  EXPECT_EQ(RunMakekit(dir, {"out", "--seed", "one"}), 2);
  EXPECT_EQ(RunMakekit(dir, {"out", "--colour", "1"}), 2);
  EXPECT_EQ(RunMakekit(dir, {"out", "--language", "FRA"}), 2);
  EXPECT_EQ(RunMakekit(dir, {"out", "--seed", "1", "--language"}), 2);
  EXPECT_TRUE(fs::is_empty(dir));  // nothing was written for any of them
  fs::remove_all(dir);
}

}  // namespace
