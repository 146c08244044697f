#pragma once

#include <cstddef>
#include <functional>
#include <string>

#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"

namespace wz::client {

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
