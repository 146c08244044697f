#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wz::client {

// The screens of the client, each a child window of the main frame.
enum class ScreenId {
  kServerSel,
  kLogin,
  kLobby,
  kRoom,
  kClubSel,
  // Dialogs over the screens.
  kRoomInfoSel,
  kRoomPass,
  kGameSel,
};
inline constexpr size_t kScreenCount = 8;

// A dialog comes over the screen in front and leaves it in front.
constexpr bool IsDialog(ScreenId screen) {
  return screen == ScreenId::kRoomInfoSel || screen == ScreenId::kRoomPass ||
         screen == ScreenId::kGameSel;
}

// The client's three interface sounds.
enum class UiSound { kButton = 0, kNotify = 1, kPaging = 2 };

// One message box: up to four lines are shown; closing it opens the URL when there is one, then
// ends the program (quit) or moves to the next screen.
struct MessageBoxRequest {
  std::vector<std::string> lines;  // in the language's code page
  std::optional<ScreenId> next;
  std::string url;
  bool quit = false;

  // The first four lines, each followed by CR LF.
  std::string Text() const;
};

// What the client core asks of its user interface. All calls come on the client's one thread.
class Ui {
 public:
  virtual ~Ui() = default;
  // Shows a screen, creating it on first use; ScreenChanged follows whenever its model changes.
  virtual void ShowScreen(ScreenId screen) = 0;
  virtual void CloseScreen(ScreenId screen) = 0;
  virtual void ScreenChanged(ScreenId screen) = 0;
  // Shows the box at the head of the client's queue over a disabled main frame; HideMessageBox
  // takes it away once the user has closed it.
  virtual void ShowMessageBox(const MessageBoxRequest& box) = 0;
  virtual void HideMessageBox() = 0;
  virtual void PlaySound(UiSound sound) = 0;
  // Opens a web page in the user's browser; only http and https addresses are handed here.
  virtual void OpenUrl(const std::string& url) = 0;
  // The width in pixels of a text (in the language's code page) in the main frame's hidden memo
  // box, which lays out the memos shown in the game.
  virtual int MemoBoxTextWidth(std::string_view text) = 0;
  // Ends the program (the main frame closes).
  virtual void CloseProgram() = 0;
};

// True for an http or https address with a host, the only pages the client opens or fetches.
bool IsWebAddress(const std::string& url);

}  // namespace wz::client
