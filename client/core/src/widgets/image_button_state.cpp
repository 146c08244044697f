#include "client/core/widgets/image_button_state.h"

namespace wz::client {

void ImageButtonState::Move(MouseState to, Picture picture) {
  if (!enabled_ || mouse_ == to) return;
  mouse_ = to;
  shown_ = picture;
}

void ImageButtonState::MouseEnter() { Move(kOver, Picture::kOver); }
void ImageButtonState::MouseDown() { Move(kPressed, Picture::kDown); }
void ImageButtonState::MouseUp() { Move(kReleased, Picture::kOver); }
void ImageButtonState::MouseLeave() { Move(kNormal, Picture::kUp); }

void ImageButtonState::SetEnabled(bool enabled) {
  enabled_ = enabled;
  mouse_ = enabled ? kNormal : kReleased;
  shown_ = enabled ? Picture::kUp : Picture::kDisabled;
}

}  // namespace wz::client
