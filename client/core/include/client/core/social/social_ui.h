#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "protocol/lobby/user_records.h"

namespace wz::client {

class MemoComposer;

// The small windows over the screens: memos, friends, the user popup and information, options,
// chat hot keys and the observer list.
enum class DialogId {
  kMemoViewer,
  kFriends,
  kAddFriend,
  kUserPopup,
  kUserInfo,
  kSettings,
  kChatHotKey,
  kObserver,
};

// What the social windows ask of the user interface. Show creates the window on first use; Changed
// follows whenever its model changes. Compose dialogs can be several at once, each with its model.
class DialogUi {
 public:
  virtual ~DialogUi() = default;
  virtual void ShowDialog(DialogId dialog, bool take_focus) = 0;
  virtual void CloseDialog(DialogId dialog) = 0;
  virtual void DialogChanged(DialogId dialog) = 0;
  virtual void ShowComposer(MemoComposer& composer) = 0;
  virtual void ComposerChanged(MemoComposer& composer) = 0;
  // True while the mouse cursor is strictly inside the window.
  virtual bool CursorInside(DialogId dialog) const = 0;
  virtual void CloseComposer(MemoComposer& composer) = 0;
};

// The room screen and the game link as the social windows need them: set whole when the room
// screen opens, reset to nothing when it goes.
struct RoomHooks {
  bool open = false;
  // A notice line into the running game: sender ID, text, with the notify sound.
  std::function<void(const std::string& sender, const std::string& text, bool sound)>
      send_notice_to_game;
  // Kicks a user out of the own room.
  std::function<void(const TUserKey& user)> remove_user;
  // Refills the room's chat-macro box with the eight macros.
  std::function<void()> refresh_chat_macros;
  // The room's other players in slot order, its number and club, and the lines its chat window
  // shows, for a report.
  std::function<std::vector<std::string>()> other_players;
  std::function<int32_t()> room_number;
  std::function<int32_t()> club;
  std::function<std::vector<std::string>()> visible_chat_lines;
  // The memo text split the way the hidden text box of the main frame wraps it; without it the
  // text is split at its line breaks only.
  std::function<std::vector<std::string>(const std::string& text)> wrap_memo;
};

}  // namespace wz::client
