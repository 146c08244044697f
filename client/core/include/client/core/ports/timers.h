#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/base/clock.h"

namespace wz::client {

class Timers;

// One timer, kept by the part of the client it serves. Once started it calls its owner back at its
// interval, on the client's one thread, until stopped; it stops for good when the handle goes.
class Timer {
 public:
  Timer() = default;
  Timer(Timer&& other) noexcept;
  Timer& operator=(Timer&& other) noexcept;
  Timer(const Timer&) = delete;
  Timer& operator=(const Timer&) = delete;
  ~Timer();

  // Starts the timer, or restarts it from now when it runs.
  void Start(uint32_t interval_ms);
  void Stop();
  bool IsRunning() const;

 private:
  friend class Timers;
  Timer(Timers& timers, uint64_t id) : timers_(&timers), id_(id) {}

  Timers* timers_ = nullptr;
  uint64_t id_ = 0;
};

// Where the client's timers come from: the application serves them from its event loop, tests from
// a virtual clock.
class Timers {
 public:
  virtual ~Timers() = default;

  // A new, stopped timer that calls `on_tick` each time it falls due. `name` says what it times,
  // for tests and logs.
  Timer Make(std::string name, std::function<void()> on_tick);
  // Stops every timer made here (the program ends).
  virtual void StopAll() = 0;

 protected:
  // Timers of one source are numbered from 1 in the order they were made and never renumbered.
  virtual void Add(uint64_t id, std::string name, std::function<void()> on_tick) = 0;
  // The handle went. It may go from inside its own callback.
  virtual void Remove(uint64_t id) = 0;
  virtual void Start(uint64_t id, uint32_t interval_ms) = 0;
  virtual void Stop(uint64_t id) = 0;
  virtual bool IsRunning(uint64_t id) const = 0;

 private:
  friend class Timer;
  uint64_t last_id_ = 0;
};

// Timers on a virtual clock, for tests and for running the client without wall time: Advance
// moves the clock and fires every timer that falls due, in time order; timers due together fire in
// the order they were made.
class VirtualTimers final : public Timers {
 public:
  explicit VirtualTimers(VirtualClock& clock) : clock_(clock) {}

  void Advance(uint32_t ms);
  void StopAll() override;

  // The live timer of that name: whether it runs, and its interval (0 for none).
  bool IsRunning(std::string_view name) const;
  uint32_t IntervalOf(std::string_view name) const;
  // Stops the live timer of that name, as its owner would.
  void Stop(std::string_view name);

 protected:
  void Add(uint64_t id, std::string name, std::function<void()> on_tick) override;
  void Remove(uint64_t id) override;
  void Start(uint64_t id, uint32_t interval_ms) override;
  void Stop(uint64_t id) override;
  bool IsRunning(uint64_t id) const override;

 private:
  struct Slot {
    std::string name;
    std::shared_ptr<std::function<void()>> on_tick;
    bool running = false;
    uint32_t interval_ms = 0;
    uint64_t due = 0;
  };
  const Slot* Find(std::string_view name) const;

  VirtualClock& clock_;
  std::map<uint64_t, Slot> slots_;
  uint64_t now_ = 0;
};

}  // namespace wz::client
