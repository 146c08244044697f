#include "client/core/settings/client_config.h"

#include "platform/base/files.h"
#include "platform/text/abuse_words.h"
#include "platform/text/word_filter.h"

namespace wz::client {
namespace {

constexpr size_t kMaxSettingsFileBytes = size_t{1} << 20;

std::optional<std::string> ReadText(const InstallPaths& install, std::string_view name) {
  const std::optional<std::filesystem::path> path = install.Resolve(name);
  if (!path) return std::nullopt;
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(*path, kMaxSettingsFileBytes);
  if (!bytes) return std::nullopt;
  return std::string(bytes->begin(), bytes->end());
}

std::string CannotRead(std::string_view name) {
  return std::string(name) + " cannot be read.";
}

bool WriteText(const InstallPaths& install, std::string_view name, const std::string& text) {
  const std::optional<std::filesystem::path> path = install.ResolveForWrite(name);
  return path && WriteFileAtomic(*path, text);
}

std::string LanguageFile(std::string_view folder, std::string_view language,
                         std::string_view name) {
  return std::string(folder) + "\\" + std::string(language) + "\\" + std::string(name);
}

}  // namespace

const std::string& ClientConfig::String(size_t n) const {
  static const std::string kNone;
  return n < strings.size() ? strings[n] : kNone;
}

bool HasForbiddenWord(const ClientConfig& config, std::string_view text) {
  // A chat line or a room name is tested on its first 127 bytes.
  constexpr size_t kTestedBytes = 127;
  return HoldsForbiddenWord(config.abuse_words, config.Cp(),
                            CutToBytes(config.Cp(), text, kTestedBytes), LetterCase::kIgnored);
}

Result<ClientConfig> LoadClientConfig(const InstallPaths& install) {
  using Failed = Result<ClientConfig>;
  ClientConfig config;

  const std::optional<std::string> version = ReadText(install, "Version.ini");
  if (!version) return Failed::Failure(CannotRead("Version.ini"));
  config.version = ParseClientVersion(*version);

  const std::optional<std::string> options = ReadText(install, "Option.ini");
  if (!options) return Failed::Failure(CannotRead("Option.ini"));
  Result<ClientOptions> parsed_options = ParseClientOptions(*options);
  if (!parsed_options) return Failed::Failure(parsed_options.Error());
  config.options = std::move(parsed_options.Value());

  const std::optional<std::string> urls = ReadText(install, "Url.ini");
  if (!urls) return Failed::Failure(CannotRead("Url.ini"));
  config.urls = ReadUrlFile(*urls);

  if (config.options.language.empty()) config.options.language = "KOR";
  config.fonts = FontsOfLanguage(config.options.language);

  const std::string game_info_name = LanguageFile("Info", config.Language(), "GameInfo.ini");
  const std::optional<std::string> game_info = ReadText(install, game_info_name);
  if (!game_info) return Failed::Failure(CannotRead(game_info_name));
  ClientGameInfoResult info = ParseClientGameInfo(
      std::span(reinterpret_cast<const uint8_t*>(game_info->data()), game_info->size()));
  if (!info.error.empty()) return Failed::Failure(info.error);
  if (info.foreign) return config;
  config.game_info = std::move(info.info);

  const std::string strings_name = LanguageFile("ChatImg", config.Language(), "String.ini");
  const std::optional<std::string> strings = ReadText(install, strings_name);
  if (!strings) return Failed::Failure(CannotRead(strings_name));
  Result<std::vector<std::string>> parsed_strings = ParseClientStrings(*strings);
  if (!parsed_strings) return Failed::Failure(parsed_strings.Error());
  config.strings = std::move(parsed_strings.Value());

  const std::string macros_name = LanguageFile("Info", config.Language(), "ChatMessage.ini");
  const std::optional<std::string> macros = ReadText(install, macros_name);
  if (!macros) return Failed::Failure(CannotRead(macros_name));
  config.chat_macros = ReadChatMacros(*macros);

  config.abuse_words = LoadAbuseWords(install, config.Language());
  return config;
}

bool SaveOptions(const InstallPaths& install, const ClientOptions& options) {
  return WriteText(install, "Option.ini", WriteOptionFile(options));
}

bool SaveChatMessages(const InstallPaths& install, const ClientConfig& config) {
  return WriteText(install, LanguageFile("Info", config.Language(), "ChatMessage.ini"),
                   WriteChatMacros(config.chat_macros));
}

std::optional<std::string> PublicImagePath(const InstallPaths& install, std::string_view name) {
  const std::optional<std::filesystem::path> path =
      install.Resolve("ChatImg\\Public\\" + std::string(name));
  if (!path) return std::nullopt;
  return path->string();
}

std::optional<std::string> LangImagePath(const InstallPaths& install, std::string_view language,
                                         std::string_view name) {
  const std::optional<std::filesystem::path> path =
      install.Resolve(LanguageFile("ChatImg", language, name));
  if (!path) return std::nullopt;
  return path->string();
}

std::vector<std::string> LoadAbuseWords(const InstallPaths& install, std::string_view language) {
  const std::optional<std::filesystem::path> path =
      install.Resolve(LanguageFile("Info", language, "Abuse.Qls"));
  if (!path) return {};
  const std::optional<std::vector<uint8_t>> bytes = ReadFileBytes(*path, kMaxSettingsFileBytes);
  if (!bytes) return {};
  AbuseWords decoded = DecodeAbuseWords(*bytes);
  if (decoded.status == AbuseFileStatus::kForeign) return {};
  return std::move(decoded.words);
}

}  // namespace wz::client
