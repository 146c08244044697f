#pragma once

#include <string>
#include <string_view>

#include "platform/text/code_page.h"

namespace wz::game::testing {

// A test's text, written in UTF-8, in the code page the game keeps it in.
inline std::string Cp949(std::string_view utf8) { return FromUtf8(CodePage::kCp949, utf8).value(); }
inline std::string Cp932(std::string_view utf8) { return FromUtf8(CodePage::kCp932, utf8).value(); }

}  // namespace wz::game::testing
