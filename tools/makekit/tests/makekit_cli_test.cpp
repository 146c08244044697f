#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "test_support/child_process.h"
#include "test_support/temp_folder.h"

namespace wz::tools {
namespace {

namespace fs = std::filesystem;

// Runs makekit in `dir` with the arguments, its output going to `log`.
wz::test::ChildRun RunMakekit(const fs::path& dir, const fs::path& log, std::vector<std::string> args) {
  args.insert(args.begin(), MAKEKIT_PATH);
  return wz::test::RunChild(wz::test::ChildLaunch(std::move(args), dir).OutputTo(log));
}

TEST(MakekitCliTest, RefusalsSayWhyAndWriteNothing) {
  const wz::test::TempFolder folder("wz-makekit-cli");
  const fs::path& base = folder.Path();
  const fs::path log = base / "log.txt";
  const fs::path dir = base / "work";
  struct Case {
    std::vector<std::string> args;
    int exit_code;
    std::string says;
  };
  const std::vector<Case> cases = {
      {{"--help"}, 0, "usage: makekit"},
      {{}, 2, "no output folder given"},
      {{"--seeed"}, 2, "unknown option --seeed (the output folder comes first)"},
      {{"-x", "--seed", "1"}, 2, "unknown option -x"},
      {{"out", "--seed", "abc"}, 2, "--seed needs a whole number from 0 to 18446744073709551615, not \"abc\""},
      {{"out", "--seed", "-1"}, 2, "not \"-1\""},
      {{"out", "--seed"}, 2, "--seed needs a number"},
      {{"out", "--colour", "1"}, 2, "unknown option --colour"},
      {{"out", "--language", "FRA"}, 2, "--language needs ENG, KOR or JPN, not \"FRA\""},
      {{"out", "--seed", "1", "--language"}, 2, "--language needs ENG, KOR or JPN"},
      {{"--contact-sheets", "kit"}, 2, "--contact-sheets needs a kit folder and a folder for the sheets"},
      {{"--contact-sheets", "nokit", "sheets"}, 1, "the kit folder nokit does not exist"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args.empty() ? "(none)" : c.args.front() + " ...");
    fs::remove_all(base);
    fs::create_directories(dir);
    const wz::test::ChildRun outcome = RunMakekit(dir, log, c.args);
    EXPECT_EQ(outcome.exit_code, c.exit_code) << outcome.output;
    EXPECT_NE(outcome.output.find(c.says), std::string::npos) << outcome.output;
    EXPECT_TRUE(fs::is_empty(dir));  // nothing was written
  }
}

TEST(MakekitCliTest, AnOutputFolderThatCannotBeMadeIsNamed) {
  const wz::test::TempFolder folder("wz-makekit-out");
  const fs::path& base = folder.Path();
  std::ofstream(base / "file") << "in the way";
  const wz::test::ChildRun outcome = RunMakekit(base, base / "log.txt", {"file/kit"});
  EXPECT_EQ(outcome.exit_code, 1);
  EXPECT_NE(outcome.output.find("cannot make the output folder file/kit"), std::string::npos) << outcome.output;
}

}  // namespace
}  // namespace wz::tools
