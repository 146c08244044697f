#include "client/core/screens/club_sel_screen.h"

#include <algorithm>

#include "client/core/screens/room_creation.h"
#include "client/core/settings/client_text.h"

namespace wz::client {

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

}  // namespace wz::client
