#include "game/records/shot_record.h"

#include <cmath>

#include "game/records/game_limits.h"
#include "game/records/record_codec.h"
#include "game/records/swing_kind.h"

namespace wz {

namespace so = shot_offsets;

void WriteShotRecordAt(RecordWriter& w, size_t at, const ShotRecord& s) {
  w.U8At(at + so::kPlayer, s.player);
  w.F32At(at + so::kDistanceToPin, s.distance_to_pin);
  w.U8At(at + so::kLie, s.lie);
  w.U8At(at + so::kStartLie, s.start_lie);
  w.U8At(at + so::kLieDifficulty, s.lie_difficulty);
  w.U8At(at + so::kClub, s.club);
  w.U8At(at + so::kSwingKind, s.swing_kind);
  w.Vector3At(at + so::kAimPoint, s.aim_point);
  w.Vector3At(at + so::kBall, s.ball);
  w.Vector3At(at + so::kShotStart, s.shot_start);
  w.F32At(at + so::kFirstClickError, s.first_click_error);
  w.U8At(at + so::kPowerBall, s.power_ball);
  w.U8At(at + so::kBackspin, s.backspin);
  w.F32At(at + so::kBallSpeed, s.ball_speed);
  w.F32At(at + so::kLaunchAngle, s.launch_angle);
  w.F32At(at + so::kCurve, s.curve);
  w.F32At(at + so::kDirectionOffset, s.direction_offset);
  w.Vector3At(at + so::kWind, s.wind);
  w.U8At(at + so::kHoled, s.holed);
  w.U8At(at + so::kGaveUp, s.gave_up);
  w.F32At(at + so::kSlopeAlong, s.slope_along);
  w.F32At(at + so::kSlopeAcross, s.slope_across);
  w.Vector3At(at + so::kGroundNormal, s.ground_normal);
}

ShotRecord ReadShotRecordAt(RecordReader& r, size_t at) {
  ShotRecord s;
  s.player = r.U8At(at + so::kPlayer);
  s.distance_to_pin = r.F32At(at + so::kDistanceToPin);
  s.lie = r.U8At(at + so::kLie);
  s.start_lie = r.U8At(at + so::kStartLie);
  s.lie_difficulty = r.U8At(at + so::kLieDifficulty);
  s.club = r.U8At(at + so::kClub);
  s.swing_kind = r.U8At(at + so::kSwingKind);
  s.aim_point = r.Vector3At(at + so::kAimPoint);
  s.ball = r.Vector3At(at + so::kBall);
  s.shot_start = r.Vector3At(at + so::kShotStart);
  s.first_click_error = r.F32At(at + so::kFirstClickError);
  s.power_ball = r.U8At(at + so::kPowerBall);
  s.backspin = r.U8At(at + so::kBackspin);
  s.ball_speed = r.F32At(at + so::kBallSpeed);
  s.launch_angle = r.F32At(at + so::kLaunchAngle);
  s.curve = r.F32At(at + so::kCurve);
  s.direction_offset = r.F32At(at + so::kDirectionOffset);
  s.wind = r.Vector3At(at + so::kWind);
  s.holed = r.U8At(at + so::kHoled);
  s.gave_up = r.U8At(at + so::kGaveUp);
  s.slope_along = r.F32At(at + so::kSlopeAlong);
  s.slope_across = r.F32At(at + so::kSlopeAcross);
  s.ground_normal = r.Vector3At(at + so::kGroundNormal);
  return s;
}

std::vector<uint8_t> EncodeShotRecord(const ShotRecord& shot) {
  RecordWriter writer(kShotRecordBytes);
  WriteShotRecordAt(writer, 0, shot);
  return writer.Take();
}

bool IsValidShotRecord(const ShotRecord& s) {
  const bool scalars_finite = std::isfinite(s.distance_to_pin) &&
                              std::isfinite(s.first_click_error) && std::isfinite(s.ball_speed) &&
                              std::isfinite(s.launch_angle) && std::isfinite(s.curve) &&
                              std::isfinite(s.direction_offset) && std::isfinite(s.slope_along) &&
                              std::isfinite(s.slope_across);
  return s.player < kMaxPlayers && s.club < kClubCount && s.swing_kind < kSwingKindCount &&
         s.lie_difficulty <= kMaxLieDifficulty && scalars_finite && IsFinite(s.aim_point) &&
         IsFinite(s.ball) && IsFinite(s.shot_start) && IsFinite(s.wind) &&
         IsFinite(s.ground_normal);
}

std::optional<ShotRecord> DecodeShotRecord(std::span<const uint8_t> bytes) {
  RecordReader reader(bytes);
  ShotRecord shot = ReadShotRecordAt(reader, 0);
  if (reader.Failed() || !IsValidShotRecord(shot)) return std::nullopt;
  return shot;
}

}  // namespace wz
