#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace wz::service {

// The web pages the clients' Url.ini names (the login's and the lobby's notices, the payment
// page), served from one folder: GET and HEAD of a file in it, nothing else.
inline constexpr size_t kMaxWebRequestHeadBytes = 8192;
inline constexpr uintmax_t kMaxWebPageBytes = 1 << 20;

// The answer to one request head (the bytes up to and with its blank line): a whole HTTP/1.1
// response that closes the connection. A request for anything but a plain file name path inside
// `root` (letters, digits, '.', '-', '_' and '/' between names that do not begin with a dot) is
// refused, so nothing outside the folder, no hidden file and no folder listing is ever sent. A
// request whose Accept-Language names a language gets that language's page, "<tag>/<path>" in the
// folder ("ko/notice.html" for "ko-KR"), where there is one.
std::string AnswerWebRequest(std::string_view head, const std::filesystem::path& root);

}  // namespace wz::service
