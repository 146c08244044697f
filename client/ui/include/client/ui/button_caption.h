#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace wz::client {

class TImageButton;

// Draws a caption centred into a button's pictures: on the normal picture at its place, one pixel
// down and right on the pressed one and one pixel up and left on the over one, in bold.
void DrawButtonCaption(TImageButton& button, const QString& caption, const QFont& font,
                       const QColor& colour);

}  // namespace wz::client
