#include "client/core/client_core.h"

#include "client/core/game/client_game.h"
#include "client/core/social/client_social.h"
#include "client/core/screens/login_screen.h"
#include "client/core/screens/room_creation.h"
#include "client/core/screens/room_screen.h"
#include "client/core/screens/server_sel_screen.h"
#include "client/core/settings/updater_copy.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/lobby_records.h"

namespace wz {
namespace {

// Texts of the main frame: String numbers of the client's text table.
enum FrameText : size_t {
  kPaymentEnded = 14,
  kForcedEnd = 15,
  kVisitPayment = 16,
  kConnectionLost = 17,
  kDisconnected = 32,
  kRoomLineNotice = 107,
  kProgramCloses = 112,
};

}  // namespace

ClientCore::ClientCore(const ClientServices& services, ClientConfig config,
                       const LaunchSettings& launch)
    : services_(services),
      config_(std::move(config)),
      messages_(services.ui),
      session_(services.dispatch_transport, services.game_transport, services.clock,
               services.timers, *this, launch),
      forced_end_delay_(services.timers.Make("forced end", [this] { ForcedEndDelayOver(); })),
      updater_copy_(services.timers.Make("updater copy",
                                         [this] {
                                           updater_copy_.Stop();
                                           CopyNewUpdater(services_.install, services_.clock);
                                         })),
      social_(std::make_unique<ClientSocial>(*this)) {
  GameConnection().SetOnDisconnect([this] { OnGameDisconnected(); });
  updater_copy_.Start(kUpgradeCopyDelayMs);
}

ClientCore::~ClientCore() {
  room_pass_.reset();
  room_info_sel_.reset();
  game_sel_.reset();
  club_sel_.reset();
  room_screen_.reset();
  lobby_.reset();
  login_.reset();
  server_sel_.reset();
  GameConnection().SetOnDisconnect(nullptr);
}

void ClientCore::Activate() {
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

void ClientCore::ShowScreen(ScreenId screen) {
  if (closed_) return;
  switch (screen) {
    case ScreenId::kRoomInfoSel:
      if (!room_info_sel_) room_info_sel_ = std::make_unique<RoomInfoSelDialog>(*this);
      services_.ui.ShowScreen(screen);
      return;
    case ScreenId::kGameSel:
      if (!game_sel_) game_sel_ = std::make_unique<GameSelDialog>(*this);
      services_.ui.ShowScreen(screen);
      return;
    case ScreenId::kRoomPass:
      services_.ui.ShowScreen(screen);
      return;
    default:
      break;
  }
  current_screen_ = screen;
  switch (screen) {
    case ScreenId::kServerSel:
      if (!server_sel_) server_sel_ = std::make_unique<ServerSelScreen>(*this);
      services_.ui.ShowScreen(screen);
      return;
    case ScreenId::kLogin: {
      const bool created = !login_;
      if (created) login_ = std::make_unique<LoginScreen>(*this);
      services_.ui.ShowScreen(screen);
      if (created) login_->Opened();
      return;
    }
    case ScreenId::kLobby: {
      const bool created = !lobby_;
      if (created) lobby_ = std::make_unique<LobbyScreen>(*this);
      services_.ui.ShowScreen(screen);
      if (created) lobby_->Opened();
      // The beginner dialog comes over the lobby while the option asks for it.
      if (config_.options.start_dialog && !beginner_dialog_closed_) ShowScreen(ScreenId::kGameSel);
      return;
    }
    case ScreenId::kRoom: {
      const bool created = !room_screen_;
      if (created) room_screen_ = std::make_unique<RoomScreen>(*this);
      services_.ui.ShowScreen(screen);
      if (created) room_screen_->Opened();
      return;
    }
    case ScreenId::kClubSel:
      if (!club_sel_) club_sel_ = std::make_unique<ClubSelScreen>(*this);
      services_.ui.ShowScreen(screen);
      return;
    case ScreenId::kRoomInfoSel:
    case ScreenId::kRoomPass:
    case ScreenId::kGameSel:
      return;
  }
}

void ClientCore::OpenRoomPass(bool for_join) {
  room_pass_ = std::make_unique<RoomPassDialog>(
      *this, for_join ? RoomPassDialog::Caller::kLobbyJoin : RoomPassDialog::Caller::kRoomSecret);
  ShowScreen(ScreenId::kRoomPass);
}

bool ClientCore::SaveOptions() { return wz::SaveOptions(services_.install, config_.options); }

void ClientCore::CloseScreen(ScreenId screen) {
  services_.ui.CloseScreen(screen);
  if (current_screen_ == screen) current_screen_.reset();
  switch (screen) {
    case ScreenId::kServerSel:
      server_sel_.reset();
      return;
    case ScreenId::kLogin:
      login_.reset();
      return;
    case ScreenId::kLobby:
      if (Router().CurrentHandler() == lobby_.get()) Router().SetPacketHandler(nullptr);
      lobby_.reset();
      return;
    case ScreenId::kRoom:
      if (Router().CurrentHandler() == room_screen_.get()) Router().SetPacketHandler(nullptr);
      room_screen_.reset();
      return;
    case ScreenId::kClubSel:
      club_sel_.reset();
      return;
    case ScreenId::kRoomInfoSel:
      room_info_sel_.reset();
      return;
    case ScreenId::kRoomPass:
      room_pass_.reset();
      return;
    case ScreenId::kGameSel:
      game_sel_.reset();
      return;
  }
}

void ClientCore::ShowMsg(std::vector<std::string> lines, std::optional<ScreenId> next,
                         std::string url, bool quit) {
  if (closed_) return;
  messages_.Push(MessageBoxRequest{std::move(lines), next, std::move(url), quit});
}

void ClientCore::DismissMessage() {
  std::optional<MessageBoxRequest> box = messages_.Dismiss();
  if (!box) return;
  PlayUISound(UiSound::kButton);
  if (!box->url.empty()) OpenURL(box->url);
  if (box->quit) {
    CloseMainForm();
    return;
  }
  if (box->next) {
    if (current_screen_) CloseScreen(*current_screen_);
    ShowScreen(*box->next);
  }
  messages_.ShowNext();
}

void ClientCore::CloseMainForm() {
  if (closed_) return;
  closed_ = true;
  messages_.Clear();
  services_.timers.StopAll();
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
  ShowMsg({String(kForcedEnd), String(kVisitPayment)}, std::nullopt, config_.urls.payment, true);
  My().Closing = 1;
  GameConnection().Close();
}

void ClientCore::AttachGameLink(GameLink& link) { room_game_ = std::make_unique<ClientGame>(*this, link); }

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
        StoreMyInfo(*info);
        // The room sees the new ball count in the own slot.
        if (room_screen_ && My().InRoom != 0) {
          room_screen_->SendPlayerState({}, SCOPE_ALL);
          room_screen_->RefreshRoom();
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
      ShowMsg({String(kPaymentEnded), String(kVisitPayment)}, std::nullopt, config_.urls.payment,
              true);
      break;
    case NOTICE_FORCED_END:
      StartForcedEnd();
      break;
    case NOTICE_DISCONNECT:
      My().Closing = 1;
      GameConnection().Close();
      ShowMsg({String(kDisconnected)}, std::nullopt, {}, true);
      break;
    case NOTICE_ROOM_LINE:
      if (room_game_) room_game_->ServiceLine(String(kRoomLineNotice));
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
  StopKeepAlive();
  if (My().Closing != 0) return;
  if (room_game_) room_game_->CloseRunningGame();
  My().GameRunning = 0;
  ShowMsg({String(kConnectionLost), String(kProgramCloses)}, std::nullopt, {}, true);
}

}  // namespace wz
