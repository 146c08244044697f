#include "client/core/screens/room_creation.h"

#include <algorithm>

#include "client/core/client_core.h"
#include "client/core/screens/lobby_screen.h"
#include "client/core/screens/room_screen.h"
#include "platform/text/code_page.h"

namespace wz {
namespace {

enum CreationText : size_t {
  kEmptyName = 125,
  kForbiddenWord = 127,
  kPremiumRestrictedP = 134,
  kPremiumRestrictedT = 135,
  kPremiumCreateR = 136,
};

// The lobby stays under the create dialog and the club picker; its handler takes the answer.
void SendCreateRoom(ClientCore& client) {
  if (client.Lobby() == nullptr) client.ShowScreen(ScreenId::kLobby);
  client.Nav().After([&client] {
    if (LobbyScreen* lobby = client.Lobby()) lobby->SendCreateRoom();
  });
}

}  // namespace

std::string WithoutLineBreaks(std::string text) {
  std::replace_if(text.begin(), text.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
  return text;
}

RoomInfoSelDialog::RoomInfoSelDialog(ClientCore& client) : client_(client) {
  client_.Room().RoomPassword.clear();
  name_ = DefaultRoomName(client_);
  if (client_.My().Guest != 0) {
    count_buttons_visible_ = false;
    max_users_ = 2;
    client_.Room().MaxPlayers = 2;
  }
}

void RoomInfoSelDialog::MaxUserClick(int step) {
  max_users_ = std::clamp(max_users_ + step, 1, static_cast<int>(kRoomPlayers));
  client_.Room().MaxPlayers = static_cast<uint8_t>(max_users_);
}

bool RoomInfoSelDialog::TakeFocusRequest() {
  const bool request = focus_request_;
  focus_request_ = false;
  return request;
}

void RoomInfoSelDialog::OkClick() {
  const HandlerScope handling(&client_.Nav());
  client_.PlayUISound(UiSound::kButton);
  const std::string name = WithoutLineBreaks(name_);
  if (TrimBlanks(name).empty()) {
    focus_request_ = true;
    client_.ShowMsg({client_.String(kEmptyName)});
    return;
  }
  if (HasForbiddenWord(client_.Config(), name)) {
    client_.ShowMsg({client_.String(kForbiddenWord)});
    return;
  }
  TRoomState& room = client_.Room();
  room.RoomName = std::string(CutToBytes(client_.Config().Cp(), name, kNameBytes));
  room.MaxPlayers = static_cast<uint8_t>(max_users_);
  room.RoomNumber = 0;
  room.Secret = 0;
  room.ObserversAllowed = 1;
  room.ObserverChat = 1;
  room.MaxObservers = kRoomObservers;
  // The last level may be any digit; a room has three levels.
  room.GameLevel = std::min<uint8_t>(client_.Config().options.last_level, kGameLevels - 1);
  room.Betting = 0;
  room.TeamPlay = 0;
  room.OptNear = 0;
  room.OptLongist = 0;
  room.OptGive = 0;
  room.RoomPassword.clear();
  ClientCore& client = client_;
  if (client.My().Guest != 0) {
    room.MaxPlayers = 2;
    room.GameLevel = 2;
    room.Club = static_cast<uint8_t>(client.Config().game_info.guest_club);
    room.Course = client.Config().game_info.guest_course;
    client.CloseScreen(ScreenId::kRoomInfoSel);
    SendCreateRoom(client);
    return;
  }
  client.CloseScreen(ScreenId::kRoomInfoSel);
  client.ShowScreen(ScreenId::kClubSel);
}

void RoomInfoSelDialog::CloseClick() {
  const HandlerScope handling(&client_.Nav());
  client_.PlayUISound(UiSound::kButton);
  client_.CloseScreen(ScreenId::kRoomInfoSel);
  client_.ShowScreen(ScreenId::kLobby);
}

ClubSelScreen::ClubSelScreen(ClientCore& client) : client_(client) {
  const ClientGameInfo& info = client_.Config().game_info;
  const TMyInfo& my = client_.My();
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
  const int32_t first = client_.FirstClub();
  size_t slot = 0;
  for (size_t j = 0; j < buttons_.size(); ++j) {
    const bool shown = static_cast<int32_t>(j) >= first && static_cast<int32_t>(j) < first + 4;
    buttons_[j].slot = shown ? std::optional<size_t>(slot++) : std::nullopt;
  }
  client_.ScreenChanged(ScreenId::kClubSel);
}

void ClubSelScreen::ScrollLeftClick() {
  client_.PlayUISound(UiSound::kButton);
  if (client_.FirstClub() <= 0) return;
  client_.SetFirstClub(std::max(client_.FirstClub() - 4, 0));
  ShowClubPage();
}

void ClubSelScreen::ScrollRightClick() {
  // Only to a page that shows a club.
  if (client_.FirstClub() + static_cast<int32_t>(kPerPage) >= static_cast<int32_t>(buttons_.size())) {
    return;
  }
  client_.SetFirstClub(client_.FirstClub() + 4);
  ShowClubPage();
}

void ClubSelScreen::ClubClick(size_t position) {
  if (position >= buttons_.size() || !buttons_[position].enabled || !buttons_[position].slot) return;
  const HandlerScope handling(&client_.Nav());
  ClientCore& client = client_;
  client.PlayUISound(UiSound::kButton);
  const uint16_t club = buttons_[position].club;
  const std::vector<TClubInfo>& clubs = client.Config().game_info.clubs;
  if (club >= clubs.size() || club > UINT8_MAX) return;
  if (clubs[club].premium) {
    const TMyInfo& my = client.My();
    std::optional<size_t> refusal;
    if (my.MemberClass == "R") {
      refusal = kPremiumCreateR;
    } else if (my.MemberClass == "P" && my.Restricted != 0) {
      refusal = kPremiumRestrictedP;
    } else if (my.MemberClass == "T" && my.Restricted != 0) {
      refusal = kPremiumRestrictedT;
    }
    if (refusal) {
      client.ShowMsg({client.String(*refusal)});
      return;
    }
  }
  TRoomState& room = client.Room();
  if (RoomScreen* screen = client.ChatRoom()) {
    if (client.My().IsHost == 0) return;
    room.Club = static_cast<uint8_t>(club);
    room.Course = 0;
    screen->SendRoomState({}, SCOPE_ALL);
    screen->RefreshRoom();
    client.CloseScreen(ScreenId::kClubSel);
    return;
  }
  room.Club = static_cast<uint8_t>(club);
  room.Course = 0;
  client.CloseScreen(ScreenId::kClubSel);
  SendCreateRoom(client);
}

void ClubSelScreen::BeforeClick() {
  const HandlerScope handling(&client_.Nav());
  client_.PlayUISound(UiSound::kButton);
  if (client_.ChatRoom() == nullptr) client_.ShowScreen(ScreenId::kLobby);
  client_.CloseScreen(ScreenId::kClubSel);
}

void GameSelDialog::FastGameClick() {
  const HandlerScope handling(&client_.Nav());
  ClientCore& client = client_;
  client.PlayUISound(UiSound::kButton);
  client.CloseScreen(ScreenId::kGameSel);
  client.Nav().After([&client] {
    if (LobbyScreen* lobby = client.Lobby()) lobby->QuickStartClick();
  });
}

void GameSelDialog::CreateRoomClick() {
  const HandlerScope handling(&client_.Nav());
  ClientCore& client = client_;
  client.PlayUISound(UiSound::kButton);
  client.CloseScreen(ScreenId::kGameSel);
  client.Nav().After([&client] {
    if (LobbyScreen* lobby = client.Lobby()) lobby->NewClick();
  });
}

void GameSelDialog::CloseClick() {
  const HandlerScope handling(&client_.Nav());
  client_.PlayUISound(UiSound::kButton);
  client_.CloseScreen(ScreenId::kGameSel);
  client_.SetBeginnerDialogClosed();
}

void GameSelDialog::NextShowClick(bool ticked) {
  client_.Options().start_dialog = !ticked;
  client_.SaveOptions();
}

void RoomPassDialog::OkClick() { Close(true); }
void RoomPassDialog::CancelClick() { Close(false); }

void RoomPassDialog::Close(bool ok) {
  const HandlerScope handling(&client_.Nav());
  ClientCore& client = client_;
  client.PlayUISound(UiSound::kButton);
  const std::string password(CutToBytes(client.Config().Cp(), password_, kMaxPassword));
  if (ok) client.Room().RoomPassword = password;
  client.CloseScreen(ScreenId::kRoomPass);
  client.Nav().After([&client, caller = caller_, ok, password] {
    if (caller == Caller::kLobbyJoin) {
      if (LobbyScreen* lobby = client.Lobby()) lobby->PasswordAnswered(ok);
    } else if (RoomScreen* room = client.ChatRoom()) {
      room->SecretPasswordAnswered(ok, password);
    }
  });
}

}  // namespace wz
