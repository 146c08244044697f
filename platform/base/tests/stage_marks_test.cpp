#include "platform/base/stage_marks.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>
#include "test_support/temp_folder.h"

namespace wz {
namespace {

namespace fs = std::filesystem;

class StageMarksTest : public ::testing::Test {
 protected:

  std::vector<std::string> Lines() const {
    std::ifstream in(dir_ / "stages");
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  const test::TempFolder folder_{"wz-stages"};
  const fs::path dir_ = folder_.Path();
};

TEST_F(StageMarksTest, TwoProgramsAppendTimeStampedLinesToOneFile) {
  const StageMarks client = StageMarks::ToFile(dir_ / "stages", "WZChat");
  const StageMarks game = StageMarks::ToFile(dir_ / "stages", "WZGame");
  ASSERT_TRUE(client.On());
  client.Mark("spawn");
  game.Mark("state aim");
  const std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 2u);
  const std::string pid = std::to_string(::getpid());
  int64_t previous = 0;
  const char* expected[] = {"WZChat", "WZGame"};
  const char* stages[] = {"spawn", "state aim"};
  for (size_t i = 0; i < lines.size(); ++i) {
    std::istringstream fields(lines[i]);
    int64_t micros = 0;
    std::string program, process;
    fields >> micros >> program >> process;
    std::string stage;
    std::getline(fields >> std::ws, stage);
    EXPECT_GE(micros, previous) << lines[i];
    previous = micros;
    EXPECT_EQ(program, expected[i]);
    EXPECT_EQ(process, pid);
    EXPECT_EQ(stage, stages[i]);
  }
}

TEST_F(StageMarksTest, MarksWithoutAFileWriteNothing) {
  const StageMarks off;
  EXPECT_FALSE(off.On());
  off.Mark("spawn");
  const StageMarks unwritable = StageMarks::ToFile(dir_ / "missing-folder" / "stages", "WZGame");
  EXPECT_FALSE(unwritable.On());
  unwritable.Mark("spawn");
  EXPECT_TRUE(Lines().empty());
  EXPECT_FALSE(fs::exists(dir_ / "stages"));
}

}  // namespace
}  // namespace wz
