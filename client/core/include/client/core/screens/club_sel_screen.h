#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"

namespace wz::client {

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

}  // namespace wz::client
