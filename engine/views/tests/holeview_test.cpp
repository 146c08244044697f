#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/scene/fixtures/hole_install.h"

extern char** environ;

namespace wz {
namespace {

int RunHoleview(std::vector<std::string> args) {
  args.insert(args.begin(), HOLEVIEW_PATH);
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  if (posix_spawn(&pid, HOLEVIEW_PATH, nullptr, nullptr, argv.data(), environ) != 0) return -1;
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

class HoleviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/holeview_XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    root_ = pattern;
    HoleInstallOptions options;
    options.club = 2;
    options.hole = 4;
    HoleLayout layout;
    ASSERT_TRUE(WriteHoleInstall(root_ / "install", options, layout));
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
};

TEST_F(HoleviewTest, WritesEveryViewOfAHole) {
  const std::string prefix = (root_ / "hole").string();
  ASSERT_EQ(RunHoleview({(root_ / "install").string(), "2", "4", prefix}), 0);
  for (const char* view : {"-main.png", "-ballcam.png", "-overview.png", "-green.png"}) {
    const std::filesystem::path file = prefix + view;
    ASSERT_TRUE(std::filesystem::exists(file)) << view;
    EXPECT_GT(std::filesystem::file_size(file), 1000u) << view;
  }
}

TEST_F(HoleviewTest, RefusesBadArgumentsAndMissingHoles) {
  const std::string install = (root_ / "install").string();
  const std::string prefix = (root_ / "x").string();
  EXPECT_EQ(RunHoleview({install, "2", "4"}), 2);
  EXPECT_EQ(RunHoleview({install, "two", "4", prefix}), 2);
  EXPECT_EQ(RunHoleview({install, "2", "18", prefix}), 2);  // holes run 0..17
  EXPECT_EQ(RunHoleview({install, "100", "4", prefix}), 2);
  EXPECT_EQ(RunHoleview({install, "2", "5", prefix}), 1);
  EXPECT_FALSE(std::filesystem::exists(prefix + "-main.png"));
}

}  // namespace
}  // namespace wz
