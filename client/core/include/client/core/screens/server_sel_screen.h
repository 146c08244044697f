#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"

namespace wz::client {

// The server-selection screen: one picture button per server of the server table, in two columns.
class ServerSelScreen final : public Screen {
 public:
  static constexpr int kFirstLeft = 161;
  static constexpr int kFirstTop = 296;
  static constexpr int kGap = 4;

  struct Label {
    size_t string_number;
    int left;
    int top;
    bool yellow;  // pure yellow, else pure white
    bool bold;
  };

  explicit ServerSelScreen(const ScreenContext& ctx) : ctx_(ctx) {}

  // Where server i's button goes, for buttons `button_height` pixels high: server 0 at
  // (161, 296), then row by row at left 410 and 160 (sic: one pixel left of the first).
  static std::pair<int, int> ButtonPlace(size_t server, int button_height);
  std::vector<std::string> ServerNames() const;
  // The five welcome lines and the "paying server" title.
  static const std::vector<Label>& Labels();

  void ServerClick(size_t server);
  void CloseClick();

 private:
  ScreenContext ctx_;
};

}  // namespace wz::client
