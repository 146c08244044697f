#pragma once

#include <string>
#include <string_view>

namespace wz::tools {

// `stem`, then `number` in at least two digits, then `tail`: "Le03.bmp", "RST07T".
std::string NumberedName(std::string_view stem, int number, std::string_view tail);

}  // namespace wz::tools
