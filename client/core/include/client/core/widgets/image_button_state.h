#pragma once

#include <cstdint>

namespace wz::client {

// Which of its four pictures an image button shows, as the mouse enters, presses, releases and
// leaves it. A disabled button ignores the mouse and keeps its disabled picture.
class ImageButtonState {
 public:
  enum class Picture { kUp, kOver, kDown, kDisabled };
  enum MouseState : uint8_t { kReleased = 0, kPressed = 1, kOver = 2, kNormal = 3 };

  void MouseEnter();
  void MouseDown();
  void MouseUp();
  void MouseLeave();
  void SetEnabled(bool enabled);

  bool Enabled() const { return enabled_; }
  MouseState Mouse() const { return mouse_; }
  Picture Shown() const { return shown_; }

 private:
  void Move(MouseState to, Picture picture);

  bool enabled_ = true;
  MouseState mouse_ = kNormal;
  Picture shown_ = Picture::kUp;
};

}  // namespace wz::client
