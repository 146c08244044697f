#pragma once

#include <array>
#include <cstdint>

#include "platform/base/clock.h"

namespace wz::game {

// This game's input and HUD state; every turn preparation resets it.
struct TurnInput {
  uint8_t my_turn = 0;
  uint8_t forced_swing = 0;  // the turn timed out (GM_TIME_OUT): the swing starts by itself
  TimeStamp turn_start_time = 0;
  int32_t hint_phase = 0;
  TimeStamp hint_timer = 1;
  int32_t golfer_shown = 0;
  int32_t grid_shown = 0;
  uint8_t golfer_toggle_hover = 0;
  uint8_t grid_toggle_hover = 0;
  uint8_t backspin_choice = 0;
  uint8_t spin_allowed = 0;
  uint8_t selectors_shown = 1;
  uint8_t power_ball_allowed = 1;
  uint8_t power_ball_hover = 0;
  int32_t power_balls_left = 0;
  uint8_t give_vote_available = 0; // this game may send one give vote
};

// The shooter's swing: the gauge clicks, the selectors and the aids shown with them.
struct SwingState {
  TimeStamp gauge_start = 0;
  TimeStamp first_click = 0;
  TimeStamp second_click = 0;
  uint32_t gauge_speed = 0;  // gauge units per second
  uint8_t trajectory_selector = 2;  // 0..4, 2 neutral
  uint8_t curve_selector = 2;       // 0..4, 2 neutral
  float second_click_error = 0.0f;
  int32_t power_hint_mark = 8;  // 1..8
  std::array<int32_t, 2> green_slope = {};
};

// The overview map's markers as this game's views placed them, in map pixels: the pin's and the
// tee's. A snapshot carries them along.
struct MapMarkers {
  std::array<int32_t, 2> pin = {};
  std::array<int32_t, 2> tee = {};

  friend bool operator==(const MapMarkers&, const MapMarkers&) = default;
};

// What is this game's own and no other game of the room computes: its player's input, the swing
// being made, and the view's markers. It never decides anything every game must hold alike; what
// it changes of the match travels in a message first.
struct OwnPlay {
  TurnInput input;
  SwingState swing;
  MapMarkers markers;
  bool observer_notice_shown = false;  // the notice that observers may watch, once per game
};

}  // namespace wz::game
