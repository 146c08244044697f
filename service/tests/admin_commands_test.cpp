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
    const auto parsed = ParseAdminCommand(c.line);
    ASSERT_TRUE(std::holds_alternative<AdminCommand>(parsed)) << c.line;
    const AdminCommand& command = std::get<AdminCommand>(parsed);
    EXPECT_EQ(command.action, c.action) << c.line;
    EXPECT_EQ(command.notice_kind, c.kind) << c.line;
    EXPECT_EQ(command.user_id, c.user) << c.line;
  }
}

TEST(AdminCommands, RefusesMalformedLines) {
  for (const char* line : {"", "notice", "notice x", "notice 70000", "disconnect", "reboot",
                           "shutdown A B"}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseAdminCommand(line))) << line;
  }
}

TEST(ServiceOptions, DefaultsAndOverrides) {
  const auto defaults = ParseServiceOptions({});
  ASSERT_TRUE(std::holds_alternative<ServiceOptions>(defaults));
  EXPECT_EQ(std::get<ServiceOptions>(defaults).host, "127.0.0.1");
  EXPECT_EQ(std::get<ServiceOptions>(defaults).game_port, 27101);

  const auto given = ParseServiceOptions({"--game-port", "0", "--db", ":memory:", "--admin", "/x",
                                          "--game-info", "/kit/GameInfo.ini"});
  ASSERT_TRUE(std::holds_alternative<ServiceOptions>(given));
  EXPECT_EQ(std::get<ServiceOptions>(given).game_port, 0);
  EXPECT_EQ(std::get<ServiceOptions>(given).db_path, ":memory:");
  EXPECT_EQ(std::get<ServiceOptions>(defaults).game_info_path, "");
  EXPECT_EQ(std::get<ServiceOptions>(given).game_info_path, "/kit/GameInfo.ini");

  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--game-port", "65536"}, {"--game-port", "-1"}, {"--db"},
        {"--colour", "blue"}, {"--report-log-max", "100"}, {"--report-rate", "0"}}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseServiceOptions(bad))) << bad[0];
  }
}

TEST(ServiceOptions, AnUnknownOptionIsNamedAsUnknownEvenAtTheEnd) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--colour"}, {"--colour", "blue"}, {"--db", "x", "--verbose"}}) {
    const auto parsed = ParseServiceOptions(args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
    EXPECT_EQ(std::get<std::string>(parsed).rfind("unknown option --", 0), 0u)
        << std::get<std::string>(parsed);
  }
  const auto missing = ParseServiceOptions({"--db"});
  EXPECT_EQ(std::get<std::string>(missing), "missing value after --db");
}

TEST(AdminCommands, AnUnknownCommandIsNamedWithoutItsRawBytes) {
  const auto parsed = ParseAdminCommand(std::string_view("\x1B]0;x\x07\xFF\n", 8));
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  for (const char c : std::get<std::string>(parsed)) {
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << int(static_cast<unsigned char>(c));
  }
}

TEST(ReportLog, ControlBytesAreEscapedAndTheLineEndsAtItsNul) {
  EXPECT_EQ(ReportLogText(std::string_view("CT A\nB\\C\0tail", 13)), "CT A\\x0AB\\x5CC");
  EXPECT_EQ(ReportLogText("\xB0\xA1 ok"), "\xB0\xA1 ok");
}

}  // namespace
}  // namespace wz::service
