#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "protocol/game_info/game_info_file.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/language_texts.h"

namespace wz::tools {

// The languages of the kit; Option.ini names the first.
std::vector<LanguageTexts> KitLanguages();

// GameInfo.ini's records for one language: servers (those of the language's code page,
// ServicePortsOfLanguage), clubs and courses, golfer counts, swing frames and the report host.
// Names are converted to the language's code page.
std::vector<GameInfoRecord> KitGameInfoRecords(const LanguageTexts& texts);

// Option.ini (naming `option_language`, the first language when empty), Version.ini, Url.ini and
// the web pages it names, in that language; for every language, GameString.ini, String.ini,
// ATString.ini, ChatMessage.ini, Abuse.qls and GameInfo.ini. A language that is not the kit's
// stops the kit.
void WriteSettingsAndTexts(KitOutput& out, std::string_view option_language = {});

// A UTF-8 text of the kit in the language's code page; a text the code page cannot hold is a fault
// of the kit's sources and stops the kit.
std::string ToLanguageCodePage(const LanguageTexts& texts, const std::string& utf8);

}  // namespace wz::tools
