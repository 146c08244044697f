#pragma once

#include <QColor>
#include <QFont>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QString>
#include <string_view>

namespace wz::installer {

// The look the install frame and the updater share with the game's screens: a navy ground,
// translucent dark panels with a light rim, text in white and yellow in a narrow sans, and
// round glossy controls. The installer's own, since neither window may rely on the client.
namespace installer_style {

inline const QColor kWhite{0xFF, 0xFF, 0xFF};
inline const QColor kYellow{0xFF, 0xE0, 0x40};
inline const QColor kAlert{0xFF, 0xA0, 0x84};

// The navy ground of a window or frame.
void PaintGround(QPainter& painter, const QRect& area);
// A translucent dark panel with a light rim, as the game's panels are drawn.
void PaintPanel(QPainter& painter, const QRectF& area);
// The launcher control's panel as a page shows it: the ground with the page's caption centred.
void PaintPagePanel(QPainter& painter, const QRect& area, const QString& caption);

// The language's face (Korean and Japanese faces for KOR and JPN, a narrowed sans otherwise) at
// a cell height in pixels.
QFont Face(std::string_view language, int pixels, bool bold = false);

// The style of the windows' buttons, bars, labels and tool tips.
QString StyleSheet();

// Colours a label's text.
void SetTextColour(QLabel* label, const QColor& colour);

}  // namespace installer_style

// A QProgressBar holds int values; larger byte counts are scaled down together.
void SetBarValues(QProgressBar* bar, int64_t position, int64_t maximum);

// Shows a line that may be longer than its label (a reason names files and addresses): shortened
// in the middle to fit. The tool tip holds the whole line when it was shortened, and `detail`
// (a failure's particulars) when there is one.
void SetFittedText(QLabel* label, const QString& text, const QString& detail = {});

}  // namespace wz::installer
