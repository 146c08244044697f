#include "installer/host_script.h"

#include <gtest/gtest.h>

namespace wz::installer {
namespace {

TEST(HostScript, LinesBecomeCommandsWithTheirWords) {
  const auto script = ParseHostScript(
      "# a page\r\nset Caption \"Tarvel install\"\n\ncall FreeInsExe WZChat \"MULTIWEB id\" "
      "T.zip http://h/T.zip Tarvel Tarvel \"\"\nwait-idle 30\nquit");
  ASSERT_TRUE(script) << script.Error();
  ASSERT_EQ(script->commands.size(), 4u);
  EXPECT_EQ(script->commands[0].args, (std::vector<std::string>{"Caption", "Tarvel install"}));
  EXPECT_EQ(script->commands[1].args.size(), 8u);
  EXPECT_EQ(script->commands[1].args[2], "MULTIWEB id");
  EXPECT_EQ(script->commands[1].line, 4);
  EXPECT_EQ(script->commands[3].verb, "quit");
}

TEST(HostScript, UnknownVerbsAndWrongCountsStopAtTheLine) {
  for (std::string_view text : {"launch x", "set Caption", "resize 1", "quit now"}) {
    const auto script = ParseHostScript(std::string("get Status\n") + std::string(text));
    ASSERT_FALSE(script) << text;
    EXPECT_NE(script.Error().find("line 2"), std::string::npos) << text;
  }
}

}  // namespace
}  // namespace wz::installer
