#pragma once

#include <cstddef>
#include <string>

#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"

namespace wz::client {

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

}  // namespace wz::client
