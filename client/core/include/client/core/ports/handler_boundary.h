#pragma once

namespace wz::client {

// Where the client's handlers start and end: a received packet, a timer, a message from the game,
// a user's action. Whatever a handler asks of the screens is carried out once the outermost
// handler has returned.
class HandlerBoundary {
 public:
  virtual void HandlerEntered() = 0;
  virtual void HandlerLeft() = 0;

 protected:
  ~HandlerBoundary() = default;
};

// One handler's run, from its start to the end of the scope; nothing when no boundary is given.
class HandlerScope {
 public:
  explicit HandlerScope(HandlerBoundary* boundary) : boundary_(boundary) {
    if (boundary_ != nullptr) boundary_->HandlerEntered();
  }
  ~HandlerScope() {
    if (boundary_ != nullptr) boundary_->HandlerLeft();
  }
  HandlerScope(const HandlerScope&) = delete;
  HandlerScope& operator=(const HandlerScope&) = delete;

 private:
  HandlerBoundary* boundary_;
};

}  // namespace wz::client
