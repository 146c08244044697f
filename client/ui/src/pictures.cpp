#include "client/ui/pictures.h"

#include <QBitmap>
#include <QImage>

#include "client/core/settings/client_config.h"

namespace wz::client {
namespace {

QPixmap Load(const std::optional<std::string>& path) {
  if (!path) return {};
  QPixmap picture;
  picture.load(QString::fromStdString(*path));
  return picture;
}

}  // namespace

QPixmap Pictures::Public(std::string_view name) const { return Load(PublicImagePath(install_, name)); }

QPixmap Pictures::Lang(std::string_view name) const {
  return Load(LangImagePath(install_, language_, name));
}

QPixmap TransparentByBottomLeft(const QPixmap& picture) {
  if (picture.isNull()) return picture;
  const QImage image = picture.toImage();
  const QColor key = image.pixelColor(0, image.height() - 1);
  QPixmap transparent = picture;
  transparent.setMask(picture.createMaskFromColor(key, Qt::MaskInColor));
  return transparent;
}

}  // namespace wz::client
