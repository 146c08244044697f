#include "client/core/navigation/message_queue.h"

namespace wz::client {

void MessageQueue::Push(MessageBoxRequest box) {
  boxes_.push_back(std::move(box));
  if (boxes_.size() == 1) ui_.ShowMessageBox(boxes_.front());
}

std::optional<MessageBoxRequest> MessageQueue::Dismiss() {
  if (boxes_.empty()) return std::nullopt;
  MessageBoxRequest closed = std::move(boxes_.front());
  boxes_.pop_front();
  ui_.HideMessageBox();
  return closed;
}

void MessageQueue::ShowNext() {
  if (!boxes_.empty()) ui_.ShowMessageBox(boxes_.front());
}

void MessageQueue::Clear() {
  if (boxes_.empty()) return;
  boxes_.clear();
  ui_.HideMessageBox();
}

}  // namespace wz::client
