#include "admin_commands.h"

#include <charconv>
#include <vector>

#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"
#include "printable_text.h"
#include "service_core.h"

namespace wz::service {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t pos = 0;
  while (pos < line.size()) {
    const size_t start = line.find_first_not_of(" \t\r\n", pos);
    if (start == std::string_view::npos) break;
    const size_t end = line.find_first_of(" \t\r\n", start);
    words.push_back(line.substr(start, end - start));
    pos = end == std::string_view::npos ? line.size() : end;
  }
  return words;
}

}  // namespace

Result<AdminCommand> ParseAdminCommand(std::string_view line) {
  using Parsed = Result<AdminCommand>;
  const std::vector<std::string_view> words = Words(line);
  if (words.empty()) return Parsed::Failure("empty command");
  AdminCommand command;
  size_t user_at = 1;
  if (words[0] == "notice") {
    command.action = AdminCommand::Action::kNotice;
    if (words.size() < 2) return Parsed::Failure("notice needs a kind");
    const auto [end, error] =
        std::from_chars(words[1].data(), words[1].data() + words[1].size(), command.notice_kind);
    if (error != std::errc() || end != words[1].data() + words[1].size()) {
      return Parsed::Failure("notice kind must be a number 0..65535");
    }
    user_at = 2;
  } else if (words[0] == "shutdown") {
    command.action = AdminCommand::Action::kShutdown;
  } else if (words[0] == "forced-end") {
    command.action = AdminCommand::Action::kForcedEnd;
  } else if (words[0] == "disconnect") {
    command.action = AdminCommand::Action::kDisconnect;
    if (words.size() < 2) return Parsed::Failure("disconnect needs a user ID");
  } else {
    return Parsed::Failure("unknown command " + PrintableText(words[0]));
  }
  if (words.size() > user_at + 1) return Parsed::Failure("too many words");
  if (words.size() == user_at + 1) command.user_id = std::string(words[user_at]);
  return command;
}

std::string RunAdminCommand(ServiceCore& core, const AdminCommand& command) {
  std::optional<std::string_view> user;
  if (command.user_id) user = *command.user_id;
  size_t reached = 0;
  switch (command.action) {
    case AdminCommand::Action::kNotice:
      reached = core.SendToUsers(EncodeNotice(command.notice_kind), user);
      break;
    case AdminCommand::Action::kShutdown:
      reached = core.SendToUsers(EncodeCodeOnly(PKT_SHUTDOWN), user);
      break;
    case AdminCommand::Action::kForcedEnd:
      reached = core.SendToUsers(EncodeCodeOnly(PKT_FORCED_END), user);
      break;
    case AdminCommand::Action::kDisconnect:
      if (!core.DisconnectUser(*command.user_id)) return "error: user not online";
      reached = 1;
      break;
  }
  if (user && reached == 0) return "error: user not online";
  return "ok " + std::to_string(reached);
}

}  // namespace wz::service
