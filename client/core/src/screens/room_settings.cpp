#include <algorithm>
#include <array>

#include "client/core/game/client_game.h"
#include "client/core/screens/room_screen.h"

namespace wz {
namespace {

enum SettingsText : size_t {
  kGuestCourse = 23,
  kGuestLevel = 24,
  kNotReady = 60,
  kTeamSplit = 61,
  kBetTooHighLow = 62,
  kBetTooHighMid = 63,
  kModeName0 = 64,
  kBetCapBefore = 67,
  kBetCapAfter = 68,
  kCountdownAnnounce = 108,
  kCountdownSecond = 109,
  kCountdownFollow = 110,
};

// The bet caps by game mode, five tables.
using CapTable = std::array<uint32_t, kGameModes>;
constexpr std::array<CapTable, 5> kBetCaps = {{
    {60, 60, 2},
    {60, 60, 2},
    {5000, 5000, 50},
    {5000, 5000, 50},
    {5000, 5000, 50},
}};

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

size_t RoomScreen::CapTable() const {
  const uint8_t level = ctx_.My().UserKey.Level;
  if (ctx_.My().ServerIndex == 0) return level <= 5 ? 1 : 0;
  return level <= 5 ? 2 : level <= 10 ? 3 : 4;
}

uint32_t RoomScreen::BetCap(uint8_t mode) const {
  return kBetCaps[CapTable()][std::min<uint8_t>(mode, kGameModes - 1)];
}

void RoomScreen::AnnounceBlue(const std::string& text) {
  SendRoomChat({}, kColorBlue, 0, false, SCOPE_ALL, text);
}

void RoomScreen::ReadyClick() {
  TMyInfo& my = ctx_.My();
  if (my.IsObserver != 0 || IsHost()) return;
  ctx_.PlayUISound(UiSound::kButton);
  my.MyPlayer.Ready = my.MyPlayer.Ready != 0 ? 0 : 1;
  SendPlayerState({}, SCOPE_ALL);
  RefreshRoom();
}

void RoomScreen::TeamClick(uint16_t team) {
  if (team >= kTeams || !view_.team_buttons_visible || !view_.team_enabled[team]) return;
  ctx_.PlayUISound(UiSound::kButton);
  TMyInfo& my = ctx_.My();
  my.MyPlayer.Team = team;
  if (const std::optional<size_t> own = FindPlayer(OwnId())) {
    ctx_.Room().Players[*own].Team = team;
    SendPlayerState({}, SCOPE_ALL);
  }
  RefreshRoom();
}

void RoomScreen::LevelClick(uint8_t level) {
  if (level >= kGameLevels || !view_.level_enabled[level]) return;
  if (ctx_.My().Guest != 0) {
    AddRoomLine(kColorBlue, ctx_.String(kGuestLevel));
    return;
  }
  ctx_.Room().GameLevel = level;
  ApplyHostClamps();
  SendRoomState({}, SCOPE_ALL);
  RefreshRoom();
}

void RoomScreen::CourseButtonClick() {
  if (!view_.course_enabled) return;
  if (!course_list_visible_) {
    const TRoomState& room = ctx_.Room();
    const std::vector<TClubInfo>& clubs = ctx_.Config().game_info.clubs;
    std::vector<std::string> names;
    if (room.Club < clubs.size()) {
      const TClubInfo& club = clubs[room.Club];
      for (size_t i = 0; i < club.course_count && i < kCoursesPerClub; ++i) {
        names.push_back(club.courses[i].name);
      }
    }
    view_.course_list = std::move(names);
  }
  course_list_visible_ = !course_list_visible_;
  RefreshRoom();
}

void RoomScreen::CourseListClick(std::optional<size_t> row) {
  course_list_visible_ = false;
  if (!view_.course_enabled) {
    RefreshRoom();
    return;
  }
  if (ctx_.My().Guest != 0) {
    AddRoomLine(kColorBlue, ctx_.String(kGuestCourse));
    RefreshRoom();
    return;
  }
  // Only a row the club has changes the course.
  if (row && *row < view_.course_list.size()) {
    ctx_.Room().Course = static_cast<uint8_t>(*row);
    SendRoomState({}, SCOPE_ALL);
  }
  RefreshRoom();
}

void RoomScreen::ModeClick(int step) {
  if (!view_.mode_enabled) return;
  TRoomState& room = ctx_.Room();
  int mode = room.GameMode + step;
  if (mode < 0) mode = kGameModes - 1;
  if (mode >= kGameModes) mode = 0;
  room.GameMode = static_cast<uint8_t>(mode);
  if (room.GameMode != 0 && room.Betting == 0) room.Betting = 1;
  room.Betting = static_cast<uint16_t>(std::min<uint32_t>(room.Betting, BetCap(room.GameMode)));
  SendRoomState({}, SCOPE_ALL);
  RefreshRoom();
}

void RoomScreen::BetPress(int sign) {
  if (!view_.bet_enabled) return;
  ctx_.PlayUISound(UiSound::kPaging);
  bet_interval_ = kBetFirstInterval;
  bet_press_time_ = ctx_.GetClock().TimeMs();
  bet_sign_ = sign < 0 ? -1 : 1;
  bet_shown_ = ctx_.Room().Betting;
  BetStep();
}

void RoomScreen::BetStep() {
  TRoomState& room = ctx_.Room();
  if (bet_sign_ == 0 || room.GameLevel == 2) return;
  bet_interval_ = std::max(bet_interval_ - 10, kBetShortestInterval);
  const uint32_t held = ctx_.GetClock().TimeMs() - bet_press_time_;
  const int step = held > kBetFastAfterMs ? 10 : bet_interval_ >= 100 ? 1 : 5;
  int32_t value = room.Betting + step * bet_sign_;
  if (room.GameMode != 0) value = std::max(value, 1);
  value = std::clamp<int32_t>(value, 0, static_cast<int32_t>(BetCap(room.GameMode)));
  room.Betting = static_cast<uint16_t>(value);
  bet_shown_ = value;
  view_.betting = std::to_string(value);
  bet_step_.Start(bet_interval_);
  ctx_.ScreenChanged(ScreenId::kRoom);
}

void RoomScreen::BetRelease() {
  if (bet_sign_ == 0) return;
  bet_sign_ = 0;
  bet_step_.Stop();
  ctx_.Room().Betting = static_cast<uint16_t>(bet_shown_);
  SendRoomState({}, SCOPE_ALL);
  RefreshRoom();
}

void RoomScreen::OptionClick(size_t option, bool checked) {
  if (option >= view_.option_enabled.size() || !view_.option_enabled[option]) return;
  TRoomState& room = ctx_.Room();
  const uint8_t value = checked ? 1 : 0;
  switch (option) {
    case 0:
      if (checked) {
        secret_dialog_open_ = true;
        ctx_.Nav().ShowAnew(ScreenId::kRoomPass);
        return;
      }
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
  SendRoomState({}, SCOPE_ALL);
  RefreshRoom();
}

void RoomScreen::SecretPasswordAnswered(bool ok, const std::string& password) {
  if (!secret_dialog_open_) return;
  secret_dialog_open_ = false;
  TRoomState& room = ctx_.Room();
  if (ok) {
    room.RoomPassword = password.substr(0, kRoomPasswordWidth - 1);
    room.Secret = 1;
  } else {
    room.Secret = 0;
  }
  SendRoomState({}, SCOPE_ALL);
  RefreshRoom();
}

bool RoomScreen::CheckBetCaps() {
  const TRoomState& room = ctx_.Room();
  const uint8_t mode = std::min<uint8_t>(room.GameMode, kGameModes - 1);
  auto refuse = [&](size_t first, size_t table) {
    const uint32_t cap = kBetCaps[table][mode];
    AddRoomLine(kColorBlue, ctx_.String(first));
    AddRoomLine(kColorBlue, ctx_.String(kModeName0 + mode) + ctx_.String(kBetCapBefore) +
                                " " + std::to_string(cap) + ctx_.String(kBetCapAfter));
    return true;
  };
  auto any_player = [&](uint8_t max_level) {
    for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
      if (room.Players[i].Key.Level <= max_level) return true;
    }
    return false;
  };
  if (ctx_.My().ServerIndex == 0) {
    if (any_player(5) && room.Betting > kBetCaps[1][mode]) return refuse(kBetTooHighLow, 1);
    return false;
  }
  if (any_player(5) && room.Betting > kBetCaps[2][mode]) return refuse(kBetTooHighLow, 2);
  if (any_player(10) && room.Betting > kBetCaps[3][mode]) return refuse(kBetTooHighMid, 3);
  return false;
}

bool RoomScreen::EveryPlayerReady() {
  const TRoomState& room = ctx_.Room();
  for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
    if (room.Players[i].Ready == 0) {
      AddRoomLine(kColorBlue, ctx_.String(kNotReady));
      return false;
    }
  }
  return true;
}

void RoomScreen::StartClick() {
  if (!IsHost() || ctx_.My().InRoom == 0) return;
  if (!countdown_ended_) ctx_.PlayUISound(UiSound::kButton);
  if (counting_down_ || CheckBetCaps()) return;
  TRoomState& room = ctx_.Room();
  TMyInfo& my = ctx_.My();
  my.MyPlayer.Ready = 1;
  room.Players[0].Ready = 1;
  if (!EveryPlayerReady()) return;
  if (room.TeamPlay != 0) {
    std::array<int, kTeams> members{};
    for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
      if (room.Players[i].Team < kTeams) ++members[room.Players[i].Team];
    }
    if (members[0] != 2 || members[1] != 2) {
      AddRoomLine(kColorBlue, ctx_.String(kTeamSplit));
      return;
    }
  }
  if (room.PlayerCount < 2 || room.Betting == 0 || countdown_ended_) {
    StartGame();
    return;
  }
  counting_down_ = true;
  course_list_visible_ = false;
  RefreshRoom();
  const std::string mode_name = ctx_.String(kModeName0 + std::min<size_t>(room.GameMode, 2));
  std::string text = Replace(ctx_.String(kCountdownAnnounce), "{GAMEMODE}", mode_name);
  text = Replace(text, "{BALL}", std::to_string(room.Betting));
  AnnounceBlue(text);
  AnnounceBlue(ctx_.String(kCountdownFollow));
  countdown_tag_ = kStartCountdown;
  countdown_.Start(kStartTickMs);
}

void RoomScreen::CountdownTick() {
  if (countdown_tag_ > 0) {
    AnnounceBlue(Replace(ctx_.String(kCountdownSecond), "{SEN}", std::to_string(countdown_tag_)));
    --countdown_tag_;
    return;
  }
  countdown_.Stop();
  countdown_tag_ = kStartCountdown;
  if (!counting_down_) return;
  counting_down_ = false;
  // Everything the start asked is asked again: a leaver may have changed the room.
  countdown_ended_ = true;
  StartClick();
  countdown_ended_ = false;
  RefreshRoom();
}

void RoomScreen::StartGame() {
  TRoomState& room = ctx_.Room();
  room.State = ROOMSTATE_PLAYING;
  SendRoomUpdate();
  ++game_starts_;
  RefreshRoom();
  if (game_() != nullptr) game_()->StartAsHost();
  if (on_game_start_) on_game_start_();
}

}  // namespace wz
