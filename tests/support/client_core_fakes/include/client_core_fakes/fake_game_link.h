#pragma once

#include <span>
#include <string>
#include <vector>

#include "client/core/game/game_launcher.h"

namespace wz::client::testing_client {

// A game program that shows its window when the test says so.
class FakeGameLink final : public GameLink {
 public:
  Status StartGame() override {
    ++starts;
    return can_start ? Status::Success() : Status::Failure("cannot start WZGame");
  }
  bool FindGameWindow() override {
    ++looks;
    return window;
  }
  bool SendToGame(std::span<const uint8_t> envelope) override {
    if (!window) return false;
    received.emplace_back(envelope.begin(), envelope.end());
    return true;
  }
  void CloseGame() override { ++closes; }

  bool can_start = true;
  bool window = false;
  int starts = 0;
  int looks = 0;
  int closes = 0;
  std::vector<std::vector<uint8_t>> received;
};

}  // namespace wz::client::testing_client
