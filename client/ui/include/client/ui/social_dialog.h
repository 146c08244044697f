#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <optional>
#include <string>

#include "client/core/settings/client_config.h"
#include "client/ui/image_button.h"

namespace wz {

class Pictures;

// A borderless window of the client over its background picture, which sizes and shapes it;
// pressing the mouse on the background drags it.
class TfmDialog : public QWidget {
 public:
  TfmDialog(const Pictures& pictures, const ClientConfig& config, QPixmap back);

  // Centred on the desktop.
  void Centre();
  // A button with the up, over and down pictures of a stem ("BPOk" -> BPOkUp.bmp ...), from the
  // language folder or the public one.
  TImageButton* Button(const std::string& stem, QPoint at, bool public_folder = false);
  // Labels stand on the dark panels of the install's pictures: light unless told.
  QLabel* Label(QRect at, QColor colour = QColor(0xF0, 0xF0, 0xF0));
  const ClientConfig& Config() const { return config_; }
  QString Text(std::string_view bytes) const;
  std::string Bytes(const QString& text) const;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

  const Pictures& pictures_;

 private:
  const ClientConfig& config_;
  QPixmap back_;
  std::optional<QPoint> drag_from_;
};

}  // namespace wz
