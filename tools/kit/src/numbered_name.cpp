#include "tools/kit/numbered_name.h"

#include <cstdio>

namespace wz::tools {

std::string NumberedName(std::string_view stem, int number, std::string_view tail) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%02d", number);
  return std::string(stem) + digits + std::string(tail);
}

}  // namespace wz::tools
