#pragma once

#include <string>
#include <string_view>

namespace wz::service {

// A user ID as the service keys it: ASCII letters upper-cased; empty when it is empty, longer
// than 12 bytes or holds control characters or blanks.
std::string NormalizeUserId(std::string_view user_id);

// True for an ID the lobby client takes for the service's own staff (it shows their memos even to
// a user who refuses memos): ADMIN and the names its text tables give them. No account may carry
// one. The ID is compared as the service keys it.
bool IsReservedUserId(std::string_view normalized_id);

}  // namespace wz::service
