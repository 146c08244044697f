#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "platform/base/clock.h"

namespace wz {

// The client's timers. Each repeats at its interval until stopped; the owner of the timers calls
// the client back with the timer's id on the client's one thread.
enum class TimerId : uint8_t {
  kKeepAlive,       // 10 s while logged in
  kLoginCheck,      // 20 s per login step
  kForcedEndDelay,  // 4 s after a forced end
  kUpgradeCopy,     // once, 1 s after start
  kLobbyRefresh,    // room and user lists: 2 s after the lobby opens, then every 4 s
  kCreateJoinWait,  // 5 s for the answer to a create or join request
  kDetailHide,      // 3 s: hides the room detail when the cursor has left it
  kChatLock,        // 2 s pause after each lobby chat line
  kRoomKeepup,      // 5 s: the host's room report
  kUserConCheck,    // 10 s: the room's liveness ring
  kRoomOutWait,     // 5 s for the leave to be taken
  kRoomStart,       // 1 s steps of the start countdown
  kBallChange,      // steps of a held bet button
  kQuickStart,      // once, 1 s after a quick-start room opens
  kRoomUserList,    // 4 s: the room's user list
  kFriendCheck,     // 1 s after the friend window's last page change
  kUserPopupHide,   // 3 s after the user popup opens
  kObserverClose,   // every second while the observer list is open
  kGamePoll,        // 250 ms while a game is started or running
};
inline constexpr size_t kTimerCount = 19;

class Timers {
 public:
  virtual ~Timers() = default;
  // Starts the timer, or restarts it from now when it runs.
  virtual void Start(TimerId id, uint32_t interval_ms) = 0;
  virtual void Stop(TimerId id) = 0;
  virtual bool IsRunning(TimerId id) const = 0;
};

// Timers on a virtual clock, for tests and for running the client without wall time: Advance
// moves the clock and fires every timer that falls due, in time order.
class VirtualTimers final : public Timers {
 public:
  using Callback = std::function<void(TimerId)>;

  explicit VirtualTimers(VirtualClock& clock) : clock_(clock) {}
  void SetCallback(Callback callback) { callback_ = std::move(callback); }

  void Start(TimerId id, uint32_t interval_ms) override;
  void Stop(TimerId id) override;
  bool IsRunning(TimerId id) const override;
  uint32_t IntervalOf(TimerId id) const { return slots_[Index(id)].interval_ms; }

  void Advance(uint32_t ms);

 private:
  struct Slot {
    bool running = false;
    uint32_t interval_ms = 0;
    uint64_t due = 0;
  };
  static size_t Index(TimerId id) { return static_cast<size_t>(id); }

  VirtualClock& clock_;
  Callback callback_;
  std::array<Slot, kTimerCount> slots_{};
  uint64_t now_ = 0;
};

}  // namespace wz
