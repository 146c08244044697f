#pragma once

#include <cstdint>

namespace wz {

// What a GM_BALL_TRANSFER moves: balls of the bet's settlement, or the price of a penalty ball or
// of a power ball. The rules send it; the link carries it as one byte.
enum class BallTransferKind : uint8_t { kSettlement = 0, kPenaltyBall = 1, kPowerBall = 2 };
inline constexpr uint8_t kBallTransferKindCount = 3;

}  // namespace wz
