#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"

namespace wz::client {

// Making a room, and the dialogs on the way into one: the create-room dialog, the club picker,
// the beginner dialog and the password prompt.

// The text with every CR and LF made a blank: a room name is one line.
std::string WithoutLineBreaks(std::string text);
// A room's number as shown, with its word where the install's texts have one ("No. 8"); the bare
// number otherwise.
std::string RoomNumberText(const ScreenContext& ctx, int64_t shown_number);
// String 25 + " [" + own ID + "]", cut to a room name's 30 bytes.
std::string DefaultRoomName(const ScreenContext& ctx);

// The lobby's "new room" and "quick start" buttons, which the beginner dialog offers too: the
// create dialog, or the club picker for a quick room.
void BeginNewRoom(const ScreenContext& ctx);
void BeginQuickStart(const ScreenContext& ctx);
// Sends PKT_ROOM_CREATE for the room record as the dialogs left it, and waits for the answer.
void SendRoomCreateRequest(ClientSession& session);

// The create-room dialog: the room's name and number of player places; then the club picker (a
// guest's room is made at once).
class RoomInfoSelDialog final : public Screen {
 public:
  static constexpr size_t kNameBytes = 30;

  explicit RoomInfoSelDialog(const ScreenContext& ctx);

  void SetRoomName(std::string name) { name_ = std::move(name); }
  const std::string& RoomName() const { return name_; }
  // Both count buttons, for each click and each double click: -1 or +1.
  void MaxUserClick(int step);
  int MaxUsers() const { return max_users_; }
  bool CountButtonsVisible() const { return count_buttons_visible_; }
  void OkClick();
  void CloseClick();
  // Set when the name box should take the focus; the view clears it.
  bool TakeFocusRequest();

 private:
  ScreenContext ctx_;
  std::string name_;
  int max_users_ = 4;
  bool count_buttons_visible_ = true;
  bool focus_request_ = false;
};

// The club picker: one large button per club, four to a page.
class ClubSelScreen final : public Screen {
 public:
  static constexpr size_t kPerPage = 4;
  static constexpr int kSlotLefts[kPerPage] = {124, 260, 396, 532};
  static constexpr int kSlotTop = 152;

  struct ClubButton {
    uint16_t club = 0;
    bool enabled = true;
    // The overlay drawn on a disabled club: "PPayment.bmp", "PNotUse.bmp" or none.
    std::string overlay;
    std::optional<size_t> slot;  // the place shown, none when hidden
  };

  // `first_club` is the first club shown, kept while the program runs. When the room is entered
  // while the picker is open, the host's choice goes to `change_room_club`.
  ClubSelScreen(const ScreenContext& ctx, int32_t& first_club,
                std::function<void(uint8_t club)> change_room_club);

  const std::vector<ClubButton>& Buttons() const { return buttons_; }
  bool ScrollButtonsVisible() const { return buttons_.size() >= 5; }
  void ScrollLeftClick();
  void ScrollRightClick();
  // A club button (by display position).
  void ClubClick(size_t position);
  void BeforeClick();

 private:
  void ShowClubPage();

  ScreenContext ctx_;
  int32_t& first_club_;
  std::function<void(uint8_t)> change_room_club_;
  std::vector<ClubButton> buttons_;
};

// The beginner dialog over the lobby: quick game, create room, or never again this run.
class GameSelDialog final : public Screen {
 public:
  // `closed` is set when the user closes the dialog: it does not come again this run.
  GameSelDialog(const ScreenContext& ctx, bool& closed) : ctx_(ctx), closed_(closed) {}
  void FastGameClick();
  void CreateRoomClick();
  void CloseClick();
  // The "do not show again" box.
  void NextShowClick(bool ticked);

 private:
  ScreenContext ctx_;
  bool& closed_;
};

// The password dialog: it stores the typed password in the room record and tells whoever opened
// it, through `answered`, how it was closed.
class RoomPassDialog final : public Screen {
 public:
  static constexpr size_t kMaxPassword = 12;
  using Answered = std::function<void(bool ok, const std::string& password)>;

  // `room` names the room the password is for: its number and name.
  RoomPassDialog(const ScreenContext& ctx, Answered answered, std::string room = {})
      : ctx_(ctx), answered_(std::move(answered)), room_(std::move(room)) {}
  const std::string& RoomLabel() const { return room_; }
  void SetPassword(std::string text) { password_ = std::move(text); }
  const std::string& Password() const { return password_; }
  void OkClick();
  void CancelClick();

 private:
  void Close(bool ok);

  ScreenContext ctx_;
  Answered answered_;
  std::string room_;
  std::string password_;
};

}  // namespace wz::client
