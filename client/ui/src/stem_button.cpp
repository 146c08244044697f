#include "client/ui/stem_button.h"

#include "client/ui/pictures.h"
#include "client/ui/ui_text.h"

namespace wz::client {

TImageButton* StemButton(QWidget* parent, const Pictures& pictures, PictureFolder folder,
                         const std::string& stem, QPoint at, bool with_disabled) {
  auto picture = [&](const char* state) {
    const std::string name = stem + state + ".bmp";
    return folder == PictureFolder::kPublic ? pictures.Public(name) : pictures.Lang(name);
  };
  auto* button = new TImageButton(parent);
  button->SetPictures(picture("Up"), picture("Ov"), picture("Dn"));
  if (with_disabled) button->SetPictureDisable(picture("Di"));
  button->move(at);
  return button;
}

QLabel* PlainLabel(QWidget* parent, QPoint at, bool emphasis, int point_size, bool bold) {
  auto* label = new QLabel(parent);
  label->move(at);
  QFont font = parent->font();  // the screen's face, which the label shows
  font.setPointSize(point_size);
  SetBoldIfReadable(font, bold);
  label->setFont(font);
  label->setStyleSheet(emphasis ? "color: #FFE06A; background: transparent"
                                : "color: #F4F4F4; background: transparent");
  return label;
}

}  // namespace wz::client
