#pragma once

#include <cstdint>
#include <map>

#include "client/core/ports/handler_boundary.h"
#include "client/core/ports/timers.h"

namespace wz::client {

// The client's timers, each tick run as a handler: what a tick asks of the screens is carried out
// once it has returned.
class HandledTimers final : public Timers {
 public:
  HandledTimers(Timers& inner, HandlerBoundary& boundary) : inner_(inner), boundary_(boundary) {}
  void StopAll() override { inner_.StopAll(); }

 protected:
  void Add(uint64_t id, std::string name, std::function<void()> on_tick) override;
  void Remove(uint64_t id) override { handles_.erase(id); }
  void Start(uint64_t id, uint32_t interval_ms) override;
  void Stop(uint64_t id) override;
  bool IsRunning(uint64_t id) const override;

 private:
  Timers& inner_;
  HandlerBoundary& boundary_;
  std::map<uint64_t, Timer> handles_;
};

}  // namespace wz::client
