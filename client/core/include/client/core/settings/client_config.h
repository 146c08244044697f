#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/settings/client_settings.h"
#include "platform/base/install_paths.h"
#include "platform/base/result.h"
#include "platform/text/code_page.h"
#include "protocol/game_info/client_game_info.h"

namespace wz::client {

// Everything the client reads from its install folder at start, and writes back.
struct ClientConfig {
  std::string version;
  ClientOptions options;
  ClientUrls urls;
  std::optional<LanguageFonts> fonts;
  ClientGameInfo game_info;
  std::vector<std::string> strings;  // String.ini; String n is strings[n]
  ChatMacros chat_macros;
  std::vector<std::string> abuse_words;  // as decoded; users upper-case word and text

  const std::string& Language() const { return options.language; }
  CodePage Cp() const { return CodePageOfLanguage(options.language); }
  // String n; empty when the table has no such entry.
  const std::string& String(size_t n) const;
};

// True when a word of the forbidden-word list occurs in the letters of the text's first 127 bytes,
// upper-cased.
bool HasForbiddenWord(const ClientConfig& config, std::string_view text);

// Reads Version.ini, Option.ini, Url.ini, GameInfo.ini, String.ini, ChatMessage.ini and Abuse.qls
// in that order. A file that must be there and is not, or a value out of range, stops the reading
// with what stopped it, for the user. A GameInfo.ini with a foreign title leaves the tables and the
// texts unread.
Result<ClientConfig> LoadClientConfig(const InstallPaths& install);

// Rewrite Option.ini and Info\<LANGUAGE>\ChatMessage.ini whole and atomically; false when the file
// cannot be written (the old one then stays).
bool SaveOptions(const InstallPaths& install, const ClientOptions& options);
bool SaveChatMessages(const InstallPaths& install, const ClientConfig& config);

// Picture files: "ChatImg\Public\" + name and "ChatImg\<LANGUAGE>\" + name, when that file exists;
// empty otherwise.
std::optional<std::string> PublicImagePath(const InstallPaths& install, std::string_view name);
std::optional<std::string> LangImagePath(const InstallPaths& install, std::string_view language,
                                         std::string_view name);

// The words of Abuse.qls as the client keeps them: nothing for a missing or foreign file.
std::vector<std::string> LoadAbuseWords(const InstallPaths& install, std::string_view language);

}  // namespace wz::client
