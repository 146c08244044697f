#pragma once

#include <deque>

#include "client/core/ports/ui.h"

namespace wz::client {

// The client's message boxes. A box never replaces another: a new one waits behind the one shown,
// so no message, and no request to quit, is lost. The main frame is disabled while a box shows.
class MessageQueue {
 public:
  explicit MessageQueue(Ui& ui) : ui_(ui) {}

  void Push(MessageBoxRequest box);
  // The user closed the box shown: it is taken away and returned (empty when none was shown).
  // The next one waits until ShowNext, so a box that ends the program shows nothing after it.
  std::optional<MessageBoxRequest> Dismiss();
  void ShowNext();
  // Drops every box (the program ends).
  void Clear();

  bool Showing() const { return !boxes_.empty(); }
  size_t Waiting() const { return boxes_.size(); }
  const MessageBoxRequest* Current() const { return boxes_.empty() ? nullptr : &boxes_.front(); }

 private:
  Ui& ui_;
  std::deque<MessageBoxRequest> boxes_;
};

}  // namespace wz::client
