#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/ports/timers.h"
#include "client/core/settings/client_settings.h"
#include "protocol/lobby/user_records.h"

namespace wz::client {

class ClientSocial;

// The options dialog: three switches of Option.ini, written at once on OK.
class SettingsDialog {
 public:
  explicit SettingsDialog(ClientSocial& social) : social_(social) {}
  void Open();
  void OkClick();
  void CancelClick();

  bool IsOpen() const { return open_; }
  bool acc_3d = false;
  bool refuse_memos = false;
  bool start_dialog = false;

 private:
  ClientSocial& social_;
  bool open_ = false;
};

// The chat-macro dialog: the eight lines F1 to F8 send, tested against the forbidden words.
class ChatHotKeyDialog {
 public:
  static constexpr size_t kMaxMacroBytes = 48;

  explicit ChatHotKeyDialog(ClientSocial& social) : social_(social) {}
  void Open();
  // Edit box k holds at most 48 bytes, never half a character.
  void SetMacro(size_t k, std::string_view text);
  void OkClick();
  void CancelClick();

  bool IsOpen() const { return open_; }
  const ChatMacros& Edits() const { return edits_; }

 private:
  ClientSocial& social_;
  bool open_ = false;
  ChatMacros edits_;
};

// The room's observer list: one user label per observer, at most eight; it closes within a
// second once the cursor is outside it.
class ObserverList {
 public:
  static constexpr size_t kMaxObservers = 8;
  static constexpr uint32_t kCloseCheckMs = 1000;

  explicit ObserverList(ClientSocial& social);
  // Opens the list; it closes by itself at the first look after the cursor, having been over it,
  // has left it. Until the cursor has been over it, it stays: it opens away from the cursor.
  void Open(std::span<const TUserKey> keys, int count);
  // Refilled on every refresh of the room while the list is open.
  void FillObservers(std::span<const TUserKey> keys, int count);
  void OnCloseTimer();
  void Close();

  bool IsOpen() const { return open_; }
  const std::vector<TUserKey>& Rows() const { return rows_; }
  // The label's popup mode: the room's host may kick.
  uint8_t PopupMode() const;

 private:
  ClientSocial& social_;
  bool open_ = false;
  bool cursor_was_over_ = false;
  std::vector<TUserKey> rows_;
  Timer close_check_;
};

// True when the point is strictly inside the rectangle.
bool StrictlyInside(int x, int y, int left, int top, int width, int height);

}  // namespace wz::client
