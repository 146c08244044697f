#pragma once

#include <cstdint>
#include <functional>

#include "course_holes.h"
#include "login_limits.h"

namespace wz::service {

struct ServiceSettings {
  uint16_t server_index = 0;        // this game server's entry in the clients' server table
  uint8_t commission_percent = 10;  // taken from settlement winnings
  uint32_t room_expiry_ms = 30000;  // hosts report every 5 s
  CourseHoles courses;              // which holes a hole score may name
  // What one connection may send in a burst and per minute. A user types a lobby line at most
  // every two seconds, and a memo in its dialog; a client refusing memos answers each one it gets.
  uint32_t lobby_line_burst = 10;
  uint32_t lobby_lines_per_minute = 60;
  uint32_t memo_burst = 10;
  uint32_t memos_per_minute = 20;
  // Each join request makes the host's client answer; a user asks a room or two at a time.
  uint32_t join_request_burst = 10;
  uint32_t join_requests_per_minute = 30;
  LoginLimitSettings login_limits;
};

// Days since 30 December 1899 in local time, the time stamp of memos.
using CalendarClock = std::function<double()>;

}  // namespace wz::service
