#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace wz::client {

// Colours of chat lines: red in the low byte, blue in the third.
inline constexpr int32_t kColorBlack = 0;
inline constexpr int32_t kColorRed = 255;
inline constexpr int32_t kColorBlue = 16711680;

// The room's timers, which its owner keeps and ticks.
enum class RoomTimer {
  kKeepup,     // the host's room report
  kRing,       // the liveness ring
  kLeaveWait,  // the wait for a leave to be taken
  kCountdown,  // the start countdown's seconds
  kBetStep,    // the steps of a held bet button
};

// What the room asks of its owner, in the order it asked.
namespace room_event {

// A relay payload to one member's connection.
struct Relay {
  int32_t conn = 0;
  std::vector<uint8_t> payload;
};
// A packet for the service (the host's room report).
struct ToService {
  std::vector<uint8_t> body;
};
// A line for the room's chat window.
struct Line {
  int32_t color = kColorBlack;
  std::string text;
};
// The room changed: the screen is drawn anew.
struct Refresh {};
// The bet a held button has reached, shown before it is sent.
struct BetShown {
  int32_t value = 0;
};
struct StartTimer {
  RoomTimer timer = RoomTimer::kKeepup;
  uint32_t interval_ms = 0;
};
struct StopTimer {
  RoomTimer timer = RoomTimer::kKeepup;
};
// This player waits for its leave to be taken; the screen takes no input meanwhile.
struct Leaving {};
// This client is out of the room; `message` is the String to show, if any.
struct Left {
  std::optional<size_t> message;
};
// The host's start (ROOM_START_GAME) and a member's game message, for the room's game.
struct StartFromHost {
  int32_t sender = 0;
  int32_t host = 0;
  std::vector<uint8_t> payload;
};
struct GameMessage {
  int32_t sender = 0;
  std::vector<uint8_t> payload;
};
// For the running game: a room notice, a player who left, an observer who joined, and the end of
// the room under an observer.
struct NoticeToGame {
  std::string text;
};
struct PlayerLeftToGame {
  std::string id;
};
struct ObserverJoinedToGame {
  std::string id;
};
struct CloseGame {};
// The host's start went through: every player's game starts.
struct GameStarts {};

}  // namespace room_event

using RoomEvent =
    std::variant<room_event::Relay, room_event::ToService, room_event::Line, room_event::Refresh,
                 room_event::BetShown, room_event::StartTimer, room_event::StopTimer,
                 room_event::Leaving, room_event::Left, room_event::StartFromHost,
                 room_event::GameMessage, room_event::NoticeToGame, room_event::PlayerLeftToGame,
                 room_event::ObserverJoinedToGame, room_event::CloseGame, room_event::GameStarts>;
using RoomEvents = std::vector<RoomEvent>;

}  // namespace wz::client
