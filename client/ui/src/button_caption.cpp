#include "client/ui/button_caption.h"

#include <QFontMetrics>
#include <QPainter>

#include "client/ui/image_button.h"
#include "client/ui/ui_text.h"

namespace wz::client {
namespace {

void DrawAt(QPixmap& picture, const QString& caption, const QFont& font, const QColor& colour,
            int dx, int dy) {
  if (picture.isNull()) return;
  QPainter painter(&picture);
  painter.setFont(font);
  painter.setPen(colour);
  const QFontMetrics metrics(font);
  const int x = (picture.width() - metrics.horizontalAdvance(caption)) / 2;
  const int y = (picture.height() - metrics.height()) / 2;
  painter.drawText(x + dx, y + dy + metrics.ascent(), caption);
}

}  // namespace

void DrawButtonCaption(TImageButton& button, const QString& caption, const QFont& font,
                       const QColor& colour) {
  QFont bold = font;
  SetBoldIfReadable(bold, true);
  DrawAt(button.PictureUp(), caption, bold, colour, 0, 0);
  DrawAt(button.PictureDown(), caption, bold, colour, 1, 1);
  DrawAt(button.PictureOver(), caption, bold, colour, -1, -1);
  button.update();
}

}  // namespace wz::client
