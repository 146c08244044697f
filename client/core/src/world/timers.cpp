#include "client/core/world/timers.h"

namespace wz {

void VirtualTimers::Start(TimerId id, uint32_t interval_ms) {
  Slot& slot = slots_[Index(id)];
  slot.running = true;
  slot.interval_ms = interval_ms == 0 ? 1 : interval_ms;
  slot.due = now_ + slot.interval_ms;
}

void VirtualTimers::Stop(TimerId id) { slots_[Index(id)].running = false; }

bool VirtualTimers::IsRunning(TimerId id) const { return slots_[Index(id)].running; }

void VirtualTimers::Advance(uint32_t ms) {
  const uint64_t end = now_ + ms;
  for (;;) {
    // The earliest running timer due by the end; ties go to the lower id.
    Slot* next = nullptr;
    size_t next_index = 0;
    for (size_t i = 0; i < slots_.size(); ++i) {
      Slot& slot = slots_[i];
      if (slot.running && slot.due <= end && (next == nullptr || slot.due < next->due)) {
        next = &slot;
        next_index = i;
      }
    }
    if (next == nullptr) break;
    clock_.Advance(static_cast<uint32_t>(next->due - now_));
    now_ = next->due;
    next->due = now_ + next->interval_ms;
    if (callback_) callback_(static_cast<TimerId>(next_index));
  }
  clock_.Advance(static_cast<uint32_t>(end - now_));
  now_ = end;
}

}  // namespace wz
