#pragma once

// Every player's game computes the ball path for itself, so world-space arithmetic follows one
// model on every machine: intermediates in double, each value stored to a 32-bit float rounded at
// that statement. RoundToFloat marks those stores.

namespace wz {

constexpr float RoundToFloat(double value) { return static_cast<float>(value); }

}  // namespace wz
