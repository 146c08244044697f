#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace wz {

// The bet caps of rooms: five tables of the most a room may bet in each game mode (stroke play,
// skins, Vegas). Which table holds depends on the game server and on the level of the room's host.
inline constexpr size_t kBetCapModes = 3;
using BetCapTable = std::array<uint32_t, kBetCapModes>;
inline constexpr std::array<BetCapTable, 5> kBetCapTables = {{
    {60, 60, 2},
    {60, 60, 2},
    {5000, 5000, 50},
    {5000, 5000, 50},
    {5000, 5000, 50},
}};

// The table that limits the bet a host of `host_level` sets on the server `server_index`.
constexpr size_t BetCapTableFor(uint16_t server_index, uint8_t host_level) {
  if (server_index == 0) return host_level <= 5 ? 1 : 0;
  return host_level <= 5 ? 2 : host_level <= 10 ? 3 : 4;
}

// The most any room of the server may bet in a mode, whatever its host's level; 0 for a mode the
// game does not have.
constexpr uint32_t ServerBetCap(uint16_t server_index, uint8_t mode) {
  if (mode >= kBetCapModes) return 0;
  uint32_t cap = 0;
  for (uint8_t level : {0, 6, 11}) {
    const uint32_t table_cap = kBetCapTables[BetCapTableFor(server_index, level)][mode];
    cap = table_cap > cap ? table_cap : cap;
  }
  return cap;
}

static_assert(ServerBetCap(0, 0) == 60 && ServerBetCap(0, 2) == 2 && ServerBetCap(1, 1) == 5000);

}  // namespace wz
