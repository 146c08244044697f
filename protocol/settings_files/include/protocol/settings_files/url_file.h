#pragma once

#include <string>
#include <string_view>

namespace wz {

// Url.ini in the install folder, in Option.ini's line form: the notice page of the login screen,
// the payment page and the lobby's notice page. The kit writes it; the lobby client reads it.
struct ClientUrls {
  std::string notice;        // NOTICURL
  std::string payment;       // PAYMTURL
  std::string lobby_notice;  // LOBNOTIC
};
inline constexpr size_t kMaxUrlLength = 80;

// Each value is at most 80 characters from column 10, trimmed; the last line of a key wins.
ClientUrls ReadUrlFile(std::string_view text);
std::string WriteUrlFile(const ClientUrls& urls);

}  // namespace wz
