#pragma once

#include <string>

namespace wz {

// Shows a modal error box with the error icon and an OK button on the desktop and waits until the
// player closes it. `utf8_text` is UTF-8. False when there is no desktop to show it on.
bool ShowErrorMessageBox(const std::string& caption, const std::string& utf8_text);

}  // namespace wz
