#include "client/core/screens/room_screen.h"

#include <algorithm>

#include "client/core/screens/room_creation.h"
#include "client/core/social/memo_center.h"
#include "client/core/social/memo_wrap.h"
#include "protocol/frame/packet_codes.h"

namespace wz {
namespace {

enum ScreenText : size_t {
  kObserverMayNotChat = 44,
  kModeName0 = 64,
  kQuickStartLine = 84,
  kBallsCaption = 92,
  kForbiddenWord = 127,
  kReport1 = 128,
  kReport2 = 129,
};

constexpr int kChatLineHeight = 18;
constexpr int kChatImageHeight = 147;

}  // namespace

RoomScreen::RoomScreen(const ScreenContext& ctx, ClientSocial& social, UserListState& user_list,
                       std::function<ClientGame*()> game)
    : ctx_(ctx),
      social_(social),
      user_list_(user_list),
      game_(std::move(game)),
      tables_(RoomTables::Of(ctx.Config().game_info)),
      keepup_(ctx.MakeTimer("room keep-up", [this] { KeepupTick(); })),
      ring_check_(ctx.MakeTimer("room ring", [this] { CheckRing(); })),
      out_wait_(ctx.MakeTimer("room leave wait",
                              [this] {
                                // The leave was not taken in time: this client goes alone and
                                // leaves the room to the others.
                                out_wait_.Stop();
                                LeaveToLobby(std::nullopt);
                              })),
      countdown_(ctx.MakeTimer("room countdown", [this] { CountdownTick(); })),
      bet_step_(ctx.MakeTimer("bet step", [this] { BetStep(); })),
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
  PacketRouter& router = ctx_.Session().Router();
  if (router.CurrentHandler() == this) router.SetPacketHandler(nullptr);
  // The small windows stop treating the client as in a room.
  social_.Room() = RoomHooks{};
}

void RoomScreen::Opened() {
  social_.Room() = SocialHooks();
  ring_check_.Start(kConCheckMs);
  heartbeat_time_ = ctx_.GetClock().TimeMs();
  heartbeat_sender_.clear();
  ring_predecessor_.clear();
  user_list_refresh_.Stop();
  chat_lines_.clear();
  chat_top_line_ = 0;
  RefreshRoom();
  DrawChatWindow(false);
  ctx_.Session().Router().SetPacketHandler(this);
  if (IsHost()) SendRoomUpdate();
  ctx_.SendKeepAlive();
  if (ctx_.My().QuickStart != 0) {
    quick_start_.Start(kQuickStartMs);
    AddRoomLine(kColorBlue, ctx_.String(kQuickStartLine));
  }
  reports_ = 0;
  // An observer let into a running game starts its own game, which waits for the game so far.
  if (ctx_.My().IsObserver != 0 && ctx_.My().GameRunning != 0) {
    if (ClientGame* game = game_()) game->StartAsJoiningObserver();
  }
}

void RoomScreen::ClubChosen(uint8_t club) {
  TRoomState& room = ctx_.Room();
  room.Club = club;
  room.Course = 0;
  SendRoomState({}, SCOPE_ALL);
  RefreshRoom();
}

RoomHooks RoomScreen::SocialHooks() {
  RoomHooks hooks;
  hooks.open = true;
  hooks.send_notice_to_game = [this](const std::string& sender, const std::string& text, bool sound) {
    if (ctx_.My().GameRunning != 0 && game_() != nullptr) {
      game_()->Runner().Router().SendNoticeToGame(sound, sender, text);
    }
  };
  hooks.remove_user = [this](const TUserKey& user) { Kick(user); };
  hooks.refresh_chat_macros = [this] { RefreshRoom(); };
  hooks.other_players = [this] {
    std::vector<std::string> ids;
    for (const TPlayerSlot& slot : ctx_.Room().Players) {
      if (!slot.Key.UserID.empty() && slot.Key.UserID != OwnId()) ids.push_back(slot.Key.UserID);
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
    const size_t end = std::min(chat_lines_.size(), first + static_cast<size_t>(std::max(chat_visible_lines_, 0)));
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

void RoomScreen::KeepupTick() {
  if (IsHost()) {
    SendRoomUpdate();
  } else {
    keepup_.Stop();
  }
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
    AddRoomLine(kColorRed, ctx_.String(kObserverMayNotChat));
    return;
  }
  const std::string text(CutToBytes(ctx_.Config().Cp(), chat_input_, kChatInputMax));
  if (HasForbiddenWord(ctx_.Config(), text)) {
    AddRoomLine(kColorBlue, ctx_.String(kForbiddenWord));
  } else {
    SendRoomChat({}, kColorBlack, 0, true, SCOPE_ALL, text);
  }
  chat_input_.clear();
}

void RoomScreen::ChatKey(int function_key, bool modifiers) {
  if (modifiers) return;
  if (function_key >= 1 && function_key <= static_cast<int>(kClientChatMacroCount)) {
    chat_input_ += ctx_.Config().chat_macros[static_cast<size_t>(function_key - 1)];
  } else if (function_key != 0) {
    return;
  }
  SendChatInput();
}

void RoomScreen::MacroChosen(size_t macro) {
  if (macro >= kClientChatMacroCount) return;
  chat_input_ += ctx_.Config().chat_macros[macro];
  if (HasForbiddenWord(ctx_.Config(), chat_input_)) {
    AddRoomLine(kColorBlue, ctx_.String(kForbiddenWord));
    return;
  }
  SendChatInput();
}

void RoomScreen::GolferDownClick() {
  TMyInfo& my = ctx_.My();
  if (my.IsObserver != 0 || my.Guest != 0) return;
  ctx_.PlayUISound(UiSound::kPaging);
  const uint16_t count = tables_.golfer_count;
  uint16_t& golfer = my.MyPlayer.GolferType;
  golfer = golfer + 1 >= count ? 0 : golfer + 1;
  if (my.AccountClass == "E" && golfer > 1) golfer = 0;
  SendPlayerState({}, SCOPE_ALL);
  RefreshRoom();
}

void RoomScreen::GolferUpClick() {
  TMyInfo& my = ctx_.My();
  if (my.IsObserver != 0 || my.Guest != 0) return;
  ctx_.PlayUISound(UiSound::kPaging);
  const uint16_t count = tables_.golfer_count;
  uint16_t& golfer = my.MyPlayer.GolferType;
  // With no golfers to choose from the choice stays at 0.
  golfer = golfer == 0 ? static_cast<uint16_t>(count == 0 ? 0 : count - 1) : golfer - 1;
  if (my.AccountClass == "E" && golfer > 1) golfer = 1;
  SendPlayerState({}, SCOPE_ALL);
  RefreshRoom();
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

bool RoomScreen::ReportKey() {
  if (reports_ >= kMaxReports) return false;
  ++reports_;
  social_.ReportRoomChat();
  ctx_.ShowMsg({ctx_.String(kReport1), ctx_.String(kReport2)});
  return true;
}

void RoomScreen::ApplyHostClamps() {
  if (!IsHost()) return;
  TRoomState& room = ctx_.Room();
  const TMyInfo& my = ctx_.My();
  if (room.GameLevel == 2) {
    room.GameMode = 0;
    room.Betting = 0;
  }
  if (my.Guest != 0) {
    room.GameLevel = 2;
    room.GameMode = 0;
    room.Betting = 0;
  }
  if (my.AccountClass == "E" && room.GameLevel == 0) room.GameLevel = 1;
}

void RoomScreen::RefreshRoom() {
  TRoomState& room = ctx_.Room();
  const TMyInfo& my = ctx_.My();
  ApplyHostClamps();
  social_.Observers().FillObservers(room.Observers, room.ObserverCount);
  const bool host = IsHost();
  const bool observer = my.IsObserver != 0;
  const bool guest = my.Guest != 0;
  const bool free_account = my.AccountClass == "E";
  const bool team_play = room.TeamPlay != 0;
  RoomView v;
  // No input while the own game runs.
  v.enabled = !leaving_ && my.GameRunning == 0;
  v.popup_mode = host ? 1 : 2;
  if (host && !keepup_.IsRunning()) {
    keepup_.Start(kKeepupMs);
  } else if (!host) {
    keepup_.Stop();
  }

  // Row 0 shows the own slot (the host's for an observer), the others follow in slot order.
  const size_t own = observer ? 0 : FindPlayer(OwnId()).value_or(0);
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
    r.team_visible = team_play;
    r.team = slot.Team;
  }

  v.number = std::to_string(room.RoomNumber + 1);
  v.name = WithoutLineBreaks(room.RoomName);
  v.secret = room.Secret != 0;
  v.level = room.GameLevel;
  v.club = room.Club;
  const std::vector<TClubInfo>& clubs = ctx_.Config().game_info.clubs;
  if (room.Club < clubs.size() && room.Course < clubs[room.Club].course_count &&
      room.Course < kCoursesPerClub) {
    v.course_name = clubs[room.Club].courses[room.Course].name;
  }
  v.betting = std::to_string(room.Betting);
  v.mode_name = ctx_.String(kModeName0 + std::min<size_t>(room.GameMode, 2));
  v.option_checked = {room.Secret != 0,  room.ObserversAllowed != 0, room.ObserverChat != 0,
                      team_play,         room.OptNear != 0,          room.OptLongist != 0,
                      room.OptGive != 0};
  v.option_visible = {true, true, room.ObserversAllowed != 0, true, room.GameMode != 0,
                      room.GameMode != 0, room.GameMode != 0};

  v.start_visible = host;
  v.start_enabled = host;
  v.ready_visible = !host && !observer;
  v.ready_at_start_place = v.ready_visible;

  // The host's controls; all of them stay off while the start counts down.
  const bool controls = host && !counting_down_;
  v.option_enabled.fill(controls);
  v.level_enabled.fill(controls);
  v.mode_enabled = controls;
  v.bet_enabled = controls;
  v.course_enabled = controls;
  if (room.GameLevel == 2) {
    v.bet_enabled = false;
    v.mode_enabled = false;
  }
  v.team_buttons_visible = team_play;
  if (team_play) {
    v.mode_enabled = false;
    const uint16_t own_team = my.MyPlayer.Team;
    v.team_enabled = {!observer && own_team != 0 && !counting_down_,
                      !observer && own_team != 1 && !counting_down_};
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
  v.golfer_enabled = !guest && !counting_down_;
  if (guest) v.option_enabled[3] = false;
  v.course_list_visible = course_list_visible_ && v.course_enabled;
  v.course_list = view_.course_list;
  view_ = std::move(v);
  ctx_.ScreenChanged(ScreenId::kRoom);
}

}  // namespace wz
