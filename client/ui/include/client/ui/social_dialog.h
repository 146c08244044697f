#pragma once

#include <QLabel>
#include <QPixmap>
#include <QPoint>
#include <QWidget>
#include <optional>
#include <string>

#include "client/core/settings/client_config.h"
#include "client/ui/image_button.h"

namespace wz::client {

class Pictures;

// A borderless window of the client over its background picture, which sizes and shapes it;
// pressing the mouse on the background drags it. The client's windows stand inside the main
// frame, over its screens, as its message box does: a window of its own beside the frame is left
// to the window manager, which may stack it under the frame, show it before it is drawn (black,
// or nothing under a compositing manager) or place it far from what opened it.
class TfmDialog : public QWidget {
 public:
  TfmDialog(const Pictures& pictures, const ClientConfig& config, QPixmap back);

  // Makes the window a part of the frame and places it again where it stands in the frame.
  void Adopt(QWidget* frame);
  // What the window stands in: the frame, or the desktop for a window without one.
  QRect Area() const;
  // Centred in its area.
  void Centre();
  // At the top right corner of its area.
  void TopRight();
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
  enum class Placement { kAsMade, kCentre, kTopRight };
  void Place();

  const ClientConfig& config_;
  QPixmap back_;
  Placement placement_ = Placement::kAsMade;
  // Where the background was pressed, in the window.
  std::optional<QPoint> drag_from_;
};

}  // namespace wz::client
