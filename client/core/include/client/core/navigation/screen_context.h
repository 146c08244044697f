#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/navigation/navigation.h"
#include "client/core/ports/timers.h"
#include "client/core/ports/ui.h"
#include "client/core/session/client_session.h"
#include "client/core/settings/client_config.h"
#include "platform/base/clock.h"
#include "platform/base/install_paths.h"

namespace wz::client {

// What a screen, a small window or the room's game is given of the client: the session with the
// service, the settings, the navigation, the user interface's drawing and sounds, and the timers
// it makes its own from. It holds references only; the client core outlives every holder.
class ScreenContext {
 public:
  ScreenContext(ClientSession& session, ClientConfig& config, const InstallPaths& install,
                Clock& clock, Navigation& nav, Ui& ui, Timers& timers)
      : session_(session),
        config_(config),
        install_(install),
        clock_(clock),
        nav_(nav),
        ui_(ui),
        timers_(timers) {}

  ClientSession& Session() const { return session_; }
  TMyInfo& My() const { return session_.My(); }
  TRoomState& Room() const { return session_.Room(); }
  PacketConnection& GameConnection() const { return session_.GameServer(); }
  void SendKeepAlive() const { session_.SendKeepAlive(); }

  const ClientConfig& Config() const { return config_; }
  const std::string& String(size_t n) const { return config_.String(n); }
  ClientOptions& Options() const { return config_.options; }
  // The options and chat-macro windows change the settings.
  ClientConfig& MutableConfig() const { return config_; }
  // Writes Option.ini with the options as they are now; false when it could not be written.
  bool SaveOptions() const { return client::SaveOptions(install_, config_.options); }
  const InstallPaths& Install() const { return install_; }
  Clock& GetClock() const { return clock_; }

  Navigation& Nav() const { return nav_; }
  // Queues a box of up to four lines (texts in the language's code page).
  void ShowMsg(std::vector<std::string> lines, std::optional<ScreenId> next = std::nullopt,
               std::string url = {}, bool quit = false) const {
    nav_.ShowMsg(MessageBoxRequest{std::move(lines), next, std::move(url), quit});
  }

  // The user interface: a screen's model changed, a sound, a web page (http and https only), and
  // the width of a text in the main frame's hidden memo box.
  void ScreenChanged(ScreenId screen) const { ui_.ScreenChanged(screen); }
  void PlayUISound(UiSound sound) const { ui_.PlaySound(sound); }
  void OpenURL(const std::string& url) const {
    if (IsWebAddress(url)) ui_.OpenUrl(url);
  }
  int MemoBoxTextWidth(std::string_view text) const { return ui_.MemoBoxTextWidth(text); }

  Timer MakeTimer(std::string name, std::function<void()> on_tick) const {
    return timers_.Make(std::move(name), std::move(on_tick));
  }

 private:
  ClientSession& session_;
  ClientConfig& config_;
  const InstallPaths& install_;
  Clock& clock_;
  Navigation& nav_;
  Ui& ui_;
  Timers& timers_;
};

}  // namespace wz::client
