#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"
#include "client/core/ports/timers.h"
#include "client/core/session/packet_router.h"
#include "client/core/social/friend_center.h"
#include "protocol/lobby/login_records.h"

namespace wz::client {

// The login screen: it takes an ID and a password (or those of the command line), asks the
// dispatch server of the chosen server for a game server, logs in there, fetches the user's own
// record and friend list and opens the lobby.
//
// Each step has its own state and each server its own connection: the dispatch connection only
// ever talks to the dispatch server, the game connection only to the game server it names, so a
// retry never hands the login (with the password) to the dispatch server. Every step waits at most
// kStepTimeoutMs; a silent server costs one attempt, and after kMaxAttempts the user is told.
class LoginScreen final : public Screen, public TPacketHandler {
 public:
  enum class Step {
    kIdle,             // waiting for the user
    kDispatch,         // connecting to the dispatch server, waiting for its answer
    kGameConnect,      // connecting to the game server it named
    kLoginAnswer,      // the login is sent
    kMyInfo,           // logged in; the own record is asked for
    kFriendList,       // the friend list is asked for
    kDone,             // the lobby is open
  };

  static constexpr uint32_t kStepTimeoutMs = 20000;
  static constexpr int kMaxAttempts = 5;

  // The boxes start with the ID and password of the command line.
  LoginScreen(const ScreenContext& ctx, FriendCenter& friends);
  ~LoginScreen() override;
  // Once shown: every start but NORMAL logs in at once.
  void Opened() override;

  // The boxes' texts as the user types them, in the language's code page.
  void SetUserIdText(std::string text) { user_id_text_ = std::move(text); }
  void SetPasswordText(std::string text) { password_text_ = std::move(text); }

  // OK (or Enter in the password box).
  void OkClick();
  // Cancel and the small close button end the program.
  void CancelClick();
  void OnLoginTimer();

  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override;

  const std::string& UserIdText() const { return user_id_text_; }
  const std::string& PasswordText() const { return password_text_; }
  const std::string& MessageLine() const { return message_line_; }
  bool ControlsEnabled() const { return controls_enabled_; }
  // Set when the ID box should take the focus; the screen clears it once done.
  bool TakeFocusRequest();
  Step CurrentStep() const { return step_; }
  int RetryCount() const { return retry_count_; }
  const std::string& NoticeUrl() const;

 private:
  void OnGameConnected();
  void HandleDispatch(std::span<const uint8_t> body);
  void HandleLoginAnswer(const LoginAnswer& answer);
  void FailedAttempt();
  void SetMessage(std::string line);
  void EnableControls();
  void CloseConnectionInUse();
  void RestartStepTimer();

  ScreenContext ctx_;
  FriendCenter& friends_;
  std::string user_id_text_;
  std::string password_text_;
  std::string message_line_;
  bool controls_enabled_ = true;
  bool focus_request_ = false;
  int retry_count_ = 0;
  Step step_ = Step::kIdle;
  Timer step_timer_;
};

}  // namespace wz::client
