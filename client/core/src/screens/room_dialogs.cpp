#include "client/core/screens/room_dialogs.h"

#include <algorithm>

#include "client/core/settings/client_text.h"
#include "platform/text/code_page.h"
#include "protocol/game_setup/game_level.h"

namespace wz::client {
namespace {

// The lobby stays under the create dialog and the club picker; its handler takes the answer.
void RequestRoomCreation(const ScreenContext& ctx) {
  if (!ctx.Nav().IsOpen(ScreenId::kLobby)) ctx.Nav().Show(ScreenId::kLobby);
  ctx.Nav().After([ctx] {
    if (ctx.Nav().IsOpen(ScreenId::kLobby)) SendRoomCreateRequest(ctx.Session());
  });
}

}  // namespace

std::string WithoutLineBreaks(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

std::string RoomNumberText(const ScreenContext& ctx, int64_t shown_number) {
  const std::string number = std::to_string(shown_number);
  const std::string& pattern = ctx.String(text::kRoomNumberText);
  if (pattern.find("{NO}") == std::string::npos) return number;
  std::string text;
  for (size_t at = 0; at < pattern.size();) {
    if (pattern.compare(at, 4, "{NO}") == 0) {
      text += number;
      at += 4;
    } else {
      text += pattern[at++];
    }
  }
  return text;
}

std::string DefaultRoomName(const ScreenContext& ctx) {
  const std::string name =
      ctx.String(text::kDefaultRoomName) + " [" + ctx.My().UserKey.UserID + "]";
  return std::string(CutToBytes(ctx.Config().Cp(), name, TRoomSummary::kNameWidth - 1));
}

void BeginNewRoom(const ScreenContext& ctx) {
  ctx.PlayUISound(UiSound::kButton);
  ctx.My().QuickStart = 0;
  ctx.Nav().Show(ScreenId::kRoomInfoSel);
}

void BeginQuickStart(const ScreenContext& ctx) {
  ctx.PlayUISound(UiSound::kButton);
  ctx.My().QuickStart = 1;
  // A quick room takes a fresh name, no password and, on the first run, the dialog's defaults.
  TRoomState& room = ctx.Room();
  if (room.MaxPlayers == 0) {
    room.MaxPlayers = ctx.My().Guest != 0 ? 2 : kRoomPlayers;
    room.ObserversAllowed = 1;
    room.ObserverChat = 1;
    room.MaxObservers = kRoomObservers;
    room.GameLevel = std::min<uint8_t>(ctx.Config().options.last_level, kGameLevelCount - 1);
  }
  room.RoomName = DefaultRoomName(ctx);
  room.Secret = 0;
  room.RoomPassword.clear();
  ctx.Nav().Show(ScreenId::kClubSel);
}

void SendRoomCreateRequest(ClientSession& session) {
  session.WaitForAnswer();
  RoomCreateRequest request;
  request.observers_allowed = session.Room().ObserversAllowed;
  request.room = SummaryOf(session.Room());
  request.room.PlayerKeys = {};
  request.room.PlayerKeys[0] = session.My().UserKey;
  session.GameServer().SendFrame(EncodeRoomCreateRequest(request));
}

RoomInfoSelDialog::RoomInfoSelDialog(const ScreenContext& ctx) : ctx_(ctx) {
  ctx_.Room().RoomPassword.clear();
  name_ = DefaultRoomName(ctx_);
  if (ctx_.My().Guest != 0) {
    count_buttons_visible_ = false;
    max_users_ = 2;
    ctx_.Room().MaxPlayers = 2;
  }
}

void RoomInfoSelDialog::MaxUserClick(int step) {
  max_users_ = std::clamp(max_users_ + step, 1, static_cast<int>(kRoomPlayers));
  ctx_.Room().MaxPlayers = static_cast<uint8_t>(max_users_);
}

bool RoomInfoSelDialog::TakeFocusRequest() {
  const bool request = focus_request_;
  focus_request_ = false;
  return request;
}

void RoomInfoSelDialog::OkClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  const std::string name = WithoutLineBreaks(name_);
  if (TrimBlanks(name).empty()) {
    focus_request_ = true;
    ctx_.ShowMsg({ctx_.String(text::kEmptyName)});
    return;
  }
  if (HasForbiddenWord(ctx_.Config(), name)) {
    ctx_.ShowMsg({ctx_.String(text::kForbiddenWord)});
    return;
  }
  TRoomState& room = ctx_.Room();
  room.RoomName = std::string(CutToBytes(ctx_.Config().Cp(), name, kNameBytes));
  room.MaxPlayers = static_cast<uint8_t>(max_users_);
  room.RoomNumber = 0;
  room.Secret = 0;
  room.ObserversAllowed = 1;
  room.ObserverChat = 1;
  room.MaxObservers = kRoomObservers;
  // The last level may be any digit; a room has three levels.
  room.GameLevel = std::min<uint8_t>(ctx_.Config().options.last_level, kGameLevelCount - 1);
  room.Betting = 0;
  room.TeamPlay = 0;
  room.OptNear = 0;
  room.OptLongist = 0;
  room.OptGive = 0;
  room.RoomPassword.clear();
  if (ctx_.My().Guest != 0) {
    room.MaxPlayers = 2;
    room.GameLevel = LevelNumber(GameLevel::kBeginner);
    room.Club = static_cast<uint8_t>(ctx_.Config().game_info.guest_club);
    room.Course = ctx_.Config().game_info.guest_course;
    ctx_.Nav().Close(ScreenId::kRoomInfoSel);
    RequestRoomCreation(ctx_);
    return;
  }
  ctx_.Nav().Close(ScreenId::kRoomInfoSel);
  ctx_.Nav().Show(ScreenId::kClubSel);
}

void RoomInfoSelDialog::CloseClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.Nav().Close(ScreenId::kRoomInfoSel);
  ctx_.Nav().Show(ScreenId::kLobby);
}

ClubSelScreen::ClubSelScreen(const ScreenContext& ctx, int32_t& first_club,
                             std::function<void(uint8_t club)> change_room_club)
    : ctx_(ctx), first_club_(first_club), change_room_club_(std::move(change_room_club)) {
  const ClientGameInfo& info = ctx_.Config().game_info;
  const TMyInfo& my = ctx_.My();
  for (size_t position = 0; position < info.club_order.size(); ++position) {
    ClubButton button;
    button.club = info.club_order[position];
    const bool known = button.club < info.clubs.size();
    if (my.AccountClass == "E" && (!known || !info.clubs[button.club].free)) {
      button.enabled = false;
      button.overlay = "PPayment.bmp";
    } else if (my.Guest != 0 && button.club != info.guest_club) {
      button.enabled = false;
      button.overlay = "PNotUse.bmp";
    }
    buttons_.push_back(button);
  }
  ShowClubPage();
}

void ClubSelScreen::ShowClubPage() {
  const int32_t first = first_club_;
  size_t slot = 0;
  for (size_t j = 0; j < buttons_.size(); ++j) {
    const bool shown = static_cast<int32_t>(j) >= first && static_cast<int32_t>(j) < first + 4;
    buttons_[j].slot = shown ? std::optional<size_t>(slot++) : std::nullopt;
  }
  ctx_.ScreenChanged(ScreenId::kClubSel);
}

void ClubSelScreen::ScrollLeftClick() {
  ctx_.PlayUISound(UiSound::kButton);
  if (first_club_ <= 0) return;
  first_club_ = std::max(first_club_ - 4, 0);
  ShowClubPage();
}

void ClubSelScreen::ScrollRightClick() {
  // Only to a page that shows a club.
  if (first_club_ + static_cast<int32_t>(kPerPage) >= static_cast<int32_t>(buttons_.size())) {
    return;
  }
  first_club_ += 4;
  ShowClubPage();
}

void ClubSelScreen::ClubClick(size_t position) {
  if (position >= buttons_.size() || !buttons_[position].enabled || !buttons_[position].slot) return;
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  const uint16_t club = buttons_[position].club;
  const std::vector<TClubInfo>& clubs = ctx_.Config().game_info.clubs;
  if (club >= clubs.size() || club > UINT8_MAX) return;
  if (clubs[club].premium) {
    const TMyInfo& my = ctx_.My();
    std::optional<size_t> refusal;
    if (my.MemberClass == "R") {
      refusal = text::kPremiumCreateR;
    } else if (my.MemberClass == "P" && my.Restricted != 0) {
      refusal = text::kPremiumRestrictedP;
    } else if (my.MemberClass == "T" && my.Restricted != 0) {
      refusal = text::kPremiumRestrictedT;
    }
    if (refusal) {
      ctx_.ShowMsg({ctx_.String(*refusal)});
      return;
    }
  }
  // A room entered while the picker was open takes the host's choice.
  if (ctx_.Nav().IsOpen(ScreenId::kRoom)) {
    if (ctx_.My().IsHost == 0) return;
    change_room_club_(static_cast<uint8_t>(club));
    ctx_.Nav().Close(ScreenId::kClubSel);
    return;
  }
  TRoomState& room = ctx_.Room();
  room.Club = static_cast<uint8_t>(club);
  room.Course = 0;
  ctx_.Nav().Close(ScreenId::kClubSel);
  RequestRoomCreation(ctx_);
}

void ClubSelScreen::BeforeClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  if (!ctx_.Nav().IsOpen(ScreenId::kRoom)) ctx_.Nav().Show(ScreenId::kLobby);
  ctx_.Nav().Close(ScreenId::kClubSel);
}

void GameSelDialog::FastGameClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.Nav().Close(ScreenId::kGameSel);
  ctx_.Nav().After([ctx = ctx_] {
    if (ctx.Nav().IsOpen(ScreenId::kLobby)) BeginQuickStart(ctx);
  });
}

void GameSelDialog::CreateRoomClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.Nav().Close(ScreenId::kGameSel);
  ctx_.Nav().After([ctx = ctx_] {
    if (ctx.Nav().IsOpen(ScreenId::kLobby)) BeginNewRoom(ctx);
  });
}

void GameSelDialog::CloseClick() {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  ctx_.Nav().Close(ScreenId::kGameSel);
  closed_ = true;
}

void GameSelDialog::NextShowClick(bool ticked) {
  ctx_.Options().start_dialog = !ticked;
  ctx_.SaveOptions();
}

void RoomPassDialog::OkClick() { Close(true); }
void RoomPassDialog::CancelClick() { Close(false); }

void RoomPassDialog::Close(bool ok) {
  const HandlerScope handling(&ctx_.Nav());
  ctx_.PlayUISound(UiSound::kButton);
  const std::string password(CutToBytes(ctx_.Config().Cp(), password_, kMaxPassword));
  if (ok) ctx_.Room().RoomPassword = password;
  ctx_.Nav().Close(ScreenId::kRoomPass);
  ctx_.Nav().After([answered = answered_, ok, password] { answered(ok, password); });
}

}  // namespace wz::client
