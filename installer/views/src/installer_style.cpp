#include "installer/views/installer_style.h"

#include <QFontMetrics>
#include <QLinearGradient>
#include <QPainterPath>
#include <algorithm>
#include <climits>

#include "platform/text/face_substitution.h"

namespace wz::installer {

namespace installer_style {

void PaintGround(QPainter& painter, const QRect& area) {
  QLinearGradient ground(area.topLeft(), area.bottomLeft());
  ground.setColorAt(0.0, QColor(0x2A, 0x3C, 0x78));
  ground.setColorAt(0.55, QColor(0x16, 0x24, 0x52));
  ground.setColorAt(1.0, QColor(0x0C, 0x15, 0x36));
  painter.fillRect(area, ground);
}

void PaintPanel(QPainter& painter, const QRectF& area) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QPainterPath shape;
  shape.addRoundedRect(area.adjusted(0.5, 0.5, -0.5, -0.5), 5, 5);
  painter.fillPath(shape, QColor(0x06, 0x0E, 0x2C, 0xB4));
  painter.setPen(QPen(QColor(0x9C, 0xBE, 0xE7, 0xB0), 1));
  painter.drawPath(shape);
  painter.restore();
}

void PaintPagePanel(QPainter& painter, const QRect& area, const QString& caption) {
  PaintGround(painter, area);
  painter.setPen(kWhite);
  painter.setFont(Face("ENG", 14, true));
  painter.drawText(area, Qt::AlignCenter, caption);
}

QFont Face(std::string_view language, int pixels, bool bold) {
  const std::string_view face = language == "JPN"   ? "MS UI Gothic"
                                : language == "ENG" ? "Arial"
                                                    : "굴림";
  QFont font(QString::fromStdString(SubstituteFace(face)));
  font.setPixelSize(pixels);
  font.setBold(bold);
  // The game's sans is drawn narrow; the Korean and Japanese faces are narrow enough.
  if (face == "Arial") font.setStretch(90);
  font.setHintingPreference(QFont::PreferFullHinting);
  return font;
}

QString StyleSheet() {
  return QStringLiteral(
      "QLabel { color: #FFFFFF; background: transparent; }"
      "QPushButton { color: #FFFFFF; font-weight: bold; border: 1px solid #9CBEE7;"
      "  border-radius: 12px; padding: 0 10px;"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #6F8ED0, stop:0.48 #3A5AA8,"
      "    stop:0.52 #223E8A, stop:1 #2C4C9C); }"
      "QPushButton:hover { border-color: #FFE040;"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #86A4E0, stop:0.48 #4A6CBC,"
      "    stop:0.52 #2C4C9C, stop:1 #3A5CB0); }"
      "QPushButton:pressed { background: qlineargradient(x1:0, y1:0, x2:0, y2:1,"
      "    stop:0 #1A3070, stop:1 #34559E); }"
      "QPushButton:focus { outline: none; }"
      "QProgressBar { border: 1px solid #9CBEE7; border-radius: 6px;"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #050B22, stop:1 #17244C); }"
      "QProgressBar::chunk { border-radius: 5px;"
      "  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #FFF4B0, stop:0.45 #FFD830,"
      "    stop:0.55 #E8A800, stop:1 #FFD040); }"
      "QToolTip { color: #FFFFFF; background: #101C42; border: 1px solid #9CBEE7; }");
}

void SetTextColour(QLabel* label, const QColor& colour) {
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText, colour);
  label->setPalette(palette);
  label->setStyleSheet(QStringLiteral("color: %1;").arg(colour.name()));
}

}  // namespace installer_style

void SetBarValues(QProgressBar* bar, int64_t position, int64_t maximum) {
  while (maximum > INT_MAX) {
    maximum /= 1024;
    position /= 1024;
  }
  bar->setRange(0, static_cast<int>(std::max<int64_t>(maximum, 1)));
  bar->setValue(static_cast<int>(std::clamp<int64_t>(position, 0, maximum)));
}

void SetFittedText(QLabel* label, const QString& text, const QString& detail) {
  const QString fitted =
      label->fontMetrics().elidedText(text, Qt::ElideMiddle, std::max(label->width() - 4, 0));
  label->setText(fitted);
  QStringList tip;
  if (fitted != text) tip << text;
  if (!detail.isEmpty() && detail != text) tip << detail;
  label->setToolTip(tip.join('\n'));
}

}  // namespace wz::installer
