#include "client/ui/server_sel_view.h"

#include <QLabel>
#include <QPainter>

#include "client/core/client_core.h"
#include "client/core/screens/server_sel_screen.h"
#include "client/ui/button_caption.h"
#include "client/ui/pictures.h"
#include "client/ui/ui_text.h"

namespace wz::client {

TfrServerSel::TfrServerSel(QWidget* parent, ClientCore& client, const Pictures& pictures)
    : ScreenView(parent),
      client_(client),
      back_(pictures.Lang("PServerBack.bmp")),
      title_(TransparentByBottomLeft(pictures.Lang("PServerTitle.bmp"))) {
  const ClientConfig& config = client.Config();
  const LanguageFonts fonts = config.fonts.value_or(*FontsOfLanguage("KOR"));
  setFont(FontOf(fonts.main));
  resize(back_.isNull() ? parent->size() : back_.size());

  for (const ServerSelScreen::Label& label : ServerSelScreen::Labels()) {
    auto* text = new QLabel(ToQString(config.Cp(), config.String(label.string_number)), this);
    text->setFont(FontOf(fonts.main, label.bold));
    text->setStyleSheet(label.yellow ? "color: #ffff00" : "color: #ffffff");
    text->move(label.left, label.top);
    text->adjustSize();
  }

  const std::vector<std::string> names = client.ServerSel()->ServerNames();
  const QFont caption_font = FontOf(fonts.second, true);
  for (size_t i = 0; i < names.size(); ++i) {
    auto* button = new TImageButton(this);
    button->SetPictures(pictures.Public("BServerUp.bmp"), pictures.Public("BServerOv.bmp"),
                        pictures.Public("BServerDn.bmp"));
    DrawButtonCaption(*button, ToQString(config.Cp(), names[i]), caption_font, Qt::white);
    const auto [left, top] = ServerSelScreen::ButtonPlace(i, button->height());
    button->move(left, top);
    connect(button, &TImageButton::clicked, this, [this, i] {
      if (ServerSelScreen* screen = client_.ServerSel()) screen->ServerClick(i);
    });
    servers_.push_back(button);
  }

  auto* close = new TImageButton(this);
  // The small close button's over and down pictures are each other's.
  close->SetPictures(pictures.Public("BSmallCloseUp.bmp"), pictures.Public("BSmallCloseDn.bmp"),
                     pictures.Public("BSmallCloseOv.bmp"));
  close->move(760, 4);
  connect(close, &TImageButton::clicked, this, [this] {
    if (ServerSelScreen* screen = client_.ServerSel()) screen->CloseClick();
  });
}

void TfrServerSel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, back_);
  painter.drawPixmap(kTitleLeft, kTitleTop, title_);
}

}  // namespace wz::client
