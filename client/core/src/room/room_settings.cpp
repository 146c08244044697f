#include "client/core/room/room_settings.h"

#include <algorithm>
#include <array>

#include "client/core/settings/client_text.h"
#include "protocol/room/bet_caps.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::client {
namespace {

// The bet caps by game mode, five tables, as the service also holds them.
constexpr const auto& kBetCaps = kBetCapTables;
static_assert(kBetCapModes == kGameModeCount);

constexpr uint32_t kBetFirstInterval = 200;
constexpr uint32_t kBetShortestInterval = 50;
constexpr uint32_t kBetFastAfterMs = 4000;

std::string Replace(std::string text, std::string_view from, const std::string& to) {
  for (size_t pos = text.find(from); pos != std::string::npos; pos = text.find(from, pos + to.size())) {
    text.replace(pos, from.size(), to);
  }
  return text;
}

}  // namespace

size_t RoomSettings::CapTable() const {
  const TMyInfo& my = session_.My();
  return BetCapTableFor(my.ServerIndex, my.UserKey.Level);
}

uint32_t RoomSettings::BetCap(uint8_t mode) const {
  return kBetCaps[CapTable()][std::min<uint8_t>(mode, kGameModeCount - 1)];
}

void RoomSettings::Announce(const std::string& text) {
  session_.SendRoomChat({}, kColorBlue, 0, false, SCOPE_ALL, text);
}

// ---- A player's own choices -------------------------------------------------------------------

bool RoomSettings::MayBeReady() const { return session_.My().IsObserver == 0 && !session_.IsHost(); }

void RoomSettings::ToggleReady() {
  TMyInfo& my = session_.My();
  my.MyPlayer.Ready = my.MyPlayer.Ready != 0 ? 0 : 1;
  session_.SendPlayerState({}, SCOPE_ALL);
  session_.Changed();
}

void RoomSettings::ChooseTeam(uint16_t team) {
  session_.My().MyPlayer.Team = team;
  if (const std::optional<size_t> own = session_.FindPlayer(session_.OwnId())) {
    session_.Room().Players[*own].Team = team;
    session_.SendPlayerState({}, SCOPE_ALL);
  }
  session_.Changed();
}

bool RoomSettings::MayChooseGolfer() const {
  return session_.My().IsObserver == 0 && session_.My().Guest == 0;
}

void RoomSettings::GolferDown() {
  TMyInfo& my = session_.My();
  const uint16_t count = session_.Tables().golfer_count;
  uint16_t& golfer = my.MyPlayer.GolferType;
  golfer = golfer + 1 >= count ? 0 : golfer + 1;
  if (my.AccountClass == "E" && golfer > 1) golfer = 0;
  session_.SendPlayerState({}, SCOPE_ALL);
  session_.Changed();
}

void RoomSettings::GolferUp() {
  TMyInfo& my = session_.My();
  const uint16_t count = session_.Tables().golfer_count;
  uint16_t& golfer = my.MyPlayer.GolferType;
  // With no golfers to choose from the choice stays at 0.
  golfer = golfer == 0 ? static_cast<uint16_t>(count == 0 ? 0 : count - 1) : golfer - 1;
  if (my.AccountClass == "E" && golfer > 1) golfer = 1;
  session_.SendPlayerState({}, SCOPE_ALL);
  session_.Changed();
}

// ---- The host's settings ----------------------------------------------------------------------

void RoomSettings::ChooseLevel(uint8_t level) {
  if (session_.My().Guest != 0) {
    session_.AddLine(kColorBlue, session_.Config().String(text::kGuestLevel));
    return;
  }
  session_.Room().GameLevel = level;
  session_.ApplyHostClamps();
  session_.SendRoomState({}, SCOPE_ALL);
  session_.Changed();
}

void RoomSettings::ChooseCourse(std::optional<size_t> row) {
  if (session_.My().Guest != 0) {
    session_.AddLine(kColorBlue, session_.Config().String(text::kGuestCourse));
    return;
  }
  if (!row) return;
  session_.Room().Course = static_cast<uint8_t>(*row);
  session_.SendRoomState({}, SCOPE_ALL);
}

void RoomSettings::StepMode(int step) {
  TRoomState& room = session_.Room();
  int mode = room.GameMode + step;
  if (mode < 0) mode = kGameModeCount - 1;
  if (mode >= kGameModeCount) mode = 0;
  room.GameMode = static_cast<uint8_t>(mode);
  if (room.GameMode != GameMode::kStrokePlay && room.Betting == 0) room.Betting = 1;
  room.Betting = static_cast<uint16_t>(std::min<uint32_t>(room.Betting, BetCap(room.GameMode)));
  session_.SendRoomState({}, SCOPE_ALL);
  session_.Changed();
}

void RoomSettings::ChooseClub(uint8_t club) {
  TRoomState& room = session_.Room();
  room.Club = club;
  room.Course = 0;
  session_.SendRoomState({}, SCOPE_ALL);
  session_.Changed();
}

void RoomSettings::SetOption(size_t option, bool checked) {
  TRoomState& room = session_.Room();
  const uint8_t value = checked ? 1 : 0;
  switch (option) {
    case 0:
      if (checked) return;
      room.Secret = 0;
      break;
    case 1: room.ObserversAllowed = value; break;
    case 2: room.ObserverChat = value; break;
    case 3:
      room.TeamPlay = value;
      if (checked) room.GameMode = 0;
      break;
    case 4: room.OptNear = value; break;
    case 5: room.OptLongist = value; break;
    case 6: room.OptGive = value; break;
    default: return;
  }
  session_.SendRoomState({}, SCOPE_ALL);
  session_.Changed();
}

void RoomSettings::SecretAnswered(bool ok, const std::string& password) {
  TRoomState& room = session_.Room();
  if (ok) {
    room.RoomPassword = password.substr(0, kRoomPasswordWidth - 1);
    room.Secret = 1;
  } else {
    room.Secret = 0;
  }
  session_.SendRoomState({}, SCOPE_ALL);
  session_.Changed();
}

// ---- Bets -------------------------------------------------------------------------------------

void RoomSettings::BetPress(int sign, uint32_t now) {
  bet_interval_ = kBetFirstInterval;
  bet_press_time_ = now;
  bet_sign_ = sign < 0 ? -1 : 1;
  bet_shown_ = session_.Room().Betting;
  BetStep(now);
}

void RoomSettings::BetStep(uint32_t now) {
  TRoomState& room = session_.Room();
  if (bet_sign_ == 0 || room.GameLevel == GameLevel::kBeginner) return;
  bet_interval_ = std::max(bet_interval_ - 10, kBetShortestInterval);
  const uint32_t held = now - bet_press_time_;
  const int step = held > kBetFastAfterMs ? 10 : bet_interval_ >= 100 ? 1 : 5;
  int32_t value = room.Betting + step * bet_sign_;
  if (room.GameMode != GameMode::kStrokePlay) value = std::max(value, 1);
  value = std::clamp<int32_t>(value, 0, static_cast<int32_t>(BetCap(room.GameMode)));
  room.Betting = static_cast<uint16_t>(value);
  bet_shown_ = value;
  session_.Emit(room_event::StartTimer{RoomTimer::kBetStep, bet_interval_});
  session_.Emit(room_event::BetShown{value});
}

void RoomSettings::BetRelease() {
  if (bet_sign_ == 0) return;
  bet_sign_ = 0;
  session_.Emit(room_event::StopTimer{RoomTimer::kBetStep});
  session_.Room().Betting = static_cast<uint16_t>(bet_shown_);
  session_.SendRoomState({}, SCOPE_ALL);
  session_.Changed();
}

bool RoomSettings::CheckBetCaps() {
  const TRoomState& room = session_.Room();
  const ClientConfig& config = session_.Config();
  const uint8_t mode = std::min<uint8_t>(room.GameMode, kGameModeCount - 1);
  auto refuse = [&](size_t first, size_t table) {
    const uint32_t cap = kBetCaps[table][mode];
    session_.AddLine(kColorBlue, config.String(first));
    session_.AddLine(kColorBlue, config.String(text::kModeName0 + mode) +
                                     config.String(text::kBetCapBefore) + " " +
                                     std::to_string(cap) +
                                     config.String(text::kBetCapAfter));
    return true;
  };
  auto any_player = [&](uint8_t max_level) {
    for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
      if (room.Players[i].Key.Level <= max_level) return true;
    }
    return false;
  };
  if (session_.My().ServerIndex == 0) {
    if (any_player(5) && room.Betting > kBetCaps[1][mode])
      return refuse(text::kBetTooHighLow, 1);
    return false;
  }
  if (any_player(5) && room.Betting > kBetCaps[2][mode])
    return refuse(text::kBetTooHighLow, 2);
  if (any_player(10) && room.Betting > kBetCaps[3][mode])
    return refuse(text::kBetTooHighMid, 3);
  return false;
}

// ---- The start --------------------------------------------------------------------------------

bool RoomSettings::EveryPlayerReady() {
  const TRoomState& room = session_.Room();
  for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
    if (room.Players[i].Ready == 0) {
      session_.AddLine(kColorBlue, session_.Config().String(text::kNotReady));
      return false;
    }
  }
  return true;
}

bool RoomSettings::MayStart() const { return session_.IsHost() && session_.My().InRoom != 0; }

void RoomSettings::Start() {
  if (counting_down_ || CheckBetCaps()) return;
  TRoomState& room = session_.Room();
  session_.My().MyPlayer.Ready = 1;
  room.Players[0].Ready = 1;
  if (!EveryPlayerReady()) return;
  if (room.TeamPlay != 0) {
    std::array<int, kTeams> members{};
    for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
      if (room.Players[i].Team < kTeams) ++members[room.Players[i].Team];
    }
    if (members[0] != 2 || members[1] != 2) {
      session_.AddLine(kColorBlue, session_.Config().String(text::kTeamSplit));
      return;
    }
  }
  if (room.PlayerCount < 2 || room.Betting == 0 || countdown_ended_) {
    StartGame();
    return;
  }
  counting_down_ = true;
  session_.Changed();
  const ClientConfig& config = session_.Config();
  const std::string mode_name =
      config.String(text::kModeName0 + std::min<size_t>(room.GameMode, kGameModeCount - 1));
  std::string text =
      Replace(config.String(text::kCountdownAnnounce), "{GAMEMODE}", mode_name);
  text = Replace(text, "{BALL}", std::to_string(room.Betting));
  Announce(text);
  Announce(config.String(text::kCountdownFollow));
  countdown_tag_ = kStartCountdown;
  session_.Emit(room_event::StartTimer{RoomTimer::kCountdown, kStartTickMs});
}

void RoomSettings::CountdownTick() {
  if (countdown_tag_ > 0) {
    Announce(Replace(session_.Config().String(text::kCountdownSecond), "{SEN}",
                     std::to_string(countdown_tag_)));
    --countdown_tag_;
    return;
  }
  session_.Emit(room_event::StopTimer{RoomTimer::kCountdown});
  countdown_tag_ = kStartCountdown;
  if (!counting_down_) return;
  counting_down_ = false;
  // Everything the start asked is asked again: a leaver may have changed the room.
  countdown_ended_ = true;
  if (MayStart()) Start();
  countdown_ended_ = false;
  session_.Changed();
}

void RoomSettings::StartGame() {
  session_.Room().State = ROOMSTATE_PLAYING;
  session_.SendRoomUpdate();
  ++game_starts_;
  session_.Changed();
  session_.Emit(room_event::GameStarts{});
}

}  // namespace wz::client
