#pragma once

#include <QPixmap>
#include <string_view>

#include "platform/base/install_paths.h"

namespace wz::client {

// The client's pictures: bitmaps of ChatImg\Public and ChatImg\<LANGUAGE>.
class Pictures {
 public:
  Pictures(const InstallPaths& install, std::string language)
      : install_(install), language_(std::move(language)) {}

  // A null pixmap when the file is missing or not a picture.
  QPixmap Public(std::string_view name) const;
  QPixmap Lang(std::string_view name) const;
  const std::string& Language() const { return language_; }

 private:
  const InstallPaths& install_;
  std::string language_;
};

// The picture with every pixel of its bottom-left pixel's colour made transparent, as the client's
// bitmaps expect for transparent drawing.
QPixmap TransparentByBottomLeft(const QPixmap& picture);

}  // namespace wz::client
