#include "game/config/game_config.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "engine/assets/asset_paths.h"
#include "platform/base/files.h"
#include "platform/text/text_lines.h"

namespace wz::game {

namespace {

// Configuration files are small; anything larger is not one of them.
constexpr size_t kMaxConfigFileBytes = size_t{4} << 20;

std::optional<std::vector<uint8_t>> ReadInstallFile(const InstallPaths& files,
                                                    std::string_view name) {
  const auto path = files.Resolve(name);
  if (!path) return std::nullopt;
  return ReadFileBytes(*path, kMaxConfigFileBytes);
}

// Why ReadInstallFile found nothing, with the file's name.
std::string UnreadableFile(const InstallPaths& files, std::string_view name) {
  if (!files.Resolve(name)) return ShownInstallName(name) + ": not found";
  return ShownInstallName(name) + ": cannot be read (not a file, unreadable or too large)";
}

// Fails the load: the box shows the table's text, or before that table is read (or without the
// entry) the file and the reason alone.
Status Fail(ErrorBoxes* boxes, GameConfig& config, std::string_view text, std::string failure) {
  config.failure = std::move(failure);
  if (boxes != nullptr) {
    boxes->ShowErrorBox(text.empty() ? config.failure : std::string(text) + "\n" + config.failure);
  }
  return Status::Failure(config.failure);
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

Status LoadGameConfig(const InstallPaths& files, bool windowed_mode, ErrorBoxes& boxes,
                      GameConfig& config, MatchState& match, PlayerSlots& players) {
  config.failure.clear();
  const auto option_bytes = ReadInstallFile(files, "Option.ini");
  if (!option_bytes) {
    return Fail(nullptr, config, {},
                UnreadableFile(files, "Option.ini") + " (the game starts in its install folder " +
                    files.Root().string() + ")");
  }
  config.options = ParseOptionFile(AsText(*option_bytes));
  const CodePage code_page = CodePageOfLanguage(config.options.language);

  const std::string start_name = LanguageFile(config, "Info", "Start.ini");
  const auto start_bytes = ReadInstallFile(files, start_name);
  const StartParseResult start =
      start_bytes ? ParseStartFile(AsText(*start_bytes), code_page) : StartParseResult{};
  if (!start_bytes || start.error != StartFileError::kNone) {
    // The texts come from GameString.ini, which is read only later: entry 33 as it stands now.
    std::string failure = !start_bytes ? UnreadableFile(files, start_name)
                                       : ShownInstallName(start_name) + ": " + DescribeStartFileError(start);
    if (!start_bytes && !files.Resolve(LanguageFile(config, "Info", ""))) {
      failure += " (LANGUAGE " + config.options.language + " of Option.ini names no folder Info/" +
                 config.options.language + ")";
    }
    return Fail(&boxes, config, config.strings[kTextStartFileMissing], std::move(failure));
  }
  config.start = start.settings;
  ApplyStartSettings(config.start, match, players);

  const std::string strings_name = LanguageFile(config, "Image", "GameString.ini");
  const auto string_bytes = ReadInstallFile(files, strings_name);
  if (!string_bytes) {
    return Fail(&boxes, config, config.strings[kTextStringFileMissing],
                UnreadableFile(files, strings_name));
  }
  ParseGameStrings(AsText(*string_bytes), code_page, config.strings);

  const std::string macros_name = LanguageFile(config, "Info", "ChatMessage.ini");
  const auto macro_bytes = ReadInstallFile(files, macros_name);
  if (!macro_bytes) {
    return Fail(&boxes, config, config.strings[kTextChatMacrosMissing],
                UnreadableFile(files, macros_name));
  }
  config.macros = ReadChatMacros(AsText(*macro_bytes), code_page);

  if (Status words = ReadAbuseFile(files, boxes, config); !words) return words;

  if (config.start.team_play) match.team_order = {1, 3};

  if (!windowed_mode) {
    if (const auto path = files.Resolve(start_name)) {
      std::error_code ignored;
      std::filesystem::remove(*path, ignored);
    }
  }
  return Status::Success();
}

int ReadGameInfoFile(const InstallPaths& files, GameConfig& config) {
  const auto bytes = ReadInstallFile(files, LanguageFile(config, "Info", "GameInfo.ini"));
  if (!bytes) return kConfigFailure;
  ParseGameInfo(*bytes, config.impact_frames);
  return 0;
}

Status ReadAbuseFile(const InstallPaths& files, ErrorBoxes& boxes, GameConfig& config) {
  config.abuse.words.clear();
  const std::string name = LanguageFile(config, "Info", "Abuse.qls");
  const auto bytes = ReadInstallFile(files, name);
  if (!bytes) {
    return Fail(&boxes, config, config.strings[kTextWordListMissing], UnreadableFile(files, name));
  }
  AbuseDecodeResult decoded = DecodeAbuseList(*bytes);
  if (decoded.status == AbuseFileStatus::kForeign) {
    return Fail(&boxes, config, config.strings[kTextWordListForeign],
                ShownInstallName(name) + ": not a word list, or its word count is outside 1 to 10000");
  }
  config.abuse = std::move(decoded.list);
  if (decoded.status == AbuseFileStatus::kCheckMismatch) {
    const std::string& text = config.strings[kTextWordListDamaged];
    boxes.ShowErrorBox(text.empty() ? ShownInstallName(name) + ": damaged (its check bytes do not match)"
                                    : text);
  }
  return Status::Success();
}

void FreeAbuseList(GameConfig& config) { config.abuse.words.clear(); }

}  // namespace wz::game
