#include "client/core/ports/timers.h"

namespace wz::client {

Timer::Timer(Timer&& other) noexcept : timers_(other.timers_), id_(other.id_) {
  other.timers_ = nullptr;
}

Timer& Timer::operator=(Timer&& other) noexcept {
  if (this != &other) {
    if (timers_ != nullptr) timers_->Remove(id_);
    timers_ = other.timers_;
    id_ = other.id_;
    other.timers_ = nullptr;
  }
  return *this;
}

Timer::~Timer() {
  if (timers_ != nullptr) timers_->Remove(id_);
}

void Timer::Start(uint32_t interval_ms) {
  if (timers_ != nullptr) timers_->Start(id_, interval_ms);
}

void Timer::Stop() {
  if (timers_ != nullptr) timers_->Stop(id_);
}

bool Timer::IsRunning() const { return timers_ != nullptr && timers_->IsRunning(id_); }

Timer Timers::Make(std::string name, std::function<void()> on_tick) {
  const uint64_t id = ++last_id_;
  Add(id, std::move(name), std::move(on_tick));
  return Timer(*this, id);
}

void VirtualTimers::Add(uint64_t id, std::string name, std::function<void()> on_tick) {
  slots_[id] = Slot{std::move(name), std::make_shared<std::function<void()>>(std::move(on_tick))};
}

void VirtualTimers::Remove(uint64_t id) { slots_.erase(id); }

void VirtualTimers::Start(uint64_t id, uint32_t interval_ms) {
  const auto slot = slots_.find(id);
  if (slot == slots_.end()) return;
  slot->second.running = true;
  slot->second.interval_ms = interval_ms == 0 ? 1 : interval_ms;
  slot->second.due = now_ + slot->second.interval_ms;
}

void VirtualTimers::Stop(uint64_t id) {
  if (const auto slot = slots_.find(id); slot != slots_.end()) slot->second.running = false;
}

bool VirtualTimers::IsRunning(uint64_t id) const {
  const auto slot = slots_.find(id);
  return slot != slots_.end() && slot->second.running;
}

const VirtualTimers::Slot* VirtualTimers::Find(std::string_view name) const {
  for (const auto& [id, slot] : slots_) {
    if (slot.name == name) return &slot;
  }
  return nullptr;
}

bool VirtualTimers::IsRunning(std::string_view name) const {
  const Slot* slot = Find(name);
  return slot != nullptr && slot->running;
}

uint32_t VirtualTimers::IntervalOf(std::string_view name) const {
  const Slot* slot = Find(name);
  return slot != nullptr ? slot->interval_ms : 0;
}

void VirtualTimers::Stop(std::string_view name) {
  for (auto& [id, slot] : slots_) {
    if (slot.name == name) slot.running = false;
  }
}

void VirtualTimers::StopAll() {
  for (auto& [id, slot] : slots_) slot.running = false;
}

void VirtualTimers::Advance(uint32_t ms) {
  const uint64_t end = now_ + ms;
  for (;;) {
    // The earliest running timer due by the end; ties go to the one made first.
    Slot* next = nullptr;
    for (auto& [id, slot] : slots_) {
      if (slot.running && slot.due <= end && (next == nullptr || slot.due < next->due)) next = &slot;
    }
    if (next == nullptr) break;
    clock_.Advance(static_cast<uint32_t>(next->due - now_));
    now_ = next->due;
    next->due = now_ + next->interval_ms;
    // The callback may drop its own timer, and with it the slot.
    const std::shared_ptr<std::function<void()>> on_tick = next->on_tick;
    (*on_tick)();
  }
  clock_.Advance(static_cast<uint32_t>(end - now_));
  now_ = end;
}

}  // namespace wz::client
