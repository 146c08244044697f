#include "installer/transfer_pump.h"

namespace wz::installer {

void TransferPump::Begin(std::unique_ptr<Job> job, bool unpacking) {
  job_ = std::move(job);
  unpacking_ = unpacking;
  timers_.Stop(kStepTimer);
  timers_.Start(kTransferTimer, kTransferIntervalMs);
}

std::optional<TransferTick> TransferPump::Poll() {
  if (!job_) return std::nullopt;
  TransferTick tick;
  tick.state = job_->Poll();
  tick.progress = job_->Progress();
  if (tick.state == JobState::kRunning) return tick;
  tick.error = job_->Error();
  tick.reason = ReasonOfJob(job_->Failure());
  tick.not_found = job_->NotFound();
  job_.reset();
  timers_.Stop(kTransferTimer);
  return tick;
}

void TransferPump::Cancel() {
  if (job_) job_->Cancel();
  job_.reset();
}

}  // namespace wz::installer
