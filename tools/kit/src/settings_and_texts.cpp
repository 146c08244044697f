#include "tools/kit/settings_and_texts.h"

#include <algorithm>
#include <stdexcept>

#include "game/config/abuse_list.h"
#include "game/config/game_strings.h"
#include "platform/text/code_page.h"
#include "protocol/settings_files/chat_macros_file.h"
#include "protocol/settings_files/option_file.h"
#include "protocol/settings_files/url_file.h"
#include "protocol/settings_files/version_file.h"
#include "tools/kit/client_settings_files.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/golfer_frames.h"
#include "tools/kit/notice_pages.h"
#include "tools/kit/service_ports.h"

namespace wz::tools {

namespace {

constexpr std::string_view kKitVersion = "1.0.0";

struct ServerPlan {
  std::string_view name_english;
  std::string_view name_korean;
  std::string_view name_japanese;
  std::string_view kind;  // "G": guests log in here
};

constexpr std::array<ServerPlan, 3> kServers = {{
    {"Fairway 1", "페어웨이 1", "フェアウェイ 1", ""},
    {"Fairway 2", "페어웨이 2", "フェアウェイ 2", ""},
    {"Guest", "게스트", "ゲスト", "G"},
}};

// A name of the kit's tables in the language's code page.
template <typename Plan>
std::string PlanNameOf(const LanguageTexts& texts, const Plan& plan) {
  return ToLanguageCodePage(
      texts, std::string(InLanguage(texts, plan.name_english, plan.name_korean, plan.name_japanese)));
}

GameInfoRecord Record(std::string key, int32_t a, int32_t b = 0, int32_t c = 0, int32_t d = 0,
                      std::string text = {}) {
  return GameInfoRecord{std::move(key), a, b, c, d, std::move(text)};
}

std::map<int, std::string> InCodePage(const LanguageTexts& texts,
                                      const std::map<int, std::string>& entries) {
  std::map<int, std::string> converted;
  for (const auto& [number, text] : entries) converted[number] = ToLanguageCodePage(texts, text);
  return converted;
}

std::vector<AbuseEntry> AbuseEntries(const LanguageTexts& texts) {
  std::vector<AbuseEntry> entries;
  for (size_t i = 0; i < texts.forbidden_words.size(); ++i) {
    // The readers drop each word's last character, which the file keeps as a line end.
    entries.push_back({ToLanguageCodePage(texts, texts.forbidden_words[i]) + "\r",
                       static_cast<uint8_t>((3 * i + 1) % 8)});
  }
  return entries;
}

void WriteLanguage(KitOutput& out, const LanguageTexts& texts) {
  const std::string lang(texts.language);
  out.WriteText("Image/" + lang + "/GameString.ini", WriteGameStrings(InCodePage(texts, texts.game)));
  out.WriteText("ChatImg/" + lang + "/String.ini",
                WriteClientStrings(InCodePage(texts, texts.client)));

  std::map<int, std::string> updater = InCodePage(texts, texts.updater);
  updater[0] = std::string(kLocalServiceHost);
  updater[1] = KitWebBase() + "update/";
  out.WriteText("Info/" + lang + "/ATString.ini", WriteUpdaterStrings(updater));

  ChatMacros macros;
  for (size_t i = 0; i < macros.size(); ++i) {
    macros[i] = ToLanguageCodePage(texts, texts.chat_macros[i]);
  }
  out.WriteText("Info/" + lang + "/ChatMessage.ini", WriteChatMacros(macros));
  out.WriteBytes("Info/" + lang + "/Abuse.qls", WriteAbuseList(AbuseEntries(texts)));
  out.WriteBytes("Info/" + lang + "/GameInfo.ini", WriteGameInfo(KitGameInfoRecords(texts)));
}

}  // namespace

std::string ToLanguageCodePage(const LanguageTexts& texts, const std::string& utf8) {
  auto converted = FromUtf8(CodePageOfLanguage(texts.language), utf8);
  if (!converted) throw std::invalid_argument("text not in the code page: " + utf8);
  return *converted;
}

std::vector<LanguageTexts> KitLanguages() {
  return {EnglishTexts(), KoreanTexts(), JapaneseTexts()};
}

std::vector<GameInfoRecord> KitGameInfoRecords(const LanguageTexts& texts) {
  std::vector<GameInfoRecord> records;
  const ServicePorts ports = ServicePortsOfLanguage(texts.language);
  records.push_back(Record("*SERVERS", 0));
  records.push_back(Record("SVRCOUNT", static_cast<int32_t>(kServers.size())));
  for (size_t i = 0; i < kServers.size(); ++i) {
    const int32_t n = static_cast<int32_t>(i);
    records.push_back(Record("SVRNAME", n, 0, 0, 0,
                             PlanNameOf(texts, kServers[i])));
    records.push_back(Record("SVRIP", n, 0, 0, ports.dispatch, std::string(kLocalServiceHost)));
    records.push_back(Record("SVRKIND", n, 0, 0, 0, std::string(kServers[i].kind)));
  }
  records.push_back(Record("HACKIP", 0, 0, 0, ports.report, std::string(kLocalServiceHost)));

  records.push_back(Record("*CLUBS", 0));
  const auto& clubs = KitClubs();
  records.push_back(Record("CCNT", static_cast<int32_t>(clubs.size())));
  for (size_t c = 0; c < clubs.size(); ++c) {
    const ClubPlan& club = clubs[c];
    const int32_t n = static_cast<int32_t>(c);
    records.push_back(Record("CLUB", n, n, 0, 0,
                             PlanNameOf(texts, club)));
    records.push_back(Record("COUNT", n, kCoursesPerClub));
    for (int32_t k = 0; k < kCoursesPerClub; ++k) {
      const CoursePlan& course = club.courses[static_cast<size_t>(k)];
      records.push_back(Record("COURSE", n, k, course.start_hole, course.end_hole,
                               PlanNameOf(texts, course)));
    }
    records.push_back(Record("VIEW", n, 1));
    records.push_back(Record("FREE", n, club.free ? 1 : 0));
    records.push_back(Record("PREMIUM", n, club.premium ? 1 : 0));
  }
  records.push_back(Record("GUESTCOURSE", 0, 0));

  records.push_back(Record("*GOLFERS", 0));
  records.push_back(Record("MAN", kKitGolferTypes));
  records.push_back(Record("WOMAN", kKitGolferTypes));
  for (int32_t sex = 0; sex < kGolferSexes; ++sex) {
    for (int32_t type = 0; type < kKitGolferTypes; ++type) {
      for (int32_t kind = 0; kind < kKitSwingKinds; ++kind) {
        records.push_back(Record("FRAMECNT", sex, type, kind,
                                 kSwingTimings[static_cast<size_t>(kind)].impact));
      }
    }
  }
  return records;
}

void WriteSettingsAndTexts(KitOutput& out, std::string_view option_language) {
  const std::vector<LanguageTexts> languages = KitLanguages();
  ClientOptions options;
  options.acc_3d = true;
  options.start_dialog = true;
  options.language = std::string(languages.front().language);
  if (!option_language.empty()) {
    const bool known = std::any_of(languages.begin(), languages.end(), [&](const LanguageTexts& t) {
      return t.language == option_language;
    });
    if (!known) throw std::invalid_argument("no such language: " + std::string(option_language));
    options.language = std::string(option_language);
  }
  out.WriteText("Option.ini", WriteOptionFile(options));
  out.WriteText("Version.ini", WriteVersionFile(kKitVersion));
  out.WriteText("Url.ini", WriteUrlFile({KitWebBase() + "notice.html", KitWebBase() + "payment.html",
                                         KitWebBase() + "lobby.html"}));
  for (const LanguageTexts& texts : languages) {
    WriteLanguage(out, texts);
    WriteNoticePages(out, texts, texts.language == options.language);
  }
}

}  // namespace wz::tools
