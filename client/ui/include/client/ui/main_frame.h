#pragma once

#include <QPoint>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>

#include "client/core/ports/ui.h"
#include "client/ui/pictures.h"
#include "client/ui/screen_view.h"

namespace wz::client {

class ClientCore;
class TfmMessage;
class UiSounds;

// The main frame: a borderless 782 x 542 window, centred, captioned "Tarvel", that holds the
// screens and the message box and is dragged by its background. It is the client core's user
// interface.
class TfmMain : public QWidget, public Ui {
 public:
  static constexpr int kWidth = 782;
  static constexpr int kHeight = 542;

  TfmMain(const InstallPaths& install, const std::string& language, UiSounds& sounds);
  ~TfmMain() override;

  // The core this frame shows; set once, before the first activation.
  void Attach(ClientCore& client) { client_ = &client; }
  // Called when the program is to end (the core asked to close).
  void SetOnClose(std::function<void()> on_close) { on_close_ = std::move(on_close); }

  ScreenView* Screen(ScreenId id) const;
  TfmMessage* MessageBox() const { return message_; }

  void ShowScreen(ScreenId screen) override;
  void CloseScreen(ScreenId screen) override;
  void ScreenChanged(ScreenId screen) override;
  void ShowMessageBox(const MessageBoxRequest& box) override;
  void HideMessageBox() override;
  void PlaySound(UiSound sound) override;
  void OpenUrl(const std::string& url) override;
  int MemoBoxTextWidth(std::string_view text) override;
  void CloseProgram() override;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetScreensEnabled(bool enabled);

  ClientCore* client_ = nullptr;
  Pictures pictures_;
  UiSounds& sounds_;
  std::map<ScreenId, QPointer<ScreenView>> screens_;
  TfmMessage* message_ = nullptr;
  std::function<void()> on_close_;
  std::optional<QPoint> drag_from_;
  bool closing_ = false;
};

}  // namespace wz::client
