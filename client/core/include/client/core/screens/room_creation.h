#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "client/core/navigation/screen.h"

namespace wz {

class ClientCore;

// The text with every CR and LF made a blank: a room name is one line.
std::string WithoutLineBreaks(std::string text);

// The create-room dialog: the room's name and number of player places; then the club picker (a
// guest's room is made at once).
class RoomInfoSelDialog final : public Screen {
 public:
  static constexpr size_t kNameBytes = 30;

  explicit RoomInfoSelDialog(ClientCore& client);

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
  ClientCore& client_;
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

  explicit ClubSelScreen(ClientCore& client);

  const std::vector<ClubButton>& Buttons() const { return buttons_; }
  bool ScrollButtonsVisible() const { return buttons_.size() >= 5; }
  void ScrollLeftClick();
  void ScrollRightClick();
  // A club button (by display position).
  void ClubClick(size_t position);
  void BeforeClick();

 private:
  void ShowClubPage();

  ClientCore& client_;
  std::vector<ClubButton> buttons_;
};

// The beginner dialog over the lobby: quick game, create room, or never again this run.
class GameSelDialog final : public Screen {
 public:
  explicit GameSelDialog(ClientCore& client) : client_(client) {}
  void FastGameClick();
  void CreateRoomClick();
  void CloseClick();
  // The "do not show again" box.
  void NextShowClick(bool ticked);

 private:
  ClientCore& client_;
};

// The password dialog: it stores the typed password in the room record and tells whoever opened
// it how it was closed.
class RoomPassDialog final : public Screen {
 public:
  static constexpr size_t kMaxPassword = 12;
  enum class Caller { kLobbyJoin, kRoomSecret };

  explicit RoomPassDialog(ClientCore& client, Caller caller) : client_(client), caller_(caller) {}
  void SetPassword(std::string text) { password_ = std::move(text); }
  const std::string& Password() const { return password_; }
  void OkClick();
  void CancelClick();

 private:
  void Close(bool ok);

  ClientCore& client_;
  Caller caller_;
  std::string password_;
};

}  // namespace wz
