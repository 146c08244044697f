#pragma once

#include <QColor>
#include <QPainter>
#include <QRect>
#include <QString>
#include <cstdint>

namespace wz::client {

// The client's one look, that of the game's HUD: translucent dark navy panels with a gold rim,
// white text with yellow for what matters, round glossy controls.
namespace look {

inline const QColor kNavy(0x13, 0x1C, 0x46);
inline const QColor kNavyLight(0x30, 0x46, 0x8C);
inline const QColor kField(0x0C, 0x12, 0x30);       // text boxes, lists, the chat windows
inline const QColor kFieldAlt(0x17, 0x22, 0x52);    // every other row of a list
inline const QColor kGold(0xEF, 0xB4, 0x5C);
inline const QColor kText(0xF4, 0xF4, 0xF4);
inline const QColor kYellow(0xFF, 0xE0, 0x6A);
inline const QColor kDimText(0x9A, 0xA2, 0xB8);     // what cannot be used now
inline const QColor kNote(0xC8, 0xD0, 0xE8);        // help lines under a control
inline const QColor kPanel(0x0C, 0x12, 0x30, 0xC8); // the translucent panel behind captions

}  // namespace look

// The style sheet of every window of the client: text boxes, lists, drop-down lists, scroll bars
// and check boxes on the navy skin. Selected items are gold, unavailable ones grey.
QString ClientStyleSheet();

// A translucent dark panel with a thin gold rim, as the HUD's boxes.
void PaintPanel(QPainter& painter, const QRect& at);

// A chat colour of the client's colour values (red in the low byte), readable on the dark chat
// window: black text shows white, pure blue and red as their light tones.
QColor ChatInk(int32_t colour);

}  // namespace wz::client
