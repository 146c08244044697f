#pragma once

#include <memory>
#include <optional>
#include <string>

#include "installer/failure_reasons.h"
#include "installer/window_timers.h"
#include "platform/net/job.h"

namespace wz::installer {

// What one tick of a transfer saw.
struct TransferTick {
  JobState state = JobState::kRunning;
  JobProgress progress;
  // Once the job ended: its error for the user, why it failed, and whether a download found no
  // file on the server.
  std::string error;
  FailureReason reason = FailureReason::kTransferFailed;
  bool not_found = false;
};

// The download or unpacking that the install frame and the updater each run on their transfer
// timer: begun with its job, which also rests the step timer, and polled on every tick until it
// ends; then the job is let go and the transfer timer stops.
class TransferPump {
 public:
  explicit TransferPump(WindowTimers& timers) : timers_(timers) {}

  void Begin(std::unique_ptr<Job> job, bool unpacking);
  // None while no job runs.
  std::optional<TransferTick> Poll();
  // Stops a running job, which removes what it left half made, and lets it go. The timers stay as
  // they are: an owner that is going away may have lost them already.
  void Cancel();

  bool Running() const { return job_ != nullptr; }
  bool Unpacking() const { return unpacking_; }

 private:
  WindowTimers& timers_;
  std::unique_ptr<Job> job_;
  bool unpacking_ = false;
};

}  // namespace wz::installer
