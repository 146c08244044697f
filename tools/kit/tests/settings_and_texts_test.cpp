#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <regex>
#include <set>

#include "game/config/abuse_list.h"
#include "game/config/game_info.h"
#include "game/config/game_strings.h"
#include "game/config/option_file.h"
#include "game/testing/temp_install.h"
#include "platform/base/files.h"
#include "platform/text/text_renderer.h"
#include "client/core/settings/client_settings.h"
#include "tools/kit/golfer_frames.h"
#include "tools/kit/notice_pages.h"
#include "tools/kit/service_ports.h"
#include "tools/kit/settings_and_texts.h"

namespace wz::tools {
namespace {

std::string ReadText(const std::filesystem::path& path) {
  const auto bytes = ReadFileBytes(path);
  EXPECT_TRUE(bytes.has_value()) << path;
  return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

std::multiset<std::string> Placeholders(const std::string& text) {
  static const std::regex kPlaceholder(R"(\{[A-Za-z]+\})");
  std::multiset<std::string> found;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kPlaceholder);
       it != std::sregex_iterator(); ++it) {
    found.insert(it->str());
  }
  return found;
}

TEST(KitTexts, EveryLanguageHasTheSameEntriesWithTheSamePlaceholders) {
  const auto languages = KitLanguages();
  ASSERT_EQ(languages.size(), 3u);
  const LanguageTexts& english = languages[0];
  for (const LanguageTexts& other : languages) {
    for (auto table : {&LanguageTexts::game, &LanguageTexts::client, &LanguageTexts::updater}) {
      const auto& reference = english.*table;
      const auto& entries = other.*table;
      ASSERT_EQ(entries.size(), reference.size()) << other.language;
      for (const auto& [number, text] : reference) {
        ASSERT_TRUE(entries.contains(number)) << other.language << " " << number;
        EXPECT_FALSE(entries.at(number).empty()) << other.language << " " << number;
        EXPECT_EQ(Placeholders(entries.at(number)), Placeholders(text))
            << other.language << " " << number;
      }
    }
  }
}

TEST(KitTexts, GameTextsCoverEveryEntryAndFitTheirFields) {
  for (const LanguageTexts& texts : KitLanguages()) {
    for (size_t n = 0; n < kGameStringCount; ++n) {
      ASSERT_TRUE(texts.game.contains(static_cast<int>(n))) << texts.language << " " << n;
      EXPECT_LE(ToLanguageCodePage(texts, texts.game.at(static_cast<int>(n))).size(),
                kGameStringBytes);
    }
    for (const std::string& macro : texts.chat_macros) {
      EXPECT_LE(ToLanguageCodePage(texts, macro).size(), kChatMacroBytes);
    }
  }
}

// The slope panel's labels stand in boxes 68 pixels wide, 7 pixels in.
TEST(KitTexts, SlopeLabelsFitTheirBoxes) {
  for (const LanguageTexts& texts : KitLanguages()) {
    TextRenderer renderer(texts.language);
    ASSERT_TRUE(renderer.IsReady());
    for (int number : {28, 29}) {
      const std::string text = ToLanguageCodePage(texts, texts.game.at(number));
      EXPECT_LE(renderer.Measure({"", 6, 12, false}, text), 61) << texts.language << number;
    }
  }
}

TEST(KitTexts, WrittenFilesReadBackThroughTheGameReaders) {
  testing::TempInstall install;
  KitOutput out(install.Root());
  WriteSettingsAndTexts(out);
  ASSERT_TRUE(out.ok()) << out.error();

  const GameOptions options = ParseOptionFile(ReadText(install.Root() / "Option.ini"));
  EXPECT_EQ(options.language, "ENG");
  EXPECT_TRUE(options.hardware_3d);

  for (const LanguageTexts& texts : KitLanguages()) {
    const std::string lang(texts.language);
    GameStrings strings;
    ParseGameStrings(ReadText(install.Root() / "Image" / lang / "GameString.ini"),
                     CodePageOfLanguage(lang), strings);
    for (size_t n = 0; n < kGameStringCount; ++n) {
      EXPECT_EQ(strings[n], ToLanguageCodePage(texts, texts.game.at(static_cast<int>(n))));
    }

    const ChatMacros macros = ReadChatMacros(
        ReadText(install.Root() / "Info" / lang / "ChatMessage.ini"), CodePageOfLanguage(lang));
    EXPECT_EQ(macros[7], ToLanguageCodePage(texts, texts.chat_macros[7]));

    const auto abuse = ReadFileBytes(install.Root() / "Info" / lang / "Abuse.qls");
    ASSERT_TRUE(abuse.has_value());
    const AbuseDecodeResult decoded = DecodeAbuseList(*abuse);
    EXPECT_EQ(decoded.status, AbuseFileStatus::kLoaded);
    ASSERT_EQ(decoded.list.words.size(), texts.forbidden_words.size());
    EXPECT_EQ(decoded.list.words[0], "IDIOT");

    const auto info = ReadFileBytes(install.Root() / "Info" / lang / "GameInfo.ini");
    ASSERT_TRUE(info.has_value());
    SwingImpactFrames frames = {};
    ParseGameInfo(*info, frames);
    for (int sex = 0; sex < kGolferSexes; ++sex) {
      for (int type = 0; type < kKitGolferTypes; ++type) {
        for (int kind = 0; kind < kKitSwingKinds; ++kind) {
          EXPECT_EQ(frames[sex][type][kind], kSwingTimings[kind].impact);
        }
      }
    }
  }
}

TEST(KitTexts, OptionFileNamesTheLanguageAskedFor) {
  testing::TempInstall install;
  KitOutput out(install.Root());
  WriteSettingsAndTexts(out, "JPN");
  ASSERT_TRUE(out.ok()) << out.error();
  EXPECT_EQ(ParseOptionFile(ReadText(install.Root() / "Option.ini")).language, "JPN");
  // The Japanese files are CP932: a kana text reads back as the same characters.
  GameStrings strings;
  ParseGameStrings(ReadText(install.Root() / "Image/JPN/GameString.ini"), CodePage::kCp932,
                   strings);
  EXPECT_EQ(ToUtf8(CodePage::kCp932, strings[39]), "言葉づかいに気をつけてください。");
  const ChatMacros macros =
      ReadChatMacros(ReadText(install.Root() / "Info/JPN/ChatMessage.ini"), CodePage::kCp932);
  EXPECT_EQ(ToUtf8(CodePage::kCp932, macros[1]), "ナイスショット！");
  EXPECT_THROW(WriteSettingsAndTexts(out, "FRA"), std::invalid_argument);
}

// String.ini and ATString.ini as the client and the updater read them: a number, a blank, the
// text from column 6 (client) or column 4 (updater).
TEST(KitTexts, ClientAndUpdaterLinesKeepTheirColumns) {
  testing::TempInstall install;
  KitOutput out(install.Root());
  WriteSettingsAndTexts(out);
  ASSERT_TRUE(out.ok()) << out.error();
  const std::string strings = ReadText(install.Root() / "ChatImg/ENG/String.ini");
  EXPECT_NE(strings.find("0064 Stroke Play\r\n"), std::string::npos);
  const std::string updater = ReadText(install.Root() / "Info/ENG/ATString.ini");
  EXPECT_EQ(updater.substr(0, 13), "00 127.0.0.1\r");
  EXPECT_NE(updater.find("\r\n01 http://127.0.0.1:27103/update/\r\n"), std::string::npos);
  EXPECT_NE(updater.find("\r\n07 Tarvel Update\r\n"), std::string::npos);
  EXPECT_NE(updater.find("\r\n08 The update failed.\r\n"), std::string::npos);
  EXPECT_EQ(ReadText(install.Root() / "Url.ini").substr(0, 9), "NOTICURL ");
}

// Every page Url.ini names is a page of the kit's web folder, served on the kit's web port, in the
// language the kit's Option.ini names.
TEST(KitTexts, UrlIniNamesTheKitsOwnPagesInItsLanguage) {
  for (const std::string_view language : {"ENG", "JPN"}) {
    testing::TempInstall install;
    KitOutput out(install.Root());
    WriteSettingsAndTexts(out, language);
    ASSERT_TRUE(out.ok()) << out.error();
    const ClientUrls urls = ReadUrlFile(ReadText(install.Root() / "Url.ini"));
    const std::string base = "http://127.0.0.1:" + std::to_string(kWebPort) + "/";
    for (const std::string& url : {urls.notice, urls.lobby_notice, urls.payment}) {
      ASSERT_TRUE(url.starts_with(base)) << url;
      const std::string page = ReadText(install.Root() / kWebPagesFolder / url.substr(base.size()));
      EXPECT_NE(page.find("<meta charset=\"utf-8\">"), std::string::npos) << url;
      EXPECT_NE(page.find("</body></html>"), std::string::npos) << url;
    }
    const std::string notice = ReadText(install.Root() / kWebPagesFolder / "notice.html");
    EXPECT_NE(notice.find(language == "JPN" ? "タベルゴルフへようこそ" : "Welcome to Tarvel Golf"),
              std::string::npos)
        << language;
    // Every language's readers find the pages in their own language, whatever the kit's.
    for (const auto& [tag, welcome] : {std::pair{"ko", "타벨 골프에 오신 것을 환영합니다"},
                                       std::pair{"ja", "タベルゴルフへようこそ"},
                                       std::pair{"en", "Welcome to Tarvel Golf"}}) {
      EXPECT_NE(ReadText(install.Root() / kWebPagesFolder / tag / "notice.html").find(welcome), std::string::npos)
          << language << " " << tag;
    }
  }
}

// Text crosses the wire in the writer's code page: players meet on the same servers exactly when
// their languages share a code page.
TEST(KitServers, LanguagesShareServersExactlyWhenTheyShareACodePage) {
  const auto endpoints = [](const LanguageTexts& texts) {
    std::set<std::pair<std::string, int32_t>> found;
    for (const GameInfoRecord& record : KitGameInfoRecords(texts)) {
      if (record.key == "SVRIP" || record.key == "HACKIP") found.insert({record.text, record.d});
    }
    return found;
  };
  const std::vector<LanguageTexts> languages = KitLanguages();
  for (const LanguageTexts& a : languages) {
    for (const LanguageTexts& b : languages) {
      const bool same_code_page = CodePageOfLanguage(a.language) == CodePageOfLanguage(b.language);
      const auto a_ends = endpoints(a);
      const auto b_ends = endpoints(b);
      std::vector<std::pair<std::string, int32_t>> shared;
      std::set_intersection(a_ends.begin(), a_ends.end(), b_ends.begin(), b_ends.end(),
                            std::back_inserter(shared));
      if (same_code_page) {
        EXPECT_EQ(a_ends, b_ends) << a.language << " and " << b.language;
      } else {
        EXPECT_TRUE(shared.empty()) << a.language << " and " << b.language;
      }
    }
  }
}

}  // namespace
}  // namespace wz::tools
