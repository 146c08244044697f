#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/core/navigation/handled_timers.h"
#include "client/core/navigation/navigator.h"
#include "client/core/navigation/screen_context.h"
#include "client/core/ports/timers.h"
#include "client/core/ports/ui.h"
#include "client/core/room/client_room.h"
#include "client/core/screens/screen_memory.h"
#include "client/core/session/client_session.h"
#include "client/core/settings/client_config.h"
#include "client/core/settings/launch_mode.h"
#include "client/core/social/friend_center.h"
#include "client/core/widgets/user_list_model.h"
#include "platform/base/clock.h"
#include "platform/base/install_paths.h"
#include "protocol/lobby/social_records.h"
#include "protocol/room/room_records.h"

namespace wz::client {

class ClientGame;
class ClientSocial;
class GameLink;
class ClubSelScreen;
class GameSelDialog;
class LobbyScreen;
class LoginScreen;
class RoomInfoSelDialog;
class RoomPassDialog;
class RoomScreen;
class ServerSelScreen;

// What the client core is given from outside: the install folder, the clock, the timers, the
// user interface and one connection each for the dispatch and the game server.
struct ClientServices {
  const InstallPaths& install;
  Clock& clock;
  Timers& timers;
  Ui& ui;
  Transport& dispatch_transport;
  Transport& game_transport;
};

// One running client: its settings, its own record, its connections and the models of its screens.
// Nothing of it is global, so several clients can run in one process.
class ClientCore final : public TPacketHandler {
 public:
  static constexpr uint32_t kForcedEndDelayMs = 4000;
  static constexpr uint32_t kUpgradeCopyDelayMs = 1000;

  ClientCore(const ClientServices& services, ClientConfig config, const LaunchSettings& launch);
  ~ClientCore() override;
  ClientCore(const ClientCore&) = delete;
  ClientCore& operator=(const ClientCore&) = delete;

  // The first activation of the main frame: the server selection, or for a guest the login screen
  // on the last guest server.
  void Activate();

  // The user closed the message box shown.
  void DismissMessage();
  // The main frame closes (close buttons, a quit box, a shutdown).
  void CloseMainForm();

  // Queues a box of up to four lines (texts in the language's code page).
  void ShowMsg(std::vector<std::string> lines, std::optional<ScreenId> next = std::nullopt,
               std::string url = {}, bool quit = false);
  void ShowScreen(ScreenId screen) { nav_.Show(screen); }
  void CloseScreen(ScreenId screen) { nav_.Close(screen); }
  Navigation& Nav() { return nav_; }
  // A copy-data block the own game sent to the client's window.
  void FromGame(std::span<const uint8_t> block);
  void ScreenChanged(ScreenId screen) { services_.ui.ScreenChanged(screen); }
  void OpenURL(const std::string& url);
  void PlayUISound(UiSound sound) { services_.ui.PlaySound(sound); }
  int MemoBoxTextWidth(std::string_view text) { return services_.ui.MemoBoxTextWidth(text); }
  void SendKeepAlive() { session_.SendKeepAlive(); }

  // The packets that the screen in front does not take.
  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override;

  const ClientConfig& Config() const { return config_; }
  const std::string& String(size_t n) const { return config_.String(n); }
  ClientSession& Session() { return session_; }
  TMyInfo& My() { return session_.My(); }
  const TMyInfo& My() const { return session_.My(); }
  PacketConnection& DispatchConnection() { return session_.Dispatch(); }
  PacketConnection& GameConnection() { return session_.GameServer(); }
  PacketRouter& Router() { return session_.Router(); }
  Clock& GetClock() { return services_.clock; }
  const InstallPaths& Install() const { return services_.install; }
  const MessageQueue& Messages() const { return nav_.Messages(); }
  bool MainFormEnabled() const { return !nav_.Messages().Showing(); }
  std::optional<ScreenId> CurrentScreen() const { return nav_.Current(); }
  bool Closed() const { return nav_.Closed(); }
  uint8_t CommissionPercent() const { return My().CommissionPercent; }
  const std::vector<TFriendEntry>& Friends() const;
  void StoreFriendList(const std::vector<FriendListItem>& friends);
  ClientConfig& MutableConfig() { return config_; }
  // Memos, friends, the user popup and the small windows.
  ClientSocial& Social() { return *social_; }
  const ClientSocial& Social() const { return *social_; }
  // The room's game through `link`; without it no game starts.
  void AttachGameLink(GameLink& link);
  ClientGame* Game() { return room_game_.get(); }

  // The screens' models; null while the screen is not open.
  LoginScreen* Login();
  ServerSelScreen* ServerSel();
  LobbyScreen* Lobby();
  client::RoomScreen* RoomScreen();
  ClubSelScreen* ClubSel();
  RoomInfoSelDialog* RoomInfoSel();
  RoomPassDialog* RoomPass();
  GameSelDialog* GameSel();

  // The room record every member keeps, and the lobby's lists that outlive the lobby.
  TRoomState& Room() { return session_.Room(); }
  const TRoomState& Room() const { return session_.Room(); }
  LobbyState& LobbyLists() { return memory_.lobby; }
  const LobbyState& LobbyLists() const { return memory_.lobby; }
  // The club picker's first club shown; kept while the program runs.
  int32_t FirstClub() const { return memory_.first_club; }
  // Writes Option.ini with the options as they are now; false when it could not be written.
  bool SaveOptions() { return context_.SaveOptions(); }
  ClientOptions& Options() { return config_.options; }

 private:
  void OnGameDisconnected();
  void HandleNotice(uint16_t kind);
  void StartForcedEnd();
  void ForcedEndDelayOver();
  std::unique_ptr<Screen> MakeScreen(ScreenId screen);
  void ShownScreen(ScreenId screen);
  void Quitting();

  ClientServices services_;
  ClientConfig config_;
  Navigator nav_;
  HandledTimers timers_;
  ClientSession session_;
  ScreenContext context_;
  ScreenMemory memory_;
  Timer forced_end_delay_;
  Timer updater_copy_;
  std::unique_ptr<ClientSocial> social_;
  ClientRoom room_;
  std::unique_ptr<ClientGame> room_game_;
  bool activated_ = false;
};

}  // namespace wz::client
