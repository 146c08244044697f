#include "admin_commands.h"

#include <gtest/gtest.h>

#include "net/report_sink.h"
#include "options.h"

namespace wz::service {
namespace {

TEST(AdminCommands, ParsesEachCommandWithAnOptionalUser) {
  struct Case {
    std::string line;
    AdminCommand::Action action;
    uint16_t kind;
    std::optional<std::string> user;
  };
  for (const Case& c : {Case{"notice 17\n", AdminCommand::Action::kNotice, 17, std::nullopt},
                        Case{"notice 24 KIM", AdminCommand::Action::kNotice, 24, "KIM"},
                        Case{"shutdown", AdminCommand::Action::kShutdown, 0, std::nullopt},
                        Case{"forced-end LEE\r\n", AdminCommand::Action::kForcedEnd, 0, "LEE"},
                        Case{"disconnect PARK", AdminCommand::Action::kDisconnect, 0, "PARK"}}) {
    const Result<AdminCommand> parsed = ParseAdminCommand(c.line);
    ASSERT_TRUE(parsed) << c.line << ": " << parsed.Error();
    const AdminCommand& command = *parsed;
    EXPECT_EQ(command.action, c.action) << c.line;
    EXPECT_EQ(command.notice_kind, c.kind) << c.line;
    EXPECT_EQ(command.user_id, c.user) << c.line;
  }
}

TEST(AdminCommands, RefusesMalformedLines) {
  for (const char* line : {"", "notice", "notice x", "notice 70000", "disconnect", "reboot",
                           "shutdown A B"}) {
    EXPECT_FALSE(ParseAdminCommand(line)) << line;
  }
}

TEST(ServiceOptions, DefaultsAndOverrides) {
  const Result<ServiceOptions> defaults = ParseServiceOptions({});
  ASSERT_TRUE(defaults) << defaults.Error();
  EXPECT_EQ(defaults->host, "127.0.0.1");
  EXPECT_EQ(defaults->game_port, 27101);

  const Result<ServiceOptions> given = ParseServiceOptions({"--game-port", "0", "--db", ":memory:",
                                                            "--admin", "/x", "--game-info",
                                                            "/kit/GameInfo.ini"});
  ASSERT_TRUE(given) << given.Error();
  EXPECT_EQ(given->game_port, 0);
  EXPECT_EQ(given->db_path, ":memory:");
  EXPECT_EQ(defaults->game_info_path, "");
  EXPECT_EQ(given->game_info_path, "/kit/GameInfo.ini");

  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--game-port", "65536"}, {"--game-port", "-1"}, {"--db"},
        {"--colour", "blue"}, {"--report-log-max", "100"}, {"--report-rate", "0"}}) {
    EXPECT_FALSE(ParseServiceOptions(bad)) << bad[0];
  }
}

TEST(ServiceOptions, AnUnknownOptionIsNamedAsUnknownEvenAtTheEnd) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--colour"}, {"--colour", "blue"}, {"--db", "x", "--verbose"}}) {
    const Result<ServiceOptions> parsed = ParseServiceOptions(args);
    ASSERT_FALSE(parsed);
    EXPECT_EQ(parsed.Error().rfind("unknown option --", 0), 0u) << parsed.Error();
  }
  const Result<ServiceOptions> missing = ParseServiceOptions({"--db"});
  EXPECT_EQ(missing.Error(), "missing value after --db");
}

TEST(AdminCommands, AnUnknownCommandIsNamedWithoutItsRawBytes) {
  const Result<AdminCommand> parsed =
      ParseAdminCommand(std::string_view("\x1B]0;x\x07\xFF\n", 8));
  ASSERT_FALSE(parsed);
  for (const char c : parsed.Error()) {
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(static_cast<unsigned char>(c));
  }
}

TEST(ReportLog, ControlBytesAreEscapedAndTheLineEndsAtItsNul) {
  EXPECT_EQ(ReportLogText(std::string_view("CT A\nB\\C\0tail", 13)), "CT A\\x0AB\\x5CC");
  EXPECT_EQ(ReportLogText("\xB0\xA1 ok"), "\xB0\xA1 ok");
}

}  // namespace
}  // namespace wz::service
