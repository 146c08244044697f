#include "client/ui/client_look.h"

namespace wz::client {

QString ClientStyleSheet() {
  // Fonts stay the language's (each screen sets them); only colours, edges and controls here.
  return QStringLiteral(R"(
QLineEdit, QPlainTextEdit, QTextEdit, QListView {
  background: #0C1230; color: #F4F4F4;
  border: 1px solid #6B5B3E; border-radius: 3px;
  selection-background-color: #EFB45C; selection-color: #131C46;
}
QLineEdit:focus, QPlainTextEdit:focus, QTextEdit:focus { border-color: #EFB45C; }
QLineEdit:read-only, QPlainTextEdit:read-only, QTextEdit:read-only { background: #101738; }
QLineEdit:disabled, QPlainTextEdit:disabled, QTextEdit:disabled {
  color: #9AA2B8; background: #1A1F33; border-color: #3A4058;
}
QTextBrowser { background: #0C1230; color: #F4F4F4; border: none; }
QListView { outline: 0; }
QListView::item { padding: 1px 4px; }
QListView::item:hover { color: #FFE06A; }
QListView::item:selected { background: #EFB45C; color: #131C46; }
QComboBox {
  color: #FFFFFF; border: 1px solid #8C9CD0; border-radius: 9px; padding: 1px 20px 1px 8px;
  background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4A64B4, stop:0.5 #30468C, stop:1 #131C46);
}
QComboBox:hover { border-color: #EFB45C; }
QComboBox:editable { background: #0C1230; border-color: #6B5B3E; border-radius: 3px; }
QComboBox:disabled { color: #9AA2B8; border-color: #3A4058; background: #1A1F33; }
QComboBox::drop-down { border: none; width: 18px; }
QComboBox::down-arrow { image: url(:/look/combo_arrow.xpm); width: 9px; height: 5px; }
QComboBox QAbstractItemView {
  background: #0C1230; color: #F4F4F4; border: 1px solid #EFB45C; outline: 0;
  selection-background-color: #EFB45C; selection-color: #131C46;
}
QScrollBar:vertical { background: #0C1230; width: 12px; margin: 0; border: none; }
QScrollBar:horizontal { background: #0C1230; height: 12px; margin: 0; border: none; }
QScrollBar::handle:vertical, QScrollBar::handle:horizontal {
  border: 1px solid #8C9CD0; border-radius: 5px; min-height: 18px; min-width: 18px;
  background: qlineargradient(x1:0, y1:0, x2:1, y2:1, stop:0 #5A74C4, stop:1 #243670);
}
QScrollBar::handle:hover { border-color: #EFB45C; }
QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none; background: none; }
QScrollBar::add-page, QScrollBar::sub-page { background: none; }
QCheckBox { color: #F4F4F4; background: transparent; spacing: 4px; }
QCheckBox:disabled { color: #9AA2B8; }
QCheckBox::indicator {
  width: 11px; height: 11px; border: 1px solid #8C9CD0; border-radius: 6px; background: #0C1230;
}
QCheckBox::indicator:hover { border-color: #EFB45C; }
QCheckBox::indicator:checked {
  border-color: #EFB45C;
  background: qradialgradient(cx:0.4, cy:0.35, radius:0.7, fx:0.4, fy:0.35,
                              stop:0 #FFF4D0, stop:0.45 #EFB45C, stop:1 #9A6420);
}
QCheckBox::indicator:disabled { border-color: #4A5068; background: #1A1F33; }
QCheckBox::indicator:checked:disabled { background: #6E6450; border-color: #6E6450; }
QToolTip { background: #131C46; color: #F4F4F4; border: 1px solid #EFB45C; }
)");
}

void PaintPanel(QPainter& painter, const QRect& at) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  QColor rim = look::kGold;
  rim.setAlpha(150);
  painter.setPen(QPen(rim, 1));
  painter.setBrush(look::kPanel);
  painter.drawRoundedRect(QRectF(at).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
  painter.restore();
}

QColor ChatInk(int32_t colour) {
  const QColor ink(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
  if (ink == QColor(Qt::black)) return look::kText;
  if (ink == QColor(Qt::blue)) return QColor(0x8C, 0xC8, 0xFF);
  if (ink == QColor(Qt::red)) return QColor(0xFF, 0x7A, 0x7A);
  // Any other dark colour is lifted until it reads on the dark window.
  return ink.lightness() < 110 ? ink.lighter(250) : ink;
}

}  // namespace wz::client
