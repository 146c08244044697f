#pragma once

#include <vector>

#include "client/ui/image_button.h"
#include "client/ui/screen_view.h"

namespace wz::client {

class ClientCore;
class Pictures;

// The server-selection screen: welcome lines and one picture button per server.
class TfrServerSel : public ScreenView {
 public:
  // Where the title picture stands.
  static constexpr int kTitleLeft = 136;
  static constexpr int kTitleTop = 100;

  TfrServerSel(QWidget* parent, ClientCore& client, const Pictures& pictures);
  void Refresh() override {}

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ClientCore& client_;
  QPixmap back_;
  QPixmap title_;
  std::vector<TImageButton*> servers_;
};

}  // namespace wz::client
