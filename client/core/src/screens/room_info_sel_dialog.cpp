#include "client/core/screens/room_info_sel_dialog.h"

#include <algorithm>

#include "client/core/screens/room_creation.h"
#include "client/core/settings/client_text.h"
#include "platform/text/code_page.h"
#include "protocol/game_setup/game_level.h"

namespace wz::client {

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

}  // namespace wz::client
