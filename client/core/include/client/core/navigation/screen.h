#pragma once

namespace wz::client {

// A screen or a dialog of the client, as the navigation keeps it.
class Screen {
 public:
  virtual ~Screen() = default;
  // The screen was shown for the first time.
  virtual void Opened() {}
};

}  // namespace wz::client
