#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text/code_page.h"

namespace wz::client {

// How the client was started, from its command line: the mode, the site code sent with the login
// and, for the MULTI modes, the user ID and the password a web page or the lobby handed over.
struct LaunchSettings {
  std::string mode = "NORMAL";  // "NORMAL", "MULTI", "MULTIWEB", "GUEST" or "GUESTWEB"
  std::string site_code = "WZ";
  std::string user_id;   // upper case, at most 12 bytes, cut between characters
  std::string password;  // upper case
  bool guest = false;
};

// `args` are the arguments after the program's name. The mode is upper-cased; "MULTIWEBKD" and
// "MULTIWEBVN" become "MULTIWEB" with the site codes "KD" and "VN", "MULTIWEB" has no site code;
// any mode but the guest and MULTI ones becomes "NORMAL". Missing arguments are empty texts.
LaunchSettings ParseLaunchArgs(const std::vector<std::string>& args, CodePage cp);

// A or the user ID as the service knows it: a-z upper-cased (never a byte of a double-byte
// character) and cut to 12 bytes without splitting a character.
std::string NormalizeUserId(CodePage cp, std::string_view text);
// a-z upper-cased, double-byte characters left whole.
std::string UpperAsciiLetters(CodePage cp, std::string_view text);

bool IsWebStart(std::string_view mode);

}  // namespace wz::client
