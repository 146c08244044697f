#include "game/config/game_config.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/assets/asset_paths.h"
#include "game/config/text_lines.h"
#include "platform/base/files.h"

namespace wz {

namespace {

// Configuration files are small; anything larger is not one of them.
constexpr size_t kMaxConfigFileBytes = size_t{4} << 20;

std::optional<std::vector<uint8_t>> ReadInstallFile(const InstallPaths& files,
                                                    std::string_view name) {
  const auto path = files.Resolve(name);
  if (!path) return std::nullopt;
  return ReadFileBytes(*path, kMaxConfigFileBytes);
}

std::string LanguageFile(const GameConfig& config, std::string_view folder,
                         std::string_view file) {
  return MakeLanguagePath(folder, file, config.options.language);
}

void ApplyStartSettings(const StartSettings& start, MatchState& match, PlayerSlots& players) {
  match.player_count = start.max_players;
  match.team_play = start.team_play ? 1 : 0;
  for (size_t i = 0; i < players.size(); ++i) {
    const StartPlayer& from = start.players[i];
    PlayerState& to = players[i];
    to.id = MakeField<kPlayerIdBytes>(from.id);
    to.level = from.level;
    to.colour = from.colour;
    to.golfer_type = from.golfer_type;
    to.sex = from.sex;
    to.balls = from.balls;
  }
}

}  // namespace

int LoadGameConfig(const InstallPaths& files, bool windowed_mode, ErrorBoxes& boxes,
                   GameConfig& config, MatchState& match, PlayerSlots& players) {
  const auto option_bytes = ReadInstallFile(files, "Option.ini");
  if (!option_bytes) return kConfigFailure;
  config.options = ParseOptionFile(AsText(*option_bytes));
  const CodePage code_page = CodePageOfLanguage(config.options.language);

  const std::string start_name = LanguageFile(config, "Info", "Start.ini");
  const auto start_bytes = ReadInstallFile(files, start_name);
  const StartParseResult start =
      start_bytes ? ParseStartFile(AsText(*start_bytes), code_page) : StartParseResult{};
  if (!start_bytes || start.error != StartFileError::kNone) {
    // The texts come from GameString.ini, which is read only later: the box shows entry 33 as it
    // stands now.
    boxes.ShowErrorBox(config.strings[kTextStartFileMissing]);
    return kConfigFailure;
  }
  config.start = start.settings;
  ApplyStartSettings(config.start, match, players);

  const auto string_bytes = ReadInstallFile(files, LanguageFile(config, "Image", "GameString.ini"));
  if (!string_bytes) {
    boxes.ShowErrorBox(config.strings[kTextStringFileMissing]);
    return kConfigFailure;
  }
  ParseGameStrings(AsText(*string_bytes), code_page, config.strings);

  const auto macro_bytes = ReadInstallFile(files, LanguageFile(config, "Info", "ChatMessage.ini"));
  if (!macro_bytes) {
    boxes.ShowErrorBox(config.strings[kTextChatMacrosMissing]);
    return kConfigFailure;
  }
  config.macros = ParseChatMacros(AsText(*macro_bytes), code_page);

  if (!ReadAbuseFile(files, boxes, config)) return kConfigFailure;

  if (config.start.team_play) match.team_order = {1, 3};

  if (!windowed_mode) {
    if (const auto path = files.Resolve(start_name)) {
      std::error_code ignored;
      std::filesystem::remove(*path, ignored);
    }
  }
  return 0;
}

int ReadGameInfoFile(const InstallPaths& files, GameConfig& config) {
  const auto bytes = ReadInstallFile(files, LanguageFile(config, "Info", "GameInfo.ini"));
  if (!bytes) return kConfigFailure;
  ParseGameInfo(*bytes, config.impact_frames);
  return 0;
}

bool ReadAbuseFile(const InstallPaths& files, ErrorBoxes& boxes, GameConfig& config) {
  config.abuse.words.clear();
  const auto bytes = ReadInstallFile(files, LanguageFile(config, "Info", "Abuse.qls"));
  if (!bytes) {
    boxes.ShowErrorBox(config.strings[kTextWordListMissing]);
    return false;
  }
  AbuseDecodeResult decoded = DecodeAbuseList(*bytes);
  if (decoded.status == AbuseFileStatus::kForeign) {
    boxes.ShowErrorBox(config.strings[kTextWordListForeign]);
    return false;
  }
  config.abuse = std::move(decoded.list);
  if (decoded.status == AbuseFileStatus::kCheckMismatch) {
    boxes.ShowErrorBox(config.strings[kTextWordListDamaged]);
  }
  return true;
}

void FreeAbuseList(GameConfig& config) { config.abuse.words.clear(); }

}  // namespace wz
