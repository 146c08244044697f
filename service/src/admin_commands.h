#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace wz::service {

class ServiceCore;

// One line of the local admin socket:
//   notice KIND [USER]   a PKT_NOTICE of that kind to everybody or to one user
//   shutdown [USER]      PKT_SHUTDOWN
//   forced-end [USER]    PKT_FORCED_END
//   disconnect USER      closes the user's connection
struct AdminCommand {
  enum class Action { kNotice, kShutdown, kForcedEnd, kDisconnect };
  Action action = Action::kNotice;
  uint16_t notice_kind = 0;
  std::optional<std::string> user_id;
};

// The command, or the reason it was refused.
Result<AdminCommand> ParseAdminCommand(std::string_view line);

// Runs a command; the answer line ("ok N" with the connections reached, or "error: ...").
std::string RunAdminCommand(ServiceCore& core, const AdminCommand& command);

}  // namespace wz::service
