#pragma once

#include <QFrame>
#include <QWidget>
#include <string>

#include "installer/host_script.h"
#include "installer/views/install_frame_widget.h"
#include "installer/views/qt_window_timers.h"
#include "qvctrl/qvctrl.h"

namespace wz {

// The page's side of qvhost: a window with the control's panel, the control made through the
// library's class object, and the script's commands run against it.
class PageHost final : public QWidget {
 public:
  PageHost(const std::string& drive_root, const std::string& registry_scopes);
  ~PageHost() override;

  bool Ready() const { return control_ != nullptr; }
  // Runs the commands in order; false when one failed (the rest still run).
  bool Run(const std::vector<HostCommand>& commands);
  bool QuitRequested() const { return quit_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  class Panel;

  bool Do(const HostCommand& command);
  bool Set(const std::string& name, const std::string& value);
  bool Get(const std::string& name);
  bool Call(const std::vector<std::string>& words);
  void WaitIdle(int seconds);
  void Sleep(int milliseconds);
  void Repaint();
  bool Report(const char* what, QVResult result);

  QVExec* control_ = nullptr;
  QtWindowTimers timers_;
  Panel* panel_ = nullptr;
  InstallFrameWidget* frame_ = nullptr;
  bool quit_ = false;
};

}  // namespace wz
