#include "protocol/start_ini/start_ini_check.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>

#include "protocol/start_ini/start_ini_fields.h"

namespace wz {
namespace {

constexpr size_t kRoomNameBytes = 30;
constexpr size_t kUserIdBytes = kPlayerIdBytes - 1;

// One value as the last line of its key gave it; `whole` is false when the line went on in more
// fields than its key has (an unquoted blank in a name, or a second number). A per-player line
// without a player number from 0 to 3 and a value makes the players' lines bad.
struct Value {
  std::string text;
  bool whole = true;
};

// The values of one received text, each key kept as its last line says.
class StartIniValues {
 public:
  StartIniValues(std::string_view text, CodePage cp) {
    for (const StartIniFields& fields : SplitStartIni(text, cp)) {
      const std::string& key = fields[0];
      if (key.empty()) continue;
      if (!key.starts_with("PLAYER")) {
        values_[key] = Value{fields[1], fields[2].empty()};
        continue;
      }
      int64_t p = 0;
      const char* end = fields[1].data() + fields[1].size();
      const auto [ptr, ec] = std::from_chars(fields[1].data(), end, p);
      if (ec != std::errc() || ptr != end || fields[1].empty() || p < 0 || p >= kMaxPlayers ||
          fields[2].empty()) {
        player_lines_bad_ = true;
        continue;
      }
      players_[static_cast<size_t>(p)][key] = Value{fields[2], fields[3].empty()};
    }
  }

  bool PlayerLinesBad() const { return player_lines_bad_; }
  bool HasPlayer(size_t p) const { return !players_[p].empty(); }

  const Value* Text(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }
  const Value* PlayerText(size_t p, const std::string& key) const {
    const auto it = players_[p].find(key);
    return it == players_[p].end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, Value> values_;
  std::array<std::map<std::string, Value>, kMaxPlayers> players_;
  bool player_lines_bad_ = false;
};

std::optional<int64_t> Decimal(std::string_view text) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

bool PlainText(std::string_view text, size_t max_bytes, bool blanks_allowed) {
  if (text.size() > max_bytes) return false;
  return std::none_of(text.begin(), text.end(), [&](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7F || (!blanks_allowed && c == ' ');
  });
}

// Reads values and remembers the first fault.
struct Checker {
  StartIniError error = StartIniError::kNone;

  void Fail(StartIniError e) {
    if (error == StartIniError::kNone) error = e;
  }
  int64_t Number(const Value* value, int64_t min, int64_t max) {
    const std::optional<int64_t> number =
        value != nullptr && value->whole ? Decimal(value->text) : std::nullopt;
    if (!number) {
      Fail(StartIniError::kBadLine);
      return min;
    }
    if (*number < min || *number > max) {
      Fail(StartIniError::kOutOfRange);
      return min;
    }
    return *number;
  }
  bool Flag(const Value* value) { return Number(value, 0, 1) == 1; }
  // A line written only when its option is on.
  bool OptionalFlag(const Value* value) { return value != nullptr && Flag(value); }
  std::string Name(const Value* value, size_t max_bytes) {
    if (value == nullptr) {
      Fail(StartIniError::kBadLine);
      return {};
    }
    if (!value->whole || !PlainText(value->text, max_bytes, true)) {
      Fail(StartIniError::kBadText);
      return {};
    }
    return value->text;
  }
};

}  // namespace

StartIniCheck CheckStartIni(std::string_view text, CodePage cp, const StartIniExpectation& expect) {
  StartIniCheck result;
  StartSettings& s = result.settings;
  const StartIniValues in(text, cp);
  Checker check;
  if (in.PlayerLinesBad()) check.Fail(StartIniError::kBadPlayers);

  s.game_name = check.Name(in.Text("GAMENAME"), kRoomNameBytes);
  s.club_code = static_cast<int32_t>(check.Number(
      in.Text("CLUBCODE"), 0, static_cast<int64_t>(std::min<size_t>(expect.ClubCount, 256)) - 1));
  s.club_name = check.Name(in.Text("CLUBNAME"), kClubNameBytes);
  s.start_hole = static_cast<int32_t>(check.Number(in.Text("STARTHOLE"), 0, kHoleCount - 1));
  s.end_hole = static_cast<int32_t>(check.Number(in.Text("ENDHOLE"), 0, kHoleCount - 1));
  if (s.end_hole < s.start_hole) check.Fail(StartIniError::kOutOfRange);
  s.game_level = static_cast<int32_t>(check.Number(in.Text("GAMELEVEL"), 0, kGameLevelCount - 1));
  s.game_mode = static_cast<int32_t>(check.Number(in.Text("GAMEMODE"), 0, kGameModeCount - 1));
  s.team_play = check.Flag(in.Text("TEAMPLAY"));
  s.betting = static_cast<int32_t>(check.Number(in.Text("BETTING"), 0, UINT16_MAX));
  s.commission = static_cast<int32_t>(check.Number(in.Text("COMMISSION"), 0, 100));
  s.observer = check.Flag(in.Text("OBSERVER"));
  s.ob_chat = check.Flag(in.Text("OBCHAT"));
  s.opt_near = check.OptionalFlag(in.Text("OPTNEAR"));
  s.opt_longist = check.OptionalFlag(in.Text("OPTLONGIST"));
  s.opt_give = check.OptionalFlag(in.Text("OPTGIVE"));
  s.free_mode = check.Flag(in.Text("FREE"));

  s.max_players = static_cast<int32_t>(check.Number(in.Text("MAXPLAYERS"), 1, kMaxPlayers));
  if (s.team_play && s.max_players != kMaxPlayers) check.Fail(StartIniError::kBadPlayers);
  for (size_t p = 0; p < static_cast<size_t>(kMaxPlayers); ++p) {
    if (static_cast<int32_t>(p) >= s.max_players) {
      if (in.HasPlayer(p)) check.Fail(StartIniError::kBadPlayers);
      continue;
    }
    StartPlayer& player = s.players[p];
    const Value* id = in.PlayerText(p, "PLAYERID");
    const bool id_ok =
        id != nullptr && !id->text.empty() && id->whole && PlainText(id->text, kUserIdBytes, false);
    if (!id_ok) {
      check.Fail(id == nullptr ? StartIniError::kBadPlayers : StartIniError::kBadText);
    } else {
      player.id = id->text;
    }
    player.level = static_cast<uint8_t>(check.Number(in.PlayerText(p, "PLAYERLEVEL"), 0, 255));
    const int64_t colour = check.Number(in.PlayerText(p, "PLAYERCOLOR"), 0, kMaxPlayers - 1);
    const int64_t expected_colour = s.team_play ? (p < 2 ? 0 : 1) : static_cast<int64_t>(p);
    if (colour != expected_colour) check.Fail(StartIniError::kOutOfRange);
    player.colour = static_cast<uint8_t>(colour);
    player.golfer_type = static_cast<uint8_t>(check.Number(
        in.PlayerText(p, "PLAYERTYPE"), 0, std::max<int64_t>(expect.GolferCount, 1) - 1));
    // The room offers only the men's golfers: the file says 1 for a man.
    check.Number(in.PlayerText(p, "PLAYERSEX"), 1, 1);
    player.balls =
        static_cast<int32_t>(check.Number(in.PlayerText(p, "PLAYERBALLS"), 0, INT32_MAX));
    for (size_t earlier = 0; earlier < p; ++earlier) {
      if (!player.id.empty() && s.players[earlier].id == player.id) {
        check.Fail(StartIniError::kBadPlayers);
      }
    }
    if (!expect.RoomPlayers.empty() && !player.id.empty() &&
        std::find(expect.RoomPlayers.begin(), expect.RoomPlayers.end(), player.id) ==
            expect.RoomPlayers.end()) {
      check.Fail(StartIniError::kStranger);
    }
  }

  s.my_no = static_cast<int32_t>(check.Number(in.Text("MYNO"), 0, kObserverNumber));
  s.my_observer = check.OptionalFlag(in.Text("MYOBSERVER"));
  if (expect.Observer) {
    const Value* id = in.Text("OBSERVERID");
    if (id != nullptr) s.observer_id = id->text;
    if (!s.my_observer || s.my_no != kObserverNumber || id == nullptr || !id->whole ||
        s.observer_id != expect.OwnID || expect.OwnID.empty()) {
      check.Fail(StartIniError::kNotForMe);
    }
    s.obs_game_join = check.Flag(in.Text("OBSGAMEJOIN"));
  } else {
    const bool mine = s.my_no >= 0 && s.my_no < s.max_players && !s.my_observer &&
                      s.players[static_cast<size_t>(s.my_no)].id == expect.OwnID;
    if (!mine) check.Fail(StartIniError::kNotForMe);
  }
  result.error = check.error;
  return result;
}

}  // namespace wz
