#include "protocol/start_ini/start_settings.h"

#include <algorithm>
#include <cstdio>
#include <optional>

#include "platform/text/text_lines.h"
#include "protocol/start_ini/start_ini_fields.h"

namespace wz {

namespace {

constexpr int32_t kPlayerColourCount = kMaxPlayers;

struct RawPlayer {
  std::optional<std::string> id;
  std::optional<int32_t> level, colour, golfer_type, sex, balls;
};

uint8_t ClampToByte(int32_t value, int32_t max) {
  return static_cast<uint8_t>(std::clamp(value, 0, max));
}

std::string CutField(std::string_view text, size_t max_bytes, CodePage cp) {
  return std::string(CutToBytes(cp, text, max_bytes));
}

// A value stays on its line and inside its quotes: quotes and control characters are left out.
std::string LineSafe(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '"') continue;
    out.push_back(c);
  }
  return out;
}

StartFileError Validate(const StartSettings& s) {
  if (s.max_players < 1 || s.max_players > kMaxPlayers) return StartFileError::kBadPlayerCount;
  if (s.team_play && s.max_players != kMaxPlayers) return StartFileError::kBadPlayerCount;
  const bool player_number = s.my_no >= 0 && s.my_no < s.max_players;
  if (!player_number && s.my_no != kObserverNumber) return StartFileError::kBadPlayerNumber;
  auto is_hole = [](int32_t hole) { return hole >= 0 && hole < kHoleCount; };
  if (!is_hole(s.start_hole) || !is_hole(s.end_hole) || s.end_hole < s.start_hole) {
    return StartFileError::kBadHoles;
  }
  if (s.game_mode < 0 || s.game_mode >= kGameModeCount) return StartFileError::kBadGameMode;
  if (s.game_level < 0 || s.game_level >= kGameLevelCount) return StartFileError::kBadGameLevel;
  return StartFileError::kNone;
}

}  // namespace

StartParseResult ParseStartFile(std::string_view text, CodePage cp) {
  StartParseResult result;
  StartSettings& s = result.settings;
  bool overflow = false;
  auto number = [&](std::string_view field) {
    const auto value = ParseLeadingInteger(field);
    if (!value) overflow = true;
    return value.value_or(0);
  };
  auto flag = [&](std::string_view field) { return number(field) == 1; };

  for (const StartIniFields& fields : SplitStartIni(text, cp)) {
    const std::string& key = fields[0];
    const std::string& value = fields[1];

    if (key == "GAMENAME") s.game_name = value;
    else if (key == "CLUBCODE") s.club_code = number(value);
    else if (key == "CLUBNAME") s.club_name = CutField(value, kClubNameBytes, cp);
    else if (key == "STARTHOLE") s.start_hole = number(value);
    else if (key == "ENDHOLE") s.end_hole = number(value);
    else if (key == "GAMELEVEL") s.game_level = number(value);
    else if (key == "GAMEMODE") s.game_mode = number(value);
    else if (key == "TEAMPLAY") s.team_play = flag(value);
    else if (key == "OPTNEAR") s.opt_near = flag(value);
    else if (key == "OPTLONGIST") s.opt_longist = flag(value);
    else if (key == "OPTGIVE") s.opt_give = flag(value);
    else if (key == "BETTING") s.betting = number(value);
    else if (key == "COMMISSION") s.commission = number(value);
    else if (key == "FREE") s.free_mode = flag(value);
    else if (key == "OBSERVER") s.observer = flag(value);
    else if (key == "OBCHAT") s.ob_chat = flag(value);
    else if (key == "MAXPLAYERS") s.max_players = number(value);
    else if (key == "MYNO") s.my_no = number(value);
    else if (key == "MYOBSERVER") s.my_observer = flag(value);
    else if (key == "OBSERVERID") s.observer_id = CutField(value, kObserverIdBytes, cp);
    else if (key == "OBSGAMEJOIN") s.obs_game_join = flag(value);
    else if (key.starts_with("PLAYER")) {
      const auto player = ParseLeadingInteger(value);
      if (!player || *player < 0 || *player >= kMaxPlayers) continue;
      StartPlayer& p = s.players[static_cast<size_t>(*player)];
      const std::string& player_value = fields[2];
      if (key == "PLAYERID") p.id = CutField(player_value, kPlayerIdBytes - 1, cp);
      else if (key == "PLAYERLEVEL") p.level = ClampToByte(number(player_value), 255);
      else if (key == "PLAYERCOLOR") p.colour = ClampToByte(number(player_value), kPlayerColourCount - 1);
      else if (key == "PLAYERTYPE") p.golfer_type = ClampToByte(number(player_value), kGolferTypeCount - 1);
      else if (key == "PLAYERSEX") p.sex = number(player_value) == 0 ? 1 : 0;
      else if (key == "PLAYERBALLS") p.balls = number(player_value);
    }
  }
  result.error = overflow ? StartFileError::kNumberOverflow : Validate(s);
  return result;
}

std::string DescribeStartFileError(const StartParseResult& result) {
  const StartSettings& s = result.settings;
  auto is = [](int32_t value) { return " (it is " + std::to_string(value) + ")"; };
  switch (result.error) {
    case StartFileError::kNone: return {};
    case StartFileError::kNumberOverflow: return "a number is too large";
    case StartFileError::kBadPlayerCount:
      return s.team_play && s.max_players >= 1 && s.max_players <= kMaxPlayers
                 ? "TEAMPLAY needs MAXPLAYERS 4" + is(s.max_players)
                 : "MAXPLAYERS must be 1 to 4" + is(s.max_players);
    case StartFileError::kBadPlayerNumber:
      return "MYNO must name a player below MAXPLAYERS, or be 10 for an observer" + is(s.my_no);
    case StartFileError::kBadHoles:
      return "STARTHOLE and ENDHOLE must be holes 0 to 17, the end not before the start (they are " +
             std::to_string(s.start_hole) + " and " + std::to_string(s.end_hole) + ")";
    case StartFileError::kBadGameMode: return "GAMEMODE must be 0 to 2" + is(s.game_mode);
    case StartFileError::kBadGameLevel: return "GAMELEVEL must be 0 to 2" + is(s.game_level);
  }
  return {};
}

std::string WriteStartFile(const StartSettings& s) {
  std::string text;
  auto line = [&](std::string_view key, std::string_view value) {
    std::string padded(key);
    padded.resize(17, ' ');
    text += padded;
    text += value;
    text += "\r\n";
  };
  auto quoted = [](std::string_view value) {
    std::string text(1, '"');
    text.append(LineSafe(value));
    text.push_back('"');
    return text;
  };
  auto num = [](int32_t value) { return std::to_string(value); };
  auto bit = [](bool on) { return std::string(on ? "1" : "0"); };

  line("GAMENAME", quoted(s.game_name));
  line("CLUBCODE", num(s.club_code));
  line("CLUBNAME", quoted(s.club_name));
  line("STARTHOLE", num(s.start_hole));
  line("ENDHOLE", num(s.end_hole));
  line("GAMELEVEL", num(s.game_level));
  line("GAMEMODE", num(s.game_mode));
  line("TEAMPLAY", bit(s.team_play));
  line("BETTING", num(s.betting));
  line("COMMISSION", num(s.commission));
  line("OBSERVER", bit(s.observer));
  line("OBCHAT", bit(s.ob_chat));
  if (s.opt_near) line("OPTNEAR", "1");
  if (s.opt_longist) line("OPTLONGIST", "1");
  if (s.opt_give) line("OPTGIVE", "1");
  line("FREE", bit(s.free_mode));
  line("MAXPLAYERS", num(s.max_players));
  for (int32_t p = 0; p < s.max_players && p < kMaxPlayers; ++p) {
    const StartPlayer& player = s.players[static_cast<size_t>(p)];
    const std::string prefix = num(p) + " ";
    line("PLAYERID", prefix + LineSafe(player.id));
    line("PLAYERLEVEL", prefix + num(player.level));
    line("PLAYERCOLOR", prefix + num(player.colour));
    line("PLAYERTYPE", prefix + num(player.golfer_type));
    line("PLAYERSEX", prefix + (player.sex == 1 ? "0" : "1"));
    line("PLAYERBALLS", prefix + num(player.balls));
  }
  std::array<char, 16> my_no{};
  std::snprintf(my_no.data(), my_no.size(), "%2d", s.my_no);
  line("MYNO", my_no.data());
  if (s.my_observer) {
    line("OBSGAMEJOIN", bit(s.obs_game_join));
    line("MYOBSERVER", "1");
    line("OBSERVERID", LineSafe(s.observer_id));
  }
  return text;
}

}  // namespace wz
