#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/scene/fixtures/hole_install.h"
#include "test_support/child_process.h"
#include "test_support/temp_folder.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

test::ChildRun RunHoleview(std::vector<std::string> args, const fs::path& log) {
  args.insert(args.begin(), HOLEVIEW_PATH);
  return test::RunChild(test::ChildLaunch(std::move(args)).OutputTo(log));
}

class HoleviewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteInstall();
  }
  void WriteInstall() {
    fs::remove_all(root_ / "install");
    HoleInstallOptions options;
    options.club = 2;
    options.hole = 4;
    HoleInstallLayout layout;
    ASSERT_TRUE(WriteHoleInstall(root_ / "install", options, layout));
  }

  test::ChildRun Run(std::vector<std::string> args) { return RunHoleview(std::move(args), root_ / "log.txt"); }

  const test::TempFolder folder_{"holeview"};
  const fs::path root_ = folder_.Path();
};

TEST_F(HoleviewTest, WritesEveryViewOfAHole) {
  const std::string prefix = (root_ / "hole").string();
  const test::ChildRun outcome = Run({(root_ / "install").string(), "2", "4", prefix});
  ASSERT_EQ(outcome.exit_code, 0) << outcome.output;
  for (const char* view : {"-main.png", "-fairway.png", "-ballcam.png", "-overview.png", "-green.png"}) {
    const fs::path file = prefix + view;
    ASSERT_TRUE(fs::exists(file)) << view;
    EXPECT_GT(fs::file_size(file), 1000u) << view;
  }
}

TEST_F(HoleviewTest, SaysWhatIsWrongAndExitsWithItsCode) {
  const fs::path install = root_ / "install";
  const std::string prefix = (root_ / "x").string();
  const std::string hole = install / "Map" / "Club_02" / "Hole_04";
  struct Case {
    const char* what;
    std::vector<std::string> args;
    std::function<void()> damage;
    int exit_code;
    std::string says;
  };
  const std::vector<Case> cases = {
      {"help", {"--help"}, {}, 0, "usage: holeview"},
      {"too few arguments", {install, "2", "4"}, {}, 2, "usage: holeview"},
      {"club not a number", {install, "two", "4", prefix}, {}, 2, "usage: holeview"},
      {"holes run 0..17", {install, "2", "18", prefix}, {}, 2, "usage: holeview"},
      {"clubs run 0..99", {install, "100", "4", prefix}, {}, 2, "usage: holeview"},
      {"no install folder", {(root_ / "nowhere").string(), "2", "4", prefix}, {}, 1,
       "install folder " + (root_ / "nowhere").string() + " does not exist"},
      {"no such club", {install, "3", "4", prefix}, {}, 1, (install / "Map/Club_03").string() + " is missing"},
      {"no such hole", {install, "2", "5", prefix}, {}, 1,
       (install / "Map/Club_02/Hole_05").string() + " is missing"},
      {"no course model", {install, "2", "4", prefix}, [&] { fs::remove(hole + "/HoleData.qlx"); }, 1,
       hole + "/HoleData.qlx is missing"},
      {"broken course model", {install, "2", "4", prefix},
       [&] { std::ofstream(hole + "/HoleData.qlx") << "not a model"; }, 1,
       "HoleData.qlx is not a valid model file"},
      {"no ball model", {install, "2", "4", prefix}, [&] { fs::remove(install / "Image/Ball.qlx"); }, 1,
       (install / "Image/Ball.qlx").string() + " is missing"},
      {"no folder for the pictures", {install, "2", "4", (root_ / "no/x").string()}, {}, 1,
       "folder " + (root_ / "no").string() + " for the pictures does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WriteInstall();
    if (c.damage) c.damage();
    const test::ChildRun outcome = Run(c.args);
    EXPECT_EQ(outcome.exit_code, c.exit_code) << outcome.output;
    EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    EXPECT_EQ(outcome.output.find("(-1)"), std::string::npos) << outcome.output;
    EXPECT_FALSE(fs::exists(prefix + "-main.png"));
  }
}

}  // namespace
}  // namespace wz
