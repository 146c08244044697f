#pragma once

#include <QLabel>
#include <QPoint>
#include <string>

#include "client/ui/image_button.h"

namespace wz {

class Pictures;

enum class PictureFolder { kPublic, kLanguage };

// A button whose pictures are the stem followed by "Up.bmp", "Ov.bmp" and "Dn.bmp" (and "Di.bmp"
// when it has a disabled picture), placed at `at`.
TImageButton* StemButton(QWidget* parent, const Pictures& pictures, PictureFolder folder,
                         const std::string& stem, QPoint at, bool with_disabled = false);

// A label of white or black text at a place, with the parent's background showing through.
QLabel* PlainLabel(QWidget* parent, QPoint at, bool white, int point_size = 9, bool bold = false);

}  // namespace wz
