#include "client/core/start_ini.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>

#include "platform/base/byte_codec.h"

namespace wz {
namespace {

constexpr int32_t kRoomStartGame = 20100;
constexpr size_t kObserverIdRoom = 20;
constexpr size_t kMaxPlayers = 4;
constexpr int32_t kHoleCount = 18;
constexpr int32_t kLevels = 3;
constexpr int32_t kModes = 3;
constexpr size_t kRoomNameBytes = 30;
constexpr size_t kClubNameBytes = 51;
constexpr size_t kUserIdBytes = 12;
constexpr std::string_view kLastLineStart = "MYNO";

void AddLine(std::string& text, std::string_view key, std::string_view value) {
  std::string padded(key);
  padded.resize(kStartKeyWidth, ' ');
  text += padded;
  text += value;
  text += "\r\n";
}

// Names go between quotes on one line: quotes and control characters are left out of them.
std::string LineSafe(std::string_view text) {
  std::string out;
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F || c == '"') continue;
    out.push_back(c);
  }
  return out;
}

std::string Quoted(std::string_view text) {
  // Joined piece by piece: GCC 12 at -O3 warns wrongly of overlapping copies in a + b + c.
  std::string quoted = "\"";
  quoted += LineSafe(text);
  quoted += '"';
  return quoted;
}
std::string Flag(bool on) { return on ? "1" : "0"; }
std::string Num(int64_t value) { return std::to_string(value); }

std::string MyNoLine(int32_t number) {
  std::array<char, 8> digits{};
  std::snprintf(digits.data(), digits.size(), "%2d", number);
  std::string text;
  AddLine(text, "MYNO", digits.data());
  return text;
}

// The common text without its last line (the MYNO line, which every recipient gets its own of).
std::string_view WithoutLastLine(std::string_view common) {
  const size_t last = common.rfind(kLastLineStart);
  return last == std::string_view::npos ? common : common.substr(0, last);
}

// A received line: the key up to the first blank, the value after the blanks that follow.
struct Line {
  std::string_view key;
  std::string_view value;
};

std::vector<Line> SplitLines(std::string_view text) {
  std::vector<Line> lines;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    const size_t blank = line.find(' ');
    Line out{line.substr(0, blank), {}};
    if (blank != std::string_view::npos) {
      const size_t value = line.find_first_not_of(' ', blank);
      if (value != std::string_view::npos) out.value = line.substr(value);
    }
    if (!out.key.empty()) lines.push_back(out);
  }
  return lines;
}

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
    return byte < 0x20 || byte == 0x7F || c == '"' || (!blanks_allowed && c == ' ');
  });
}

std::optional<std::string> Unquoted(std::string_view value, size_t max_bytes) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  value = value.substr(1, value.size() - 2);
  if (!PlainText(value, max_bytes, true)) return std::nullopt;
  return std::string(value);
}

// The values of one received text, each key kept as its last line says.
class StartIniReader {
 public:
  explicit StartIniReader(std::string_view text) {
    for (const Line& line : SplitLines(text)) {
      if (line.key.starts_with("PLAYER")) {
        const size_t blank = line.value.find(' ');
        const std::optional<int64_t> p = Decimal(line.value.substr(0, blank));
        if (!p || *p < 0 || *p >= static_cast<int64_t>(kMaxPlayers) ||
            blank == std::string_view::npos) {
          player_lines_bad_ = true;
          continue;
        }
        players_[static_cast<size_t>(*p)][std::string(line.key)] =
            std::string(line.value.substr(line.value.find_first_not_of(' ', blank)));
        continue;
      }
      values_[std::string(line.key)] = std::string(line.value);
    }
  }

  bool PlayerLinesBad() const { return player_lines_bad_; }
  bool Has(const std::string& key) const { return values_.contains(key); }
  bool HasPlayer(size_t p) const { return !players_[p].empty(); }

  const std::string* Text(const std::string& key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
  }
  const std::string* PlayerText(size_t p, const std::string& key) const {
    const auto it = players_[p].find(key);
    return it == players_[p].end() ? nullptr : &it->second;
  }

 private:
  std::map<std::string, std::string> values_;
  std::array<std::map<std::string, std::string>, kMaxPlayers> players_;
  bool player_lines_bad_ = false;
};

// Reads numbers and remembers the first fault.
struct Checker {
  StartIniError error = StartIniError::kNone;

  void Fail(StartIniError e) {
    if (error == StartIniError::kNone) error = e;
  }
  int64_t Number(const std::string* text, int64_t min, int64_t max) {
    if (text == nullptr) {
      Fail(StartIniError::kBadLine);
      return min;
    }
    const std::optional<int64_t> value = Decimal(*text);
    if (!value) {
      Fail(StartIniError::kBadLine);
      return min;
    }
    if (*value < min || *value > max) {
      Fail(StartIniError::kOutOfRange);
      return min;
    }
    return *value;
  }
  bool FlagValue(const std::string* text) { return Number(text, 0, 1) == 1; }
  // A line written only when its option is on.
  bool OptionalFlag(const std::string* text) { return text != nullptr && FlagValue(text); }
};

}  // namespace

std::vector<size_t> GameOrder(const StartIniGame& game) {
  std::vector<size_t> order;
  const size_t count = std::min(game.Players.size(), kMaxPlayers);
  if (!game.TeamPlay) {
    for (size_t i = 0; i < count; ++i) order.push_back(i);
    return order;
  }
  for (uint16_t team : {uint16_t{0}, uint16_t{1}}) {
    for (size_t i = 0; i < count; ++i) {
      if (game.Players[i].Team == team) order.push_back(i);
    }
  }
  return order;
}

std::string StartIniCommonText(const StartIniGame& game) {
  std::string text;
  AddLine(text, "GAMENAME", Quoted(game.RoomName));
  AddLine(text, "CLUBCODE", Num(game.Club));
  AddLine(text, "CLUBNAME", Quoted(game.ClubName));
  AddLine(text, "STARTHOLE", Num(game.StartHole));
  AddLine(text, "ENDHOLE", Num(game.EndHole));
  AddLine(text, "GAMELEVEL", Num(game.GameLevel));
  AddLine(text, "GAMEMODE", Num(game.GameMode));
  AddLine(text, "TEAMPLAY", Flag(game.TeamPlay));
  AddLine(text, "BETTING", Num(game.Betting));
  AddLine(text, "COMMISSION", Num(game.Commission));
  AddLine(text, "OBSERVER", Flag(game.ObserversAllowed));
  AddLine(text, "OBCHAT", Flag(game.ObserverChat));
  if (game.OptNear) AddLine(text, "OPTNEAR", "1");
  if (game.OptLongist) AddLine(text, "OPTLONGIST", "1");
  if (game.OptGive) AddLine(text, "OPTGIVE", "1");
  AddLine(text, "FREE", Flag(game.Free));
  const std::vector<size_t> order = GameOrder(game);
  AddLine(text, "MAXPLAYERS", Num(static_cast<int64_t>(order.size())));
  for (size_t p = 0; p < order.size(); ++p) {
    const StartIniPlayer& player = game.Players[order[p]];
    const std::string prefix = Num(static_cast<int64_t>(p)) + " ";
    const int64_t colour = game.TeamPlay ? player.Team : static_cast<int64_t>(p);
    AddLine(text, "PLAYERID", prefix + LineSafe(player.UserID));
    AddLine(text, "PLAYERLEVEL", prefix + Num(player.Level));
    AddLine(text, "PLAYERCOLOR", prefix + Num(colour));
    AddLine(text, "PLAYERTYPE", prefix + Num(player.GolferType));
    AddLine(text, "PLAYERSEX", prefix + "1");
    AddLine(text, "PLAYERBALLS", prefix + Num(std::max(player.Balls, 0)));
  }
  text += MyNoLine(0);
  return text;
}

std::string StartIniForPlayer(std::string_view common, int32_t number) {
  return std::string(WithoutLastLine(common)) + MyNoLine(number);
}

std::string StartIniForObserver(std::string_view common, std::string_view observer_id,
                                bool joining_running_game) {
  std::string text(WithoutLastLine(common));
  text += MyNoLine(kObserverGameNumber);
  AddLine(text, "OBSGAMEJOIN", Flag(joining_running_game));
  AddLine(text, "MYOBSERVER", "1");
  AddLine(text, "OBSERVERID", LineSafe(observer_id));
  return text;
}

std::vector<StartIniDelivery> PlanStartIni(const StartIniGame& game, std::string_view own_id,
                                           bool is_host, bool joining_observer) {
  std::vector<StartIniDelivery> plan;
  const std::string common = StartIniCommonText(game);
  if (!joining_observer) {
    const std::vector<size_t> order = GameOrder(game);
    for (size_t p = 0; p < order.size(); ++p) {
      const StartIniPlayer& player = game.Players[order[p]];
      StartIniDelivery delivery;
      delivery.Text = StartIniForPlayer(common, static_cast<int32_t>(p));
      delivery.OwnFile = order[p] == 0 && is_host;
      delivery.ConnNo = player.ConnNo;
      plan.push_back(std::move(delivery));
    }
  }
  if (!game.ObserversAllowed) return plan;
  for (const StartIniObserver& observer : game.Observers) {
    if (joining_observer && observer.UserID != own_id) continue;
    StartIniDelivery delivery;
    delivery.Text = StartIniForObserver(common, observer.UserID, joining_observer);
    delivery.OwnFile = joining_observer;
    delivery.ConnNo = observer.ConnNo;
    // The text was sized with an empty ID: the ID and its NUL take the front of 20 spare bytes.
    const size_t without_id = delivery.Text.size() - LineSafe(observer.UserID).size();
    delivery.ZeroPadding = without_id + kObserverIdRoom - delivery.Text.size();
    if (delivery.ZeroPadding > kObserverIdRoom) delivery.ZeroPadding = 0;
    plan.push_back(std::move(delivery));
  }
  return plan;
}

std::vector<uint8_t> EncodeStartGamePayload(uint16_t room_number, std::string_view text,
                                            size_t zero_padding) {
  ByteWriter out(6 + text.size() + 1 + zero_padding);
  out.I32(kRoomStartGame).U16(room_number);
  out.Bytes(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  out.U8(0).Zeros(zero_padding);
  return out.Take();
}

std::optional<std::string> ReadStartGameText(std::span<const uint8_t> payload) {
  constexpr size_t kHead = 6;
  if (payload.size() <= kHead) return std::nullopt;
  const std::span<const uint8_t> rest = payload.subspan(kHead);
  const auto nul = std::find(rest.begin(), rest.end(), uint8_t{0});
  if (nul == rest.end()) return std::nullopt;
  return std::string(rest.begin(), nul);
}

StartIniParse ParseStartIni(std::string_view text, const StartIniExpectation& expect) {
  StartIniParse result;
  StartIniFile& file = result.File;
  StartIniGame& game = file.Game;
  const StartIniReader in(text);
  Checker check;
  if (in.PlayerLinesBad()) check.Fail(StartIniError::kBadPlayers);

  auto quoted = [&](const char* key, size_t max_bytes) {
    const std::string* value = in.Text(key);
    std::optional<std::string> name = value ? Unquoted(*value, max_bytes) : std::nullopt;
    if (!name) check.Fail(value ? StartIniError::kBadText : StartIniError::kBadLine);
    return name.value_or(std::string{});
  };
  game.RoomName = quoted("GAMENAME", kRoomNameBytes);
  game.Club = static_cast<uint8_t>(check.Number(
      in.Text("CLUBCODE"), 0, static_cast<int64_t>(std::min<size_t>(expect.ClubCount, 256)) - 1));
  game.ClubName = quoted("CLUBNAME", kClubNameBytes);
  game.StartHole = static_cast<uint8_t>(check.Number(in.Text("STARTHOLE"), 0, kHoleCount - 1));
  game.EndHole = static_cast<uint8_t>(check.Number(in.Text("ENDHOLE"), 0, kHoleCount - 1));
  if (game.EndHole < game.StartHole) check.Fail(StartIniError::kOutOfRange);
  game.GameLevel = static_cast<uint8_t>(check.Number(in.Text("GAMELEVEL"), 0, kLevels - 1));
  game.GameMode = static_cast<uint8_t>(check.Number(in.Text("GAMEMODE"), 0, kModes - 1));
  game.TeamPlay = check.FlagValue(in.Text("TEAMPLAY"));
  game.Betting = static_cast<uint16_t>(check.Number(in.Text("BETTING"), 0, UINT16_MAX));
  game.Commission = static_cast<uint8_t>(check.Number(in.Text("COMMISSION"), 0, 100));
  game.ObserversAllowed = check.FlagValue(in.Text("OBSERVER"));
  game.ObserverChat = check.FlagValue(in.Text("OBCHAT"));
  game.OptNear = check.OptionalFlag(in.Text("OPTNEAR"));
  game.OptLongist = check.OptionalFlag(in.Text("OPTLONGIST"));
  game.OptGive = check.OptionalFlag(in.Text("OPTGIVE"));
  game.Free = check.FlagValue(in.Text("FREE"));

  const int64_t players = check.Number(in.Text("MAXPLAYERS"), 1, kMaxPlayers);
  if (game.TeamPlay && players != static_cast<int64_t>(kMaxPlayers)) {
    check.Fail(StartIniError::kBadPlayers);
  }
  for (size_t p = 0; p < kMaxPlayers; ++p) {
    if (static_cast<int64_t>(p) >= players) {
      if (in.HasPlayer(p)) check.Fail(StartIniError::kBadPlayers);
      continue;
    }
    StartIniPlayer player;
    const std::string* id = in.PlayerText(p, "PLAYERID");
    if (id == nullptr || id->empty() || !PlainText(*id, kUserIdBytes, false)) {
      check.Fail(id == nullptr ? StartIniError::kBadPlayers : StartIniError::kBadText);
    } else {
      player.UserID = *id;
    }
    player.Level = static_cast<uint8_t>(check.Number(in.PlayerText(p, "PLAYERLEVEL"), 0, 255));
    const int64_t colour = check.Number(in.PlayerText(p, "PLAYERCOLOR"), 0, kMaxPlayers - 1);
    const int64_t expected_colour = game.TeamPlay ? (p < 2 ? 0 : 1) : static_cast<int64_t>(p);
    if (colour != expected_colour) check.Fail(StartIniError::kOutOfRange);
    player.Team = game.TeamPlay ? static_cast<uint16_t>(colour) : 0;
    player.GolferType = static_cast<uint16_t>(check.Number(
        in.PlayerText(p, "PLAYERTYPE"), 0, std::max<int64_t>(expect.GolferCount, 1) - 1));
    check.Number(in.PlayerText(p, "PLAYERSEX"), 1, 1);
    player.Balls =
        static_cast<int32_t>(check.Number(in.PlayerText(p, "PLAYERBALLS"), 0, INT32_MAX));
    for (const StartIniPlayer& earlier : game.Players) {
      if (!player.UserID.empty() && earlier.UserID == player.UserID) {
        check.Fail(StartIniError::kBadPlayers);
      }
    }
    if (!expect.RoomPlayers.empty() && !player.UserID.empty() &&
        std::find(expect.RoomPlayers.begin(), expect.RoomPlayers.end(), player.UserID) ==
            expect.RoomPlayers.end()) {
      check.Fail(StartIniError::kStranger);
    }
    game.Players.push_back(std::move(player));
  }

  file.MyNo = static_cast<int32_t>(check.Number(in.Text("MYNO"), 0, kObserverGameNumber));
  file.Observer = check.OptionalFlag(in.Text("MYOBSERVER"));
  if (expect.Observer) {
    const std::string* id = in.Text("OBSERVERID");
    if (id != nullptr) file.ObserverID = *id;
    if (!file.Observer || file.MyNo != kObserverGameNumber || file.ObserverID != expect.OwnID ||
        expect.OwnID.empty()) {
      check.Fail(StartIniError::kNotForMe);
    }
    file.ObserverJoining = check.FlagValue(in.Text("OBSGAMEJOIN"));
  } else {
    const bool mine = file.MyNo >= 0 && file.MyNo < players && !file.Observer &&
                      static_cast<size_t>(file.MyNo) < game.Players.size() &&
                      game.Players[static_cast<size_t>(file.MyNo)].UserID == expect.OwnID;
    if (!mine) check.Fail(StartIniError::kNotForMe);
  }
  result.Error = check.error;
  return result;
}

std::string StartIniText(const StartIniFile& file) {
  const std::string common = StartIniCommonText(file.Game);
  if (file.Observer) return StartIniForObserver(common, file.ObserverID, file.ObserverJoining);
  return StartIniForPlayer(common, file.MyNo);
}

}  // namespace wz
