#pragma once

#include "client/ui/screen_view.h"

namespace wz {

class ClientCore;
class Pictures;

// The lobby's frame: its background and the close button. Rooms, users and chat are drawn over it
// by the lobby's own parts.
class TfrLobby : public ScreenView {
 public:
  TfrLobby(QWidget* parent, ClientCore& client, const Pictures& pictures);
  void Refresh() override {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap back_;
};

}  // namespace wz
