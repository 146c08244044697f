#include "client/core/navigation/handled_timers.h"

namespace wz::client {

void HandledTimers::Add(uint64_t id, std::string name, std::function<void()> on_tick) {
  handles_.emplace(id, inner_.Make(std::move(name), [this, on_tick = std::move(on_tick)] {
    const HandlerScope handling(&boundary_);
    on_tick();
  }));
}

void HandledTimers::Start(uint64_t id, uint32_t interval_ms) {
  if (const auto handle = handles_.find(id); handle != handles_.end()) {
    handle->second.Start(interval_ms);
  }
}

void HandledTimers::Stop(uint64_t id) {
  if (const auto handle = handles_.find(id); handle != handles_.end()) handle->second.Stop();
}

bool HandledTimers::IsRunning(uint64_t id) const {
  const auto handle = handles_.find(id);
  return handle != handles_.end() && handle->second.IsRunning();
}

}  // namespace wz::client
