#pragma once

#include <QWidget>

namespace wz::client {

// A screen of the main frame: it redraws from its model when told that the model changed.
class ScreenView : public QWidget {
 public:
  using QWidget::QWidget;
  virtual void Refresh() = 0;
};

}  // namespace wz::client
