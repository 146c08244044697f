#include "client/core/screens/room_screen.h"

#include <algorithm>
#include <type_traits>
#include <variant>

#include "client/core/screens/room_creation.h"
#include "client/core/settings/client_text.h"
#include "client/core/social/memo_center.h"
#include "client/core/social/memo_wrap.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/game_setup/game_mode.h"

namespace wz::client {
namespace {

constexpr int kChatLineHeight = 18;
constexpr int kChatImageHeight = 147;

}  // namespace

RoomScreen::RoomScreen(const ScreenContext& ctx, ClientRoom& room, ClientSocial& social,
                       UserListState& user_list, std::function<ClientGame*()> game)
    : ctx_(ctx),
      room_(room),
      social_(social),
      user_list_(user_list),
      game_(std::move(game)),
      quick_start_(ctx.MakeTimer("quick start",
                                 [this] {
                                   quick_start_.Stop();
                                   StartClick();
                                 })),
      user_list_refresh_(ctx.MakeTimer("room user list", [this] {
        if (users_) {
          users_->RequestUserPage();
        } else {
          user_list_refresh_.Stop();
        }
      })) {
  SetChatImageHeight(kChatImageHeight);
}

RoomScreen::~RoomScreen() {
  room_.Close(*this);
  PacketRouter& router = ctx_.Session().Router();
  if (router.CurrentHandler() == this) router.SetPacketHandler(nullptr);
  // The small windows stop treating the client as in a room.
  social_.Room() = RoomHooks{};
}

void RoomScreen::Opened() {
  social_.Room() = SocialHooks();
  room_.Open(*this);
  user_list_refresh_.Stop();
  chat_lines_.clear();
  chat_top_line_ = 0;
  RefreshRoom();
  DrawChatWindow(false);
  ctx_.Session().Router().SetPacketHandler(this);
  if (IsHost()) {
    room_.Session().SendRoomUpdate();
    room_.Apply();
  }
  ctx_.SendKeepAlive();
  if (ctx_.My().QuickStart != 0) {
    quick_start_.Start(kQuickStartMs);
    AddRoomLine(kColorBlue, ctx_.String(text::kQuickStartLine));
  }
  reports_ = 0;
  // An observer let into a running game starts its own game, which waits for the game so far.
  if (ctx_.My().IsObserver != 0 && ctx_.My().GameRunning != 0) {
    if (ClientGame* game = game_()) game->StartAsJoiningObserver();
  }
}

void RoomScreen::ClubChosen(uint8_t club) {
  room_.Settings().ChooseClub(club);
  room_.Apply();
}

RoomHooks RoomScreen::SocialHooks() {
  RoomHooks hooks;
  hooks.open = true;
  hooks.send_notice_to_game = [this](const std::string& sender, const std::string& text, bool sound) {
    if (ClientGame* game = game_(); game != nullptr && ctx_.My().GameRunning != 0) {
      game->NoticeToGame(sound, sender, text);
    }
  };
  hooks.remove_user = [this](const TUserKey& user) { Kick(user); };
  hooks.refresh_chat_macros = [this] { RefreshRoom(); };
  hooks.other_players = [this] {
    std::vector<std::string> ids;
    for (const TPlayerSlot& slot : ctx_.Room().Players) {
      if (!slot.Key.UserID.empty() && slot.Key.UserID != room_.Session().OwnId()) {
        ids.push_back(slot.Key.UserID);
      }
    }
    return ids;
  };
  hooks.room_number = [this] { return ctx_.Room().RoomNumber; };
  hooks.club = [this] { return static_cast<int32_t>(ctx_.Room().Club); };
  hooks.wrap_memo = [this](const std::string& text) {
    return WrapMemoText(ctx_.Config().Cp(), text, kMemoBoxTextWidth, MemoCenter::kNoticePieceBytes,
                        [this](std::string_view line) { return ctx_.MemoBoxTextWidth(line); });
  };
  hooks.visible_chat_lines = [this] {
    std::vector<std::string> lines;
    const size_t first = static_cast<size_t>(std::max(chat_top_line_, 0));
    const size_t shown = static_cast<size_t>(std::max(chat_visible_lines_, 0));
    const size_t end = std::min(chat_lines_.size(), first + shown);
    for (size_t i = first; i < end; ++i) lines.push_back(chat_lines_[i].text);
    return lines;
  };
  return hooks;
}

void RoomScreen::ObserverListClick() {
  ObserverList& list = social_.Observers();
  if (list.IsOpen()) {
    list.Close();
    return;
  }
  const TRoomState& room = ctx_.Room();
  list.Open(room.Observers, room.ObserverCount);
}

void RoomScreen::AddRoomLine(int32_t color, const std::string& text) {
  if (chat_lines_.size() >= kChatLines) chat_lines_.erase(chat_lines_.begin());
  chat_lines_.push_back({color, text});
  chat_top_line_ = std::max(0, static_cast<int>(chat_lines_.size()) - chat_visible_lines_);
  DrawChatWindow(false);
}

void RoomScreen::SetChatImageHeight(int height) {
  const int usable = std::max(0, height - 8);
  chat_visible_lines_ = usable / kChatLineHeight + (usable % kChatLineHeight > 12 ? 1 : 0);
}

void RoomScreen::DrawChatWindow(bool) { ctx_.ScreenChanged(ScreenId::kRoom); }

void RoomScreen::ScrollChat(int top_line) {
  const int last = std::max(0, static_cast<int>(chat_lines_.size()) - chat_visible_lines_);
  chat_top_line_ = std::clamp(top_line, 0, last);
  DrawChatWindow(true);
}

void RoomScreen::SendChatInput() {
  const TMyInfo& my = ctx_.My();
  if (my.IsObserver != 0 && ctx_.Room().ObserverChat == 0) {
    chat_input_.clear();
    AddRoomLine(kColorRed, ctx_.String(text::kObserverMayNotChat));
    return;
  }
  const std::string text(CutToBytes(ctx_.Config().Cp(), chat_input_, kChatInputMax));
  if (HasForbiddenWord(ctx_.Config(), text)) {
    AddRoomLine(kColorBlue, ctx_.String(text::kForbiddenWord));
  } else {
    room_.Session().SendRoomChat({}, kColorBlack, 0, true, SCOPE_ALL, text);
    room_.Apply();
  }
  chat_input_.clear();
}

void RoomScreen::ChatKey(int function_key, bool modifiers) {
  if (modifiers) return;
  if (function_key >= 1 && function_key <= static_cast<int>(kChatMacroCount)) {
    chat_input_ += ctx_.Config().chat_macros[static_cast<size_t>(function_key - 1)];
  } else if (function_key != 0) {
    return;
  }
  SendChatInput();
}

void RoomScreen::MacroChosen(size_t macro) {
  if (macro >= kChatMacroCount) return;
  chat_input_ += ctx_.Config().chat_macros[macro];
  if (HasForbiddenWord(ctx_.Config(), chat_input_)) {
    AddRoomLine(kColorBlue, ctx_.String(text::kForbiddenWord));
    return;
  }
  SendChatInput();
}

void RoomScreen::GolferDownClick() {
  if (!room_.Settings().MayChooseGolfer()) return;
  ctx_.PlayUISound(UiSound::kPaging);
  room_.Settings().GolferDown();
  room_.Apply();
}

void RoomScreen::GolferUpClick() {
  if (!room_.Settings().MayChooseGolfer()) return;
  ctx_.PlayUISound(UiSound::kPaging);
  room_.Settings().GolferUp();
  room_.Apply();
}

void RoomScreen::UserListClick() {
  if (users_) {
    user_list_refresh_.Stop();
    users_.reset();
  } else {
    const ScreenContext& ctx = ctx_;
    users_ = std::make_unique<UserListModel>(
        user_list_,
        [ctx](std::span<const uint8_t> body) { ctx.GameConnection().SendFrame(body); },
        [ctx](UiSound sound) { ctx.PlayUISound(sound); });
    users_->RequestUserPage();
    user_list_refresh_.Start(kUserListRefreshMs);
  }
  ctx_.ScreenChanged(ScreenId::kRoom);
}

void RoomScreen::ClickWhileGameRuns() {
  if (ctx_.My().GameRunning == 0) return;
  const std::string& text = ctx_.String(text::kGameRunsLine);
  if (!chat_lines_.empty() && chat_lines_.back().text == text) return;
  AddRoomLine(kColorBlue, text);
}

bool RoomScreen::ReportKey() {
  if (reports_ >= kMaxReports) return false;
  // Only a report that went out counts, and only that one is thanked for.
  const ReportOutcome outcome = social_.ReportRoomChat();
  if (outcome == ReportOutcome::kSent) ++reports_;
  social_.AnswerReport(outcome);
  return true;
}

void RoomScreen::RefreshRoom() {
  TRoomState& room = ctx_.Room();
  const TMyInfo& my = ctx_.My();
  RoomSession& session = room_.Session();
  const RoomSettings& settings = room_.Settings();
  session.ApplyHostClamps();
  social_.Observers().FillObservers(room.Observers, room.ObserverCount);
  const bool host = IsHost();
  const bool observer = my.IsObserver != 0;
  const bool guest = my.Guest != 0;
  const bool free_account = my.AccountClass == "E";
  const bool team_play = room.TeamPlay != 0;
  RoomView v;
  // No input while the own game runs.
  v.enabled = !session.Leaving() && my.GameRunning == 0;
  v.popup_mode = host ? 1 : 2;
  room_.KeepupFollowsHost();

  // Row 0 shows the own slot (the host's for an observer), the others follow in slot order.
  const size_t own = observer ? 0 : session.FindPlayer(session.OwnId()).value_or(0);
  std::vector<size_t> order;
  if (room.PlayerCount > 0) order.push_back(own);
  for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
    if (i != own) order.push_back(i);
  }
  for (size_t row = 0; row < order.size(); ++row) {
    const TPlayerSlot& slot = room.Players[order[row]];
    RoomRowView& r = v.rows[row];
    r.visible = true;
    r.key = slot.Key;
    r.golfer_type = slot.GolferType;
    r.host_mark = order[row] == 0;
    r.ready_mark = order[row] != 0 && slot.Ready != 0;
    r.balls = std::max(0, slot.Balls);
    // "Balls: 1000": the caption and the count, as the other captions of the screen read.
    r.balls_label = ctx_.String(text::kBallsCaption) + ": " + std::to_string(r.balls);
    r.team_visible = team_play;
    r.team = slot.Team;
  }

  v.number = RoomNumberText(ctx_, int64_t{room.RoomNumber} + 1);
  v.name = WithoutLineBreaks(room.RoomName);
  v.secret = room.Secret != 0;
  v.level = room.GameLevel;
  // The level buttons show which level is set, whoever looks.
  if (room.GameLevel < kGameLevelCount) v.level_set[room.GameLevel] = true;
  v.club = room.Club;
  const std::vector<TClubInfo>& clubs = ctx_.Config().game_info.clubs;
  if (room.Club < clubs.size() && room.Course < clubs[room.Club].course_count &&
      room.Course < kCoursesPerClub) {
    v.course_name = clubs[room.Club].courses[room.Course].name;
  }
  v.betting = std::to_string(room.Betting);
  v.mode_name =
      ctx_.String(text::kModeName0 + std::min<size_t>(room.GameMode, kGameModeCount - 1));
  v.option_checked = {room.Secret != 0,  room.ObserversAllowed != 0, room.ObserverChat != 0,
                      team_play,         room.OptNear != 0,          room.OptLongist != 0,
                      room.OptGive != 0};
  // The prizes and the give belong to the match-play modes.
  const bool match_play = room.GameMode != GameMode::kStrokePlay;
  v.option_visible = {true, true, room.ObserversAllowed != 0, true, match_play, match_play,
                      match_play};

  v.start_visible = host;
  v.start_enabled = host;
  v.ready_visible = !host && !observer;
  v.ready_at_start_place = v.ready_visible;

  // The host's controls; all of them stay off while the start counts down.
  const bool controls = host && !settings.CountingDown();
  v.option_enabled.fill(controls);
  v.level_enabled.fill(controls);
  v.mode_enabled = controls;
  v.bet_enabled = controls;
  v.course_enabled = controls;
  if (room.GameLevel == GameLevel::kBeginner) {
    v.bet_enabled = false;
    v.mode_enabled = false;
  }
  v.team_buttons_visible = team_play;
  if (team_play) {
    v.mode_enabled = false;
    const uint16_t own_team = my.MyPlayer.Team;
    v.team_enabled = {!observer && own_team != 0 && !settings.CountingDown(),
                      !observer && own_team != 1 && !settings.CountingDown()};
  }
  if (guest) {
    v.bet_enabled = false;
    v.betting_visible = false;
  }
  if (free_account) {
    v.option_enabled.fill(false);
    v.mode_enabled = false;
    v.bet_enabled = false;
    v.level_enabled[0] = false;
  }
  v.golfer_visible = !observer;
  v.golfer_enabled = !guest && !settings.CountingDown();
  if (guest) v.option_enabled[3] = false;
  v.course_list_visible = course_list_visible_ && v.course_enabled;
  v.course_list = view_.course_list;
  view_ = std::move(v);
  ctx_.ScreenChanged(ScreenId::kRoom);
}

// ---- The room's protocol, settings and start ------------------------------------------------

bool RoomScreen::HandlePacket(int32_t code, std::span<const uint8_t> body) {
  switch (code) {
    case PKT_USER_LIST:
      if (users_) {
        if (const std::optional<UserPageAnswer> answer = DecodeUserPageAnswer(body)) {
          users_->ReceiveUserPage(*answer);
          ctx_.ScreenChanged(ScreenId::kRoom);
        }
      }
      return true;
    default:
      return false;
  }
}

bool RoomScreen::QuitClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  const bool left = room_.Session().Leave();
  room_.Apply();
  return left;
}

void RoomScreen::Kick(const TUserKey& key) {
  room_.Session().Kick(key);
  room_.Apply();
}

void RoomScreen::ReadyClick() {
  if (!room_.Settings().MayBeReady()) return;
  ctx_.PlayUISound(UiSound::kButton);
  room_.Settings().ToggleReady();
  room_.Apply();
}

void RoomScreen::TeamClick(uint16_t team) {
  if (team >= kTeams || !view_.team_buttons_visible || !view_.team_enabled[team]) return;
  ctx_.PlayUISound(UiSound::kButton);
  room_.Settings().ChooseTeam(team);
  room_.Apply();
}

void RoomScreen::LevelClick(uint8_t level) {
  if (level >= kGameLevelCount || !view_.level_enabled[level]) return;
  room_.Settings().ChooseLevel(level);
  room_.Apply();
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
  if (view_.course_enabled) {
    // Only a row the club has changes the course.
    const bool listed = row && *row < view_.course_list.size();
    room_.Settings().ChooseCourse(listed ? row : std::nullopt);
    room_.Apply();
  }
  RefreshRoom();
}

void RoomScreen::ModeClick(int step) {
  if (!view_.mode_enabled) return;
  room_.Settings().StepMode(step);
  room_.Apply();
}

void RoomScreen::BetPress(int sign) {
  if (!view_.bet_enabled) return;
  ctx_.PlayUISound(UiSound::kPaging);
  room_.Settings().BetPress(sign, ctx_.GetClock().TimeMs());
  room_.Apply();
}

void RoomScreen::BetRelease() {
  room_.Settings().BetRelease();
  room_.Apply();
}

void RoomScreen::OptionClick(size_t option, bool checked) {
  if (option >= view_.option_enabled.size() || !view_.option_enabled[option]) return;
  // The secret box is ticked through its password dialog.
  if (option == 0 && checked) {
    secret_dialog_open_ = true;
    ctx_.Nav().ShowAnew(ScreenId::kRoomPass);
    return;
  }
  room_.Settings().SetOption(option, checked);
  room_.Apply();
}

void RoomScreen::SecretPasswordAnswered(bool ok, const std::string& password) {
  if (!secret_dialog_open_) return;
  secret_dialog_open_ = false;
  room_.Settings().SecretAnswered(ok, password);
  room_.Apply();
}

void RoomScreen::StartClick() {
  if (!room_.Settings().MayStart()) return;
  ctx_.PlayUISound(UiSound::kButton);
  room_.Settings().Start();
  if (room_.Settings().CountingDown()) course_list_visible_ = false;
  room_.Apply();
}

bool RoomScreen::CheckBetCaps() {
  const bool refused = room_.Settings().CheckBetCaps();
  room_.Apply();
  return refused;
}

// ---- What the room asks -----------------------------------------------------------------------

void RoomScreen::RoomAsked(const RoomEvent& event) {
  std::visit(
      [&](const auto& e) {
        using E = std::decay_t<decltype(e)>;
        if constexpr (std::is_same_v<E, room_event::Line>) {
          AddRoomLine(e.color, e.text);
        } else if constexpr (std::is_same_v<E, room_event::Refresh>) {
          RefreshRoom();
        } else if constexpr (std::is_same_v<E, room_event::BetShown>) {
          view_.betting = std::to_string(e.value);
          ctx_.ScreenChanged(ScreenId::kRoom);
        } else if constexpr (std::is_same_v<E, room_event::Leaving>) {
          view_.enabled = false;
          ctx_.ScreenChanged(ScreenId::kRoom);
        } else if constexpr (std::is_same_v<E, room_event::Left>) {
          LeftRoom(e.message);
        }
      },
      event);
}

// The client is out of the room: the lobby comes back, with the message when there is one.
void RoomScreen::LeftRoom(std::optional<size_t> message) {
  quick_start_.Stop();
  user_list_refresh_.Stop();
  ctx_.Nav().Show(ScreenId::kLobby);
  ctx_.Nav().Close(ScreenId::kRoom);
  if (message) ctx_.ShowMsg({ctx_.String(*message)});
}

}  // namespace wz::client
