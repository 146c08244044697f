#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/math/vector3.h"
#include "platform/base/byte_codec.h"

namespace wz::game {

// The record of the current shot. Every game of the room holds one; the turn, aim, shot and
// ball-stopped messages carry it whole, so all games hold the same one.
struct ShotRecord {
  uint8_t player = 0;
  float distance_to_pin = 0.0f;  // x-z plane, yards, at turn start
  uint8_t lie = 0;               // SurfaceKind under the ball; after the flight where it stopped
  uint8_t start_lie = 0;         // lie at the shot's start, kept for drops
  uint8_t lie_difficulty = 0;    // 0 to 7, drawn by the master
  uint8_t club = 0;              // 0 to 13
  uint8_t swing_kind = 0;        // a SwingKind
  Vector3 aim_point;
  Vector3 ball;        // where the shot starts; after the flight where the ball stopped
  Vector3 shot_start;  // the ball at turn start; the flight leaves it alone
  float first_click_error = 0.0f;
  uint8_t power_ball = 0;
  uint8_t backspin = 0;
  float ball_speed = 0.0f;        // yards per second
  float launch_angle = 0.0f;      // degrees
  float curve = 0.0f;             // degrees
  float direction_offset = 0.0f;  // degrees
  Vector3 wind;
  uint8_t holed = 0;
  uint8_t gave_up = 0;            // hole given up at the stroke cap
  float slope_along = 0.0f;       // radians
  float slope_across = 0.0f;      // radians
  Vector3 ground_normal;

  friend bool operator==(const ShotRecord&, const ShotRecord&) = default;
};

inline constexpr size_t kShotRecordBytes = 102;

// At game level 0 a click more than 10 off cancels the backspin roll-back: the first click the
// record carries, the second click only the shooter's game knows. That game decides and sends the
// answer in the spare byte of its GM_SHOT; every game then computes the same path from the message.
inline constexpr float kRollBackCancelError = 10.0f;

namespace shot_offsets {
inline constexpr size_t kPlayer = 0;
inline constexpr size_t kDistanceToPin = 1;
inline constexpr size_t kLie = 5;
inline constexpr size_t kStartLie = 6;
inline constexpr size_t kLieDifficulty = 7;
inline constexpr size_t kClub = 8;
inline constexpr size_t kSwingKind = 9;
inline constexpr size_t kAimPoint = 10;
inline constexpr size_t kBall = 22;
inline constexpr size_t kShotStart = 34;
inline constexpr size_t kFirstClickError = 46;
inline constexpr size_t kPowerBall = 50;
inline constexpr size_t kBackspin = 51;
inline constexpr size_t kBallSpeed = 52;
inline constexpr size_t kLaunchAngle = 56;
inline constexpr size_t kCurve = 60;
inline constexpr size_t kDirectionOffset = 64;
inline constexpr size_t kWind = 68;
inline constexpr size_t kHoled = 80;
inline constexpr size_t kGaveUp = 81;
inline constexpr size_t kSlopeAlong = 82;
inline constexpr size_t kSlopeAcross = 86;
inline constexpr size_t kGroundNormal = 90;
}  // namespace shot_offsets
static_assert(shot_offsets::kGroundNormal + 12 == kShotRecordBytes);

// Field by field at `offset` of a larger record (the snapshot holds one at offset 8).
void WriteShotRecordAt(ByteWriter& writer, size_t offset, const ShotRecord& shot);
ShotRecord ReadShotRecordAt(ByteReader& reader, size_t offset);

std::vector<uint8_t> EncodeShotRecord(const ShotRecord& shot);

// The record in the first kShotRecordBytes of `bytes`. Empty when the bytes are too short or a
// field would index past its table (player, club, swing kind, lie difficulty) or a float is not
// finite: such a record came from a broken or hostile peer and is never applied.
std::optional<ShotRecord> DecodeShotRecord(std::span<const uint8_t> bytes);

// The checks of DecodeShotRecord on a record in memory.
bool IsValidShotRecord(const ShotRecord& shot);

}  // namespace wz::game
