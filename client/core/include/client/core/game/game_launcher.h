#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/clock.h"
#include "platform/base/result.h"

namespace wz::client {

// The client's hold on its game program: start it, look for its window, hand it a message, close
// it. Every call returns at once; none waits for the game.
class GameLink {
 public:
  virtual ~GameLink() = default;
  // Starts WZGame from the install folder (no shell, no arguments), or says why it cannot.
  virtual Status StartGame() = 0;
  // True when the game's window answers now.
  virtual bool FindGameWindow() = 0;
  // Hands one envelope to the game's window; false when no window took it.
  virtual bool SendToGame(std::span<const uint8_t> envelope) = 0;
  // Asks the game's window to close.
  virtual void CloseGame() = 0;
};

// Starts the game and keeps track of its window without ever blocking the client: the looks run
// from Poll, which the owner calls from a timer (every PollIntervalMs). Messages for a game whose
// window is not there yet wait in order, and are dropped only when the window is not found in time.
class GameLauncher {
 public:
  static constexpr uint32_t kPollMs = 250;
  static constexpr uint32_t kLookMs = 250;
  // A new game's window is looked for every 10 ms from the game's start: the game makes it within
  // its first tens of milliseconds, and a look is one connect to a socket of this machine, so the
  // messages that wait for the window are handed over at once rather than up to 750 ms later.
  static constexpr uint32_t kLaunchLookMs = 10;
  // The whole time a new game has to show its window: a first wait of 500 ms and 60 looks.
  static constexpr uint32_t kLaunchTimeoutMs = 500 + 60 * kLookMs;
  // A message for a game whose window has gone is held while the window is looked up 16 times.
  static constexpr uint32_t kDeliveryLookMs = 16 * kLookMs;
  // The watch looks at the window every second and, when it is gone, 4 times more.
  static constexpr uint32_t kWatchMs = 1000;
  static constexpr uint32_t kWatchLookMs = 4 * kLookMs;
  // Messages held for a game at most; more are dropped, oldest kept.
  static constexpr size_t kMaxQueued = 1024;

  enum class Launched { kStarted, kAlreadyRunning };

  GameLauncher(GameLink& link, Clock& clock) : link_(link), clock_(clock) {}

  // Called once when a started game's window was not found in time or has gone for good.
  void SetOnVanished(std::function<void()> on_vanished) { on_vanished_ = std::move(on_vanished); }

  // Starts the game unless one is running; the reason when the program cannot be started.
  Result<Launched> Launch();
  // The game has ended its round (its result came): the watch stops; the window is still used
  // while it is there.
  void Finish();
  // The owner's timer.
  void Poll();
  // How often the owner's timer is to call Poll from now on: every kLaunchLookMs while a new
  // game's window is awaited, else every kPollMs.
  uint32_t PollIntervalMs() const;

  // Hands an envelope to the game. With `wait_for_window` a message for a game whose window is
  // not known waits while it is looked for; without it such a message is dropped.
  void Deliver(std::span<const uint8_t> envelope, bool wait_for_window);
  // The client ends the game itself: a known window is asked to close and the game is no longer
  // watched; a game whose window is still awaited is closed when the window shows. Held messages
  // are dropped. The vanished callback is not called for a game closed here.
  void Close();

  bool Running() const { return state_ != State::kIdle; }
  bool WindowKnown() const { return window_known_; }
  size_t Queued() const { return queue_.size(); }

 private:
  enum class State { kIdle, kLooking, kWatching };

  void StartLooking(uint32_t look_every_ms, uint32_t limit_ms);
  void Found();
  void Vanished();

  GameLink& link_;
  Clock& clock_;
  std::function<void()> on_vanished_;
  State state_ = State::kIdle;
  bool window_known_ = false;
  bool close_when_found_ = false;
  TimeStamp look_started_ = 0;
  TimeStamp next_look_ = 0;
  uint32_t look_every_ms_ = kLookMs;
  uint32_t look_limit_ms_ = 0;
  TimeStamp last_watch_ = 0;
  std::deque<std::vector<uint8_t>> queue_;
};

}  // namespace wz::client
