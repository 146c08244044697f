#pragma once

#include <cstdint>
#include <functional>

#include "platform/base/clock.h"

namespace wz {

// Watches the lobby client's window while the game runs. Every message of the game goes through
// that window, so a game whose client has gone can never go on or end by its own rules: once the
// window has failed to answer a few looks in a row, the game closes.
class ClientWatch {
 public:
  static constexpr uint32_t kLookIntervalMs = 1000;
  // A client busy for a moment may miss one look; this many misses in a row mean it has gone.
  static constexpr int kMissesUntilGone = 3;

  // `client_answers` looks for the client's window once; the first look comes one interval after
  // `start`.
  ClientWatch(std::function<bool()> client_answers, TimeStamp start);

  // Looks again when the interval has passed; true from the look that finds the client gone on.
  bool ClientGone(TimeStamp now);

 private:
  std::function<bool()> client_answers_;
  TimeStamp last_look_;
  int misses_ = 0;
};

}  // namespace wz
