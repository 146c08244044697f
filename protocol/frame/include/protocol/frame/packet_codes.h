#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace wz {

// Packet codes: the int32 at the start of every body.
enum PacketCode : int32_t {
  PKT_NOTICE = 10000,
  PKT_DISPATCH = 10010,
  PKT_LOGIN = 10020,
  PKT_KEEP_ALIVE = 10030,
  PKT_MY_INFO = 10040,
  PKT_USER_INFO = 10050,
  PKT_USER_LIST = 10060,
  PKT_FRIEND_LIST = 10070,
  PKT_FRIEND_STATUS = 10080,
  PKT_FRIEND_GROUP = 10083,
  PKT_FRIEND_ADD = 10085,
  PKT_FRIEND_DELETE = 10088,
  PKT_ROOM_CREATE = 10090,
  PKT_ROOM_UPDATE = 10100,
  PKT_ROOM_LIST = 10110,
  PKT_RELAY = 10900,
  PKT_LOBBY_CHAT = 30010,
  PKT_MEMO = 30020,
  PKT_GAME_RESULT = 30030,
  PKT_HOLE_SCORE = 30040,
  PKT_BALL_TRANSFER = 30060,
  PKT_SHUTDOWN = 40010,
  PKT_FORCED_END = 50020,
};

enum class Direction { kToService, kToClient };

// How long a body of a code is, in one direction.
struct BodyLength {
  uint16_t fixed;      // the whole body, or the fixed head of a body with items
  uint16_t per_item;   // bytes per item behind the head (0: no items)
};

struct PacketSpec {
  PacketCode code;
  std::string_view name;
  std::optional<BodyLength> to_service;  // empty: never sent in that direction
  std::optional<BodyLength> to_client;
};

// Every packet of the protocol. A relay body is its 12-byte head plus a payload whose length the
// head gives; a friend list answer is 6 bytes plus 27 per friend.
inline constexpr std::array<PacketSpec, 23> kPacketTable{{
    {PKT_NOTICE, "PKT_NOTICE", std::nullopt, BodyLength{6, 0}},
    {PKT_DISPATCH, "PKT_DISPATCH", std::nullopt, BodyLength{33, 0}},
    {PKT_LOGIN, "PKT_LOGIN", BodyLength{63, 0}, BodyLength{31, 0}},
    {PKT_KEEP_ALIVE, "PKT_KEEP_ALIVE", BodyLength{27, 0}, std::nullopt},
    {PKT_MY_INFO, "PKT_MY_INFO", BodyLength{22, 0}, BodyLength{56, 0}},
    {PKT_USER_INFO, "PKT_USER_INFO", BodyLength{22, 0}, BodyLength{56, 0}},
    {PKT_USER_LIST, "PKT_USER_LIST", BodyLength{7, 0}, BodyLength{189, 0}},
    {PKT_FRIEND_LIST, "PKT_FRIEND_LIST", BodyLength{22, 0}, BodyLength{6, 27}},
    {PKT_FRIEND_STATUS, "PKT_FRIEND_STATUS", BodyLength{184, 0}, BodyLength{234, 0}},
    {PKT_FRIEND_GROUP, "PKT_FRIEND_GROUP", BodyLength{35, 0}, std::nullopt},
    {PKT_FRIEND_ADD, "PKT_FRIEND_ADD", BodyLength{35, 0}, BodyLength{37, 0}},
    {PKT_FRIEND_DELETE, "PKT_FRIEND_DELETE", BodyLength{17, 0}, std::nullopt},
    {PKT_ROOM_CREATE, "PKT_ROOM_CREATE", BodyLength{145, 0}, BodyLength{6, 0}},
    {PKT_ROOM_UPDATE, "PKT_ROOM_UPDATE", BodyLength{148, 0}, std::nullopt},
    {PKT_ROOM_LIST, "PKT_ROOM_LIST", BodyLength{7, 0}, BodyLength{1410, 0}},
    {PKT_RELAY, "PKT_RELAY", BodyLength{12, 1}, BodyLength{12, 1}},
    {PKT_LOBBY_CHAT, "PKT_LOBBY_CHAT", BodyLength{65, 0}, BodyLength{65, 0}},
    {PKT_MEMO, "PKT_MEMO", BodyLength{561, 0}, BodyLength{561, 0}},
    {PKT_GAME_RESULT, "PKT_GAME_RESULT", BodyLength{119, 0}, std::nullopt},
    {PKT_HOLE_SCORE, "PKT_HOLE_SCORE", BodyLength{30, 0}, std::nullopt},
    {PKT_BALL_TRANSFER, "PKT_BALL_TRANSFER", BodyLength{45, 0}, std::nullopt},
    {PKT_SHUTDOWN, "PKT_SHUTDOWN", std::nullopt, BodyLength{4, 0}},
    {PKT_FORCED_END, "PKT_FORCED_END", std::nullopt, BodyLength{4, 0}},
}};

// The int32 packet code at the start of a body; 0 when the body is shorter than 4 bytes.
int32_t PacketCodeOf(std::span<const uint8_t> body);

// The entry of a code; null for a code the protocol does not know.
const PacketSpec* FindPacketSpec(int32_t code);

// The shortest body of a code in a direction that a receiver may read; empty when the code is
// unknown or never travels that way.
std::optional<size_t> MinimumBodyLength(int32_t code, Direction direction);

// True when a body holds every field its packet has in that direction: at least its fixed length,
// for a relay the whole payload its head announces, for a friend list every item it counts.
// A receiver reads a body only after this check; a code unknown in that direction passes (nothing
// will read it) when it holds at least the code itself.
bool BodyFitsPacket(std::span<const uint8_t> body, Direction direction);

}  // namespace wz
