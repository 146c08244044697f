#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "protocol/link/ball_transfer_kind.h"
#include "protocol/lobby/user_records.h"

namespace wz {

// One player's line of a game result.
struct TResultEntry {
  static constexpr size_t kSize = 22;
  TUserKey key;  // only the ID filled
  int16_t total_strokes = 0;
  uint8_t place = 0;
  uint8_t left = 0;
};
static_assert(TUserKey::kSize + 2 + 1 + 1 == TResultEntry::kSize);

// PKT_GAME_RESULT, sent by the room's host.
struct TGameResult {
  static constexpr size_t kSize = 119;
  TUserKey sender;
  uint16_t room_number = 0;
  uint8_t game_level = 0;
  uint16_t club = 0;
  uint8_t course = 0;
  uint8_t holes_played = 0;
  uint8_t player_count = 0;
  std::array<TResultEntry, 4> entries{};
};
static_assert(4 + TUserKey::kSize + 2 + 1 + 1 + 2 + 1 + 1 + 1 + 4 * TResultEntry::kSize ==
              TGameResult::kSize);
std::vector<uint8_t> EncodeGameResult(const TGameResult& result);
std::optional<TGameResult> DecodeGameResult(std::span<const uint8_t> body);

// PKT_HOLE_SCORE, one player's strokes on one hole.
struct THoleScore {
  static constexpr size_t kSize = 30;
  TUserKey sender;
  uint16_t room_number = 0;
  uint8_t game_level = 0;
  uint16_t club = 0;
  uint8_t course = 0;
  uint8_t hole = 0;
  uint8_t strokes = 0;
};
static_assert(4 + TUserKey::kSize + 2 + 1 + 2 + 1 + 1 + 1 == THoleScore::kSize);
std::vector<uint8_t> EncodeHoleScore(const THoleScore& score);
std::optional<THoleScore> DecodeHoleScore(std::span<const uint8_t> body);

// The kind byte of PKT_BALL_TRANSFER: the game's transfer kind, passed on as the game sent it.
inline constexpr uint8_t TRANSFER_SETTLEMENT = static_cast<uint8_t>(BallTransferKind::kSettlement);
inline constexpr uint8_t TRANSFER_PENALTY_BALL =
    static_cast<uint8_t>(BallTransferKind::kPenaltyBall);
inline constexpr uint8_t TRANSFER_POWER_BALL = static_cast<uint8_t>(BallTransferKind::kPowerBall);

// PKT_BALL_TRANSFER: a change of another player's balls (positive credit, negative debit).
struct TBallTransfer {
  static constexpr size_t kSize = 45;
  TUserKey sender;
  TUserKey other;  // only the ID filled
  uint8_t kind = TRANSFER_SETTLEMENT;
  int32_t amount = 0;
};
static_assert(4 + 2 * TUserKey::kSize + 1 + 4 == TBallTransfer::kSize);
std::vector<uint8_t> EncodeBallTransfer(const TBallTransfer& transfer);
std::optional<TBallTransfer> DecodeBallTransfer(std::span<const uint8_t> body);

}  // namespace wz
