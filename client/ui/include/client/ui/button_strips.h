#pragma once

#include <QPoint>
#include <QWidget>

namespace wz::client {

class ClientCore;
class Pictures;

// The buttons the lobby and the room share beside their chat: the settings (where each screen
// places it), the memo, the memo box, the friends and the chat hot keys. Each opens its window
// of the client's social part.
void AddSocialButtons(QWidget* screen, const Pictures& pictures, ClientCore& client,
                      QPoint settings_at);

// Minimise and close in a screen's top right corner; close ends the client.
void AddCornerButtons(QWidget* screen, const Pictures& pictures, ClientCore& client);

}  // namespace wz::client
