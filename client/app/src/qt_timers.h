#pragma once

#include <QTimer>
#include <map>
#include <memory>
#include <optional>

#include "client/core/ports/timers.h"

namespace wz::client {

// The client's timers as QTimers of the client's thread.
class QtTimers final : public Timers {
 public:
  ~QtTimers() override;
  void StopAll() override;

 protected:
  void Add(uint64_t id, std::string name, std::function<void()> on_tick) override;
  void Remove(uint64_t id) override;
  void Start(uint64_t id, uint32_t interval_ms) override;
  void Stop(uint64_t id) override;
  bool IsRunning(uint64_t id) const override;

 private:
  std::map<uint64_t, QTimer*> timers_;
  // The timer whose callback runs now; it is deleted only once the callback has returned.
  std::optional<uint64_t> firing_;
};

}  // namespace wz::client
