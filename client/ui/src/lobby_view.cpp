#include "client/ui/lobby_view.h"

#include <QPainter>

#include "client/core/client_core.h"
#include "client/ui/image_button.h"
#include "client/ui/pictures.h"

namespace wz {

TfrLobby::TfrLobby(QWidget* parent, ClientCore& client, const Pictures& pictures)
    : ScreenView(parent), back_(pictures.Lang("FLobby.bmp")) {
  resize(back_.isNull() ? parent->size() : back_.size());
  auto* close = new TImageButton(this);
  close->SetPictures(pictures.Public("BSmallCloseUp.bmp"), pictures.Public("BSmallCloseDn.bmp"),
                     pictures.Public("BSmallCloseOv.bmp"));
  close->move(760, 4);
  connect(close, &TImageButton::clicked, this, [&client] { client.CloseMainForm(); });
}

void TfrLobby::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, back_);
}

}  // namespace wz
