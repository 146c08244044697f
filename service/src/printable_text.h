#pragma once

#include <string>
#include <string_view>

namespace wz::service {

// Text from outside made safe to echo in an answer or a message: printable ASCII stays, every
// other byte is written as \xNN, and the result is cut to `max_bytes` of input with "..." after.
std::string PrintableText(std::string_view text, size_t max_bytes = 64);

}  // namespace wz::service
