#include "protocol/settings_files/url_file.h"

#include "platform/text/text_lines.h"
#include "protocol/settings_files/setting_line.h"

namespace wz {

ClientUrls ReadUrlFile(std::string_view text) {
  ClientUrls urls;
  for (std::string_view line : SplitTextLines(text)) {
    const SettingLine setting = CutSettingLine(line);
    const std::string value(TrimBlanks(setting.value.substr(0, kMaxUrlLength)));
    if (setting.key == "NOTICURL") urls.notice = value;
    if (setting.key == "PAYMTURL") urls.payment = value;
    if (setting.key == "LOBNOTIC") urls.lobby_notice = value;
  }
  return urls;
}

std::string WriteUrlFile(const ClientUrls& urls) {
  return WriteSettingLine("NOTICURL", urls.notice) + WriteSettingLine("PAYMTURL", urls.payment) +
         WriteSettingLine("LOBNOTIC", urls.lobby_notice);
}

}  // namespace wz
