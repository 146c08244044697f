#pragma once

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "client/core/navigation/message_queue.h"
#include "client/core/navigation/navigation.h"
#include "client/core/navigation/screen.h"
#include "client/core/ports/ui.h"

namespace wz::client {

// The navigation of one client: it makes, shows, closes and keeps the screens, queues the message
// boxes and carries out what handlers asked once they have returned. It knows the screens only
// through `make`, which its owner gives.
class Navigator final : public Navigation {
 public:
  using Factory = std::function<std::unique_ptr<Screen>(ScreenId)>;

  Navigator(Ui& ui, Factory make);
  Navigator(const Navigator&) = delete;
  Navigator& operator=(const Navigator&) = delete;

  // Called after each showing of a screen, and once the program is to end.
  void SetOnShown(std::function<void(ScreenId)> on_shown) { on_shown_ = std::move(on_shown); }
  void SetOnQuit(std::function<void()> on_quit) { on_quit_ = std::move(on_quit); }

  void Show(ScreenId screen) override;
  void ShowAnew(ScreenId screen) override;
  void Close(ScreenId screen) override;
  void ShowMsg(MessageBoxRequest box) override;
  void After(std::function<void()> work) override;
  void Quit() override;
  bool IsOpen(ScreenId screen) const override { return Find(screen) != nullptr; }

  void HandlerEntered() override { ++depth_; }
  void HandlerLeft() override;

  // The user closed the message box shown.
  void DismissMessage();
  // Destroys a screen without a word to the user interface (the client goes).
  void Drop(ScreenId screen) { screens_[Index(screen)].reset(); }

  Screen* Find(ScreenId screen) const { return screens_[Index(screen)].get(); }
  std::optional<ScreenId> Current() const { return current_; }
  const MessageQueue& Messages() const { return messages_; }
  bool Closed() const { return closed_; }

 private:
  struct Request {
    enum class Kind { kShow, kShowAnew, kClose, kMessage, kWork, kQuit } kind;
    ScreenId screen = ScreenId::kServerSel;
    MessageBoxRequest box;
    std::function<void()> work;
  };
  static size_t Index(ScreenId screen) { return static_cast<size_t>(screen); }

  void Submit(Request request);
  void Carry(Request& request);
  void CarryPending();
  void CarryShow(ScreenId screen, bool anew);
  void CarryClose(ScreenId screen);
  void CarryQuit();

  Ui& ui_;
  Factory make_;
  std::function<void(ScreenId)> on_shown_;
  std::function<void()> on_quit_;
  MessageQueue messages_;
  std::array<std::unique_ptr<Screen>, kScreenCount> screens_;
  std::optional<ScreenId> current_;
  std::deque<Request> pending_;
  int depth_ = 0;
  bool closed_ = false;
};

}  // namespace wz::client
