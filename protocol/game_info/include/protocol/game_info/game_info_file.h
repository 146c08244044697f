#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz {

// GameInfo.ini, which the game and the lobby client both read (each its own keys): a 28-byte header
// (GameInfoHeader), then 64-byte keyed records (GameInfoRecord) to the end of the file.
inline constexpr size_t kGameInfoHeaderBytes = 28;
inline constexpr size_t kGameInfoRecordBytes = 64;
inline constexpr std::string_view kGameInfoTitle = "PARKLAND GAME INFO\r\n";

struct GameInfoRecord {
  std::string key;  // at most 15 characters
  int32_t a = 0;
  int32_t b = 0;
  int32_t c = 0;
  int32_t d = 0;
  std::string text;  // at most 31 characters

  friend bool operator==(const GameInfoRecord&, const GameInfoRecord&) = default;
};

// The records in file order, comments ("*") included; a partial record at the end is not one.
// Empty when the NUL-terminated text at offset 0 is not the title (a foreign file, or one too short
// for the header).
std::optional<std::vector<GameInfoRecord>> ReadGameInfoRecords(std::span<const uint8_t> bytes);

// The file bytes: the title, its NUL, the header's seven spare bytes, then the records.
std::vector<uint8_t> WriteGameInfo(const std::vector<GameInfoRecord>& records);

}  // namespace wz
