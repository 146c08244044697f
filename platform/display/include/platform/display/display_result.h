#pragma once

#include <cstdint>

namespace wz {

// Results of the display services: 0 is success, failures are negative, so callers can test
// `result < 0` as the game's drawing code does.
inline constexpr int32_t kDisplayOk = 0;
inline constexpr int32_t kDisplayErrGeneric = -1;            // no primary surface, nothing to show
inline constexpr int32_t kDisplayErrInvalidRect = -100;      // inverted rectangle or size mismatch
inline constexpr int32_t kDisplayErrInvalidParams = -101;    // bad size, format or argument
inline constexpr int32_t kDisplayErrSurfaceLost = -102;      // surface memory lost; restore it
inline constexpr int32_t kDisplayErrSurfaceBusy = -103;      // surface is locked
inline constexpr int32_t kDisplayErrNotLocked = -104;        // unlock without a lock
inline constexpr int32_t kDisplayErrInvalidMode = -105;      // display mode unusable (8 bits or less)
inline constexpr int32_t kDisplayErrUnsupported = -106;      // operation not defined for the format

}  // namespace wz
