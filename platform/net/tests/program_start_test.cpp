#include "platform/net/program_start.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "test_support/wait_until.h"
#include "test_support/zip_maker.h"

namespace wz {
namespace {

TEST(ProgramStart, ArgumentsReachTheProgramUnchangedInItsWorkingFolder) {
  test::TempFolder temp;
  const auto program = temp.Path() / "show-args";
  std::ofstream(program)
      << "#!/bin/sh\n{ pwd; for a in \"$@\"; do echo \"[$a]\"; done; } > out.tmp\n"
         "mv out.tmp out.txt\n";
  ASSERT_TRUE(MakeRunnable(program));
  std::filesystem::create_directory(temp.Path() / "work");
  const Status started = StartDetachedProgram(program, {"MULTI", "a b", "$(touch pwned); x", ""},
                                              temp.Path() / "work");
  ASSERT_TRUE(started) << started.Error();
  const auto out = temp.Path() / "work" / "out.txt";
  test::WaitUntil([&] { return std::filesystem::exists(out); });
  EXPECT_EQ(test::ReadText(out),
            (temp.Path() / "work").string() + "\n[MULTI]\n[a b]\n[$(touch pwned); x]\n[]\n");
  EXPECT_FALSE(std::filesystem::exists(temp.Path() / "work" / "pwned"));
}

TEST(ProgramStart, NamedVariablesAreSetForTheChildAndTheRestOfTheEnvironmentKept) {
  test::TempFolder temp;
  const auto program = temp.Path() / "show-env";
  std::ofstream(program) << "#!/bin/sh\necho \"$WZ_START_KEPT $WZ_START_SET\" > out.tmp\n"
                            "mv out.tmp out.txt\n";
  ASSERT_TRUE(MakeRunnable(program));
  ::setenv("WZ_START_KEPT", "kept", 1);
  ::setenv("WZ_START_SET", "old", 1);
  const Status started = StartDetachedProgram(program, {}, temp.Path(), {"WZ_START_SET=new"});
  ASSERT_TRUE(started) << started.Error();
  const auto out = temp.Path() / "out.txt";
  test::WaitUntil([&] { return std::filesystem::exists(out); });
  EXPECT_EQ(test::ReadText(out), "kept new\n");
  ::unsetenv("WZ_START_KEPT");
  ::unsetenv("WZ_START_SET");
}

// The state letter of a process of this machine, or nothing once it is gone.
std::optional<char> ProcessState(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return std::nullopt;
  const size_t name_end = line.rfind(')');
  if (name_end == std::string::npos || name_end + 2 >= line.size()) return std::nullopt;
  return line[name_end + 2];
}

TEST(ProgramStart, AProgramThatEndsIsNotLeftBehindAsAZombie) {
  test::TempFolder temp;
  const auto program = temp.Path() / "ends";
  std::ofstream(program) << "#!/bin/sh\nexit 3\n";
  ASSERT_TRUE(MakeRunnable(program));
  const Result<pid_t> pid = StartProgram(program, {}, temp.Path());
  ASSERT_TRUE(pid) << pid.Error();
  EXPECT_GT(*pid, 0);
  ReapWhenEnded(*pid);
  std::optional<char> state;
  test::WaitUntil([&] {
    state = ProcessState(*pid);
    return !state;
  });
  EXPECT_FALSE(state) << "still there in state " << *state;
}

TEST(ProgramStart, AMissingOrNotRunnableProgramIsAnError) {
  test::TempFolder temp;
  const Result<pid_t> missing = StartProgram(temp.Path() / "missing", {}, temp.Path());
  EXPECT_FALSE(missing);
  EXPECT_NE(missing.Error().find("missing"), std::string::npos);
  std::ofstream(temp.Path() / "plain") << "#!/bin/sh\n";
  EXPECT_FALSE(StartProgram(temp.Path() / "plain", {}, temp.Path()));
  EXPECT_FALSE(MakeRunnable(temp.Path() / "missing"));
  EXPECT_FALSE(StartDetachedProgram(temp.Path() / "missing", {}, temp.Path()));
}

}  // namespace
}  // namespace wz
