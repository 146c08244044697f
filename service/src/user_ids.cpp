#include "user_ids.h"

#include <array>

#include "platform/text/text_lines.h"
#include "protocol/lobby/user_records.h"

namespace wz::service {
namespace {

// ADMIN, and the staff names of the clients' text tables: GM and OPERATOR, the Korean table's
// operator in code page 949 and the Japanese table's in code page 932.
constexpr std::array<std::string_view, 5> kStaffNames = {
    "ADMIN", "GM", "OPERATOR", "\xBF\xEE\xBF\xB5\xC0\xDA", "\x89\x5E\x89\x63\x8E\xD2"};

}  // namespace

std::string NormalizeUserId(std::string_view user_id) {
  if (user_id.empty() || user_id.size() > TUserKey::kUserIdWidth - 1) return {};
  std::string id;
  for (const char c : user_id) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte <= 0x20 || byte == 0x7F) return {};
    id.push_back(UpperAscii(c));
  }
  return id;
}

bool IsReservedUserId(std::string_view normalized_id) {
  for (const std::string_view name : kStaffNames) {
    // A trail byte of a double-byte name may be a lower-case letter, which the service's keying
    // turns upper-case: either spelling is the name.
    if (normalized_id == name || normalized_id == NormalizeUserId(name)) return true;
  }
  return false;
}

}  // namespace wz::service
