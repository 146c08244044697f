#include "platform/display/message_box.h"

#include <SDL.h>

namespace wz {

bool ShowErrorMessageBox(const std::string& caption, const std::string& utf8_text) {
  return SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), utf8_text.c_str(),
                                  nullptr) == 0;
}

}  // namespace wz
