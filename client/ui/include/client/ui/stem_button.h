#pragma once

#include <QLabel>
#include <QPoint>
#include <string>

#include "client/ui/image_button.h"

namespace wz::client {

class Pictures;

enum class PictureFolder { kPublic, kLanguage };

// A button whose pictures are the stem followed by "Up.bmp", "Ov.bmp" and "Dn.bmp" (and "Di.bmp"
// when it has a disabled picture), placed at `at`.
TImageButton* StemButton(QWidget* parent, const Pictures& pictures, PictureFolder folder,
                         const std::string& stem, QPoint at, bool with_disabled = false);

// A label of light text at a place, yellow for what stands out, with the parent's dark panel
// showing through.
QLabel* PlainLabel(QWidget* parent, QPoint at, bool emphasis, int point_size = 9, bool bold = false);

}  // namespace wz::client
