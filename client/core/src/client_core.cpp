#include "client/core/client_core.h"

#include "client/core/game/client_game.h"
#include "client/core/screens/club_sel_screen.h"
#include "client/core/screens/game_sel_dialog.h"
#include "client/core/screens/lobby_screen.h"
#include "client/core/screens/login_screen.h"
#include "client/core/screens/room_info_sel_dialog.h"
#include "client/core/screens/room_pass_dialog.h"
#include "client/core/screens/room_screen.h"
#include "client/core/screens/server_sel_screen.h"
#include "client/core/settings/client_text.h"
#include "client/core/settings/updater_copy.h"
#include "client/core/social/client_social.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"

namespace wz::client {

ClientCore::ClientCore(const ClientServices& services, ClientConfig config,
                       const LaunchSettings& launch)
    : services_(services),
      config_(std::move(config)),
      nav_(services.ui, [this](ScreenId screen) { return MakeScreen(screen); }),
      timers_(services.timers, nav_),
      session_(services.dispatch_transport, services.game_transport, services.clock, timers_,
               *this, nav_, launch),
      context_(session_, config_, services.install, services.clock, nav_, services.ui, timers_),
      forced_end_delay_(timers_.Make("forced end", [this] { ForcedEndDelayOver(); })),
      updater_copy_(timers_.Make("updater copy",
                                         [this] {
                                           updater_copy_.Stop();
                                           CopyNewUpdater(services_.install, services_.clock);
                                         })),
      social_(std::make_unique<ClientSocial>(context_)),
      room_(session_, config_, services.clock, timers_) {
  nav_.SetOnShown([this](ScreenId screen) { ShownScreen(screen); });
  nav_.SetOnQuit([this] { Quitting(); });
  GameConnection().SetOnDisconnect([this] { OnGameDisconnected(); });
  updater_copy_.Start(kUpgradeCopyDelayMs);
}

ClientCore::~ClientCore() {
  for (ScreenId screen : {ScreenId::kRoomPass, ScreenId::kRoomInfoSel, ScreenId::kGameSel,
                          ScreenId::kClubSel, ScreenId::kRoom, ScreenId::kLobby, ScreenId::kLogin,
                          ScreenId::kServerSel}) {
    nav_.Drop(screen);
  }
  GameConnection().SetOnDisconnect(nullptr);
}

// Each screen gets the client's context and the few other parts it works with; the answers of
// the dialogs over the lobby and the room go back to whichever of them is open.
std::unique_ptr<Screen> ClientCore::MakeScreen(ScreenId screen) {
  switch (screen) {
    case ScreenId::kServerSel: return std::make_unique<ServerSelScreen>(context_);
    case ScreenId::kLogin: return std::make_unique<LoginScreen>(context_, social_->Friends());
    case ScreenId::kLobby: return std::make_unique<LobbyScreen>(context_, memory_, *social_);
    case ScreenId::kRoom:
      return std::make_unique<client::RoomScreen>(context_, room_, *social_, memory_.users,
                                          [this] { return room_game_.get(); });
    case ScreenId::kClubSel:
      return std::make_unique<ClubSelScreen>(context_, memory_.first_club, [this](uint8_t club) {
        if (client::RoomScreen* room = RoomScreen()) room->ClubChosen(club);
      });
    case ScreenId::kRoomInfoSel: return std::make_unique<RoomInfoSelDialog>(context_);
    case ScreenId::kRoomPass: {
      // The dialog names its room: the one a join waits for, or the own room made secret.
      std::string room_label;
      if (const LobbyScreen* lobby = Lobby()) {
        room_label = lobby->PendingJoinLabel();
      } else if (const client::RoomScreen* room = RoomScreen()) {
        room_label = room->View().number + "  " + room->View().name;
      }
      return std::make_unique<RoomPassDialog>(
          context_,
          [this](bool ok, const std::string& password) {
            if (LobbyScreen* lobby = Lobby()) {
              lobby->PasswordAnswered(ok);
            } else if (client::RoomScreen* room = RoomScreen()) {
              room->SecretPasswordAnswered(ok, password);
            }
          },
          std::move(room_label));
    }
    case ScreenId::kGameSel:
      return std::make_unique<GameSelDialog>(context_, memory_.beginner_dialog_closed);
  }
  return nullptr;
}

// The beginner dialog comes over the lobby while the option asks for it.
void ClientCore::ShownScreen(ScreenId screen) {
  if (screen == ScreenId::kLobby && config_.options.start_dialog &&
      !memory_.beginner_dialog_closed) {
    nav_.Show(ScreenId::kGameSel);
  }
}

LoginScreen* ClientCore::Login() { return static_cast<LoginScreen*>(nav_.Find(ScreenId::kLogin)); }
ServerSelScreen* ClientCore::ServerSel() {
  return static_cast<ServerSelScreen*>(nav_.Find(ScreenId::kServerSel));
}
LobbyScreen* ClientCore::Lobby() { return static_cast<LobbyScreen*>(nav_.Find(ScreenId::kLobby)); }
client::RoomScreen* ClientCore::RoomScreen() {
  return static_cast<client::RoomScreen*>(nav_.Find(ScreenId::kRoom));
}
ClubSelScreen* ClientCore::ClubSel() {
  return static_cast<ClubSelScreen*>(nav_.Find(ScreenId::kClubSel));
}
RoomInfoSelDialog* ClientCore::RoomInfoSel() {
  return static_cast<RoomInfoSelDialog*>(nav_.Find(ScreenId::kRoomInfoSel));
}
RoomPassDialog* ClientCore::RoomPass() {
  return static_cast<RoomPassDialog*>(nav_.Find(ScreenId::kRoomPass));
}
GameSelDialog* ClientCore::GameSel() {
  return static_cast<GameSelDialog*>(nav_.Find(ScreenId::kGameSel));
}

void ClientCore::Activate() {
  const HandlerScope handling(&nav_);
  if (activated_) return;
  activated_ = true;
  if (My().Guest == 0) {
    ShowScreen(ScreenId::kServerSel);
    return;
  }
  const std::vector<TServerInfo>& servers = config_.game_info.servers;
  std::optional<size_t> guest_server;
  for (size_t i = 0; i < servers.size(); ++i) {
    if (servers[i].kind == "G") guest_server = i;
  }
  if (!guest_server) return;
  My().ServerIndex = static_cast<uint8_t>(*guest_server);
  ShowScreen(ScreenId::kLogin);
}



void ClientCore::ShowMsg(std::vector<std::string> lines, std::optional<ScreenId> next,
                         std::string url, bool quit) {
  nav_.ShowMsg(MessageBoxRequest{std::move(lines), next, std::move(url), quit});
}

void ClientCore::DismissMessage() { nav_.DismissMessage(); }

void ClientCore::CloseMainForm() {
  const HandlerScope handling(&nav_);
  nav_.Quit();
}

// The navigation has dropped every box; the timers stop and both connections close.
void ClientCore::Quitting() {
  timers_.StopAll();
  My().Closing = 1;
  GameConnection().Close();
  DispatchConnection().Close();
  services_.ui.CloseProgram();
}

void ClientCore::OpenURL(const std::string& url) {
  if (IsWebAddress(url)) services_.ui.OpenUrl(url);
}

void ClientCore::ForcedEndDelayOver() {
  forced_end_delay_.Stop();
  ShowMsg({String(text::kForcedEnd), String(text::kVisitPayment)}, std::nullopt,
          config_.urls.payment, true);
  My().Closing = 1;
  GameConnection().Close();
}

void ClientCore::AttachGameLink(GameLink& link) {
  room_game_ = std::make_unique<ClientGame>(
      context_, room_, link,
      [this](std::vector<std::string> lines) { social_->ReportGameChat(std::move(lines)); });
  room_.SetGame(room_game_.get());
}

void ClientCore::FromGame(std::span<const uint8_t> block) {
  const HandlerScope handling(&nav_);
  if (room_game_) room_game_->FromGame(block);
}

const std::vector<TFriendEntry>& ClientCore::Friends() const { return social_->Friends().Table(); }

void ClientCore::StoreFriendList(const std::vector<FriendListItem>& friends) {
  social_->Friends().StoreFriendList(friends);
}

bool ClientCore::HandlePacket(int32_t code, std::span<const uint8_t> body) {
  switch (code) {
    case PKT_NOTICE:
      if (const std::optional<uint16_t> kind = DecodeNotice(body)) HandleNotice(*kind);
      break;
    case PKT_MY_INFO:
      if (const std::optional<TUserInfoRec> info = DecodeUserInfo(body)) {
        session_.StoreMyInfo(*info);
        // The room sees the new ball count in the own slot.
        if (room_.IsOpen() && My().InRoom != 0) {
          room_.Session().SendPlayerState({}, SCOPE_ALL);
          room_.Apply();
          room_.Session().Changed();
          room_.Apply();
        }
      }
      break;
    case PKT_SHUTDOWN:
      CloseMainForm();
      break;
    case PKT_FORCED_END:
      StartForcedEnd();
      break;
    default:
      social_->HandlePacket(code, body);
      break;
  }
  return true;
}

void ClientCore::HandleNotice(uint16_t kind) {
  switch (kind) {
    case NOTICE_PAYMENT:
      My().Closing = 1;
      GameConnection().Close();
      ShowMsg({String(text::kPaymentEnded), String(text::kVisitPayment)},
              std::nullopt, config_.urls.payment, true);
      break;
    case NOTICE_FORCED_END:
      StartForcedEnd();
      break;
    case NOTICE_DISCONNECT:
      My().Closing = 1;
      GameConnection().Close();
      ShowMsg({String(text::kDisconnected)}, std::nullopt, {}, true);
      break;
    case NOTICE_ROOM_LINE:
      if (room_game_) room_game_->ServiceLine(String(text::kRoomLineNotice));
      break;
    case NOTICE_RESTRICT:
      My().Restricted = 1;
      break;
    default:
      break;
  }
  PlayUISound(UiSound::kNotify);
}

void ClientCore::StartForcedEnd() {
  if (room_game_) room_game_->ForceEnd();
  forced_end_delay_.Start(kForcedEndDelayMs);
}

void ClientCore::OnGameDisconnected() {
  if (My().LoggedIn == 0) return;
  session_.StopKeepAlive();
  if (My().Closing != 0) return;
  if (room_game_) room_game_->CloseRunningGame();
  My().GameRunning = 0;
  ShowMsg({String(text::kConnectionLost), String(text::kProgramCloses)}, std::nullopt,
          {}, true);
}

}  // namespace wz::client
