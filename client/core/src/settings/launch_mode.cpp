#include "client/core/settings/launch_mode.h"

#include "protocol/lobby/user_records.h"

namespace wz::client {
namespace {

std::string Argument(const std::vector<std::string>& args, size_t index) {
  return index < args.size() ? args[index] : std::string();
}

}  // namespace

std::string UpperAsciiLetters(CodePage cp, std::string_view text) {
  std::string upper(text);
  for (size_t pos = 0; pos < upper.size();) {
    const size_t length = CharLengthAt(cp, upper, pos);
    if (length == 1 && upper[pos] >= 'a' && upper[pos] <= 'z') {
      upper[pos] = static_cast<char>(upper[pos] - 'a' + 'A');
    }
    pos += length;
  }
  return upper;
}

std::string NormalizeUserId(CodePage cp, std::string_view text) {
  const std::string upper = UpperAsciiLetters(cp, text);
  return std::string(CutToBytes(cp, upper, TUserKey::kUserIdWidth - 1));
}

bool IsWebStart(std::string_view mode) { return mode == "MULTIWEB" || mode == "GUESTWEB"; }

LaunchSettings ParseLaunchArgs(const std::vector<std::string>& args, CodePage cp) {
  LaunchSettings launch;
  std::string mode = UpperAsciiLetters(cp, Argument(args, 0));
  bool with_user = true;
  if (mode == "MULTIWEB") {
    launch.site_code.clear();
  } else if (mode == "MULTIWEBKD" || mode == "MULTIWEBVN") {
    launch.site_code = mode.substr(8);
    mode = "MULTIWEB";
  } else if (mode != "MULTI") {
    with_user = false;
  }
  if (with_user) {
    launch.user_id = NormalizeUserId(cp, Argument(args, 1));
    launch.password = UpperAsciiLetters(cp, Argument(args, 2));
  }
  if (mode == "GUEST" || mode == "GUESTWEB") {
    launch.guest = true;
  } else if (mode != "MULTI" && mode != "MULTIWEB") {
    mode = "NORMAL";
  }
  launch.mode = mode;
  return launch;
}

}  // namespace wz::client
