#include "client/core/game/game_launcher.h"

namespace wz::client {

Result<GameLauncher::Launched> GameLauncher::Launch() {
  if (state_ != State::kIdle) return Launched::kAlreadyRunning;
  queue_.clear();
  window_known_ = false;
  close_when_found_ = false;
  if (const Status started = link_.StartGame(); !started) {
    return Result<Launched>::Failure(started.Error());
  }
  StartLooking(kLaunchLookMs, kLaunchTimeoutMs);
  return Launched::kStarted;
}

void GameLauncher::Finish() {
  if (state_ == State::kIdle) return;
  state_ = State::kIdle;
  if (!window_known_) queue_.clear();
}

void GameLauncher::StartLooking(uint32_t look_every_ms, uint32_t limit_ms) {
  state_ = State::kLooking;
  window_known_ = false;
  look_started_ = clock_.TimeMs();
  next_look_ = look_started_ + look_every_ms;
  look_every_ms_ = look_every_ms;
  look_limit_ms_ = limit_ms;
}

uint32_t GameLauncher::PollIntervalMs() const {
  return state_ == State::kLooking && look_every_ms_ < kPollMs ? look_every_ms_ : kPollMs;
}

void GameLauncher::Poll() {
  const TimeStamp now = clock_.TimeMs();
  switch (state_) {
    case State::kIdle:
      return;
    case State::kLooking:
      if (ElapsedMs(now, look_started_) >= ElapsedMs(next_look_, look_started_)) {
        if (link_.FindGameWindow()) {
          Found();
          return;
        }
        next_look_ = now + look_every_ms_;
      }
      if (HasElapsed(now, look_started_, look_limit_ms_)) Vanished();
      return;
    case State::kWatching:
      if (!HasElapsed(now, last_watch_, kWatchMs)) return;
      last_watch_ = now;
      if (link_.FindGameWindow()) return;
      StartLooking(kLookMs, kWatchLookMs);
      return;
  }
}

void GameLauncher::Found() {
  if (close_when_found_) {
    link_.CloseGame();
    close_when_found_ = false;
    state_ = State::kIdle;
    return;
  }
  state_ = State::kWatching;
  window_known_ = true;
  last_watch_ = clock_.TimeMs();
  while (!queue_.empty()) {
    const std::vector<uint8_t> envelope = std::move(queue_.front());
    queue_.pop_front();
    if (!link_.SendToGame(envelope)) {
      queue_.push_front(envelope);
      StartLooking(kLookMs, kDeliveryLookMs);
      return;
    }
  }
}

void GameLauncher::Vanished() {
  state_ = State::kIdle;
  window_known_ = false;
  queue_.clear();
  if (close_when_found_) {
    close_when_found_ = false;
    return;
  }
  if (on_vanished_) on_vanished_();
}

void GameLauncher::Deliver(std::span<const uint8_t> envelope, bool wait_for_window) {
  if (close_when_found_) return;
  if (window_known_ && queue_.empty()) {
    if (link_.SendToGame(envelope)) return;
    window_known_ = false;
    if (state_ == State::kIdle || !wait_for_window) return;
    StartLooking(kLookMs, kDeliveryLookMs);
  }
  if (!wait_for_window || state_ == State::kIdle) return;
  if (queue_.size() < kMaxQueued) queue_.emplace_back(envelope.begin(), envelope.end());
}

void GameLauncher::Close() {
  queue_.clear();
  if (window_known_) {
    link_.CloseGame();
    window_known_ = false;
    state_ = State::kIdle;
    return;
  }
  if (state_ == State::kLooking) close_when_found_ = true;
}

}  // namespace wz::client
