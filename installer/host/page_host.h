#pragma once

#include <QFrame>
#include <QWidget>
#include <functional>
#include <string>

#include "installer/host_script.h"
#include "installer/views/install_frame_widget.h"
#include "installer/views/qt_window_timers.h"
#include "qvctrl/qvctrl.h"

namespace wz::installer {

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
  // Whether the last install the page asked for failed.
  bool InstallFailed() const { return install_failed_; }
  // Once the commands are done, an install that ends (its program started, cancelled, or its
  // failure closed) leaves the page nothing to do: `close` is called with the exit status.
  void CloseWhenInstallEnds(std::function<void(int)> close);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  class Panel;

  bool Do(const HostCommand& command);
  bool Set(const std::string& name, const std::string& value);
  bool Get(const std::string& name);
  bool Call(const std::vector<std::string>& words);
  void WaitIdle(int seconds);
  void Sleep(int milliseconds);
  void Repaint();
  // Prints how an install ended when its phase changes to an end.
  void WatchInstall(const QVFrameState& state);
  void CloseIfInstallEnded();
  bool Report(const char* what, QVResult result);

  QVExec* control_ = nullptr;
  QtWindowTimers timers_;
  Panel* panel_ = nullptr;
  InstallFrameWidget* frame_ = nullptr;
  bool quit_ = false;
  int32_t phase_ = QV_PHASE_IDLE;
  bool install_seen_ = false;  // the page's last FreeInsExe began an install
  bool install_failed_ = false;
  bool install_ended_ = false;
  std::function<void(int)> close_;
};

}  // namespace wz::installer
