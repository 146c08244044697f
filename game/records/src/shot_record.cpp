#include "game/records/shot_record.h"

#include <cmath>

#include "game/records/game_limits.h"
#include "game/records/record_codec.h"
#include "game/records/swing_kind.h"

namespace wz::game {

namespace so = shot_offsets;

void WriteShotRecordAt(ByteWriter& w, size_t at, const ShotRecord& s) {
  w.At(at + so::kPlayer).U8(s.player);
  w.At(at + so::kDistanceToPin).F32(s.distance_to_pin);
  w.At(at + so::kLie).U8(s.lie);
  w.At(at + so::kStartLie).U8(s.start_lie);
  w.At(at + so::kLieDifficulty).U8(s.lie_difficulty);
  w.At(at + so::kClub).U8(s.club);
  w.At(at + so::kSwingKind).U8(s.swing_kind);
  WriteVector3(w.At(at + so::kAimPoint), s.aim_point);
  WriteVector3(w.At(at + so::kBall), s.ball);
  WriteVector3(w.At(at + so::kShotStart), s.shot_start);
  w.At(at + so::kFirstClickError).F32(s.first_click_error);
  w.At(at + so::kPowerBall).U8(s.power_ball);
  w.At(at + so::kBackspin).U8(s.backspin);
  w.At(at + so::kBallSpeed).F32(s.ball_speed);
  w.At(at + so::kLaunchAngle).F32(s.launch_angle);
  w.At(at + so::kCurve).F32(s.curve);
  w.At(at + so::kDirectionOffset).F32(s.direction_offset);
  WriteVector3(w.At(at + so::kWind), s.wind);
  w.At(at + so::kHoled).U8(s.holed);
  w.At(at + so::kGaveUp).U8(s.gave_up);
  w.At(at + so::kSlopeAlong).F32(s.slope_along);
  w.At(at + so::kSlopeAcross).F32(s.slope_across);
  WriteVector3(w.At(at + so::kGroundNormal), s.ground_normal);
}

ShotRecord ReadShotRecordAt(ByteReader& r, size_t at) {
  ShotRecord s;
  s.player = r.At(at + so::kPlayer).U8();
  s.distance_to_pin = r.At(at + so::kDistanceToPin).F32();
  s.lie = r.At(at + so::kLie).U8();
  s.start_lie = r.At(at + so::kStartLie).U8();
  s.lie_difficulty = r.At(at + so::kLieDifficulty).U8();
  s.club = r.At(at + so::kClub).U8();
  s.swing_kind = r.At(at + so::kSwingKind).U8();
  s.aim_point = ReadVector3(r.At(at + so::kAimPoint));
  s.ball = ReadVector3(r.At(at + so::kBall));
  s.shot_start = ReadVector3(r.At(at + so::kShotStart));
  s.first_click_error = r.At(at + so::kFirstClickError).F32();
  s.power_ball = r.At(at + so::kPowerBall).U8();
  s.backspin = r.At(at + so::kBackspin).U8();
  s.ball_speed = r.At(at + so::kBallSpeed).F32();
  s.launch_angle = r.At(at + so::kLaunchAngle).F32();
  s.curve = r.At(at + so::kCurve).F32();
  s.direction_offset = r.At(at + so::kDirectionOffset).F32();
  s.wind = ReadVector3(r.At(at + so::kWind));
  s.holed = r.At(at + so::kHoled).U8();
  s.gave_up = r.At(at + so::kGaveUp).U8();
  s.slope_along = r.At(at + so::kSlopeAlong).F32();
  s.slope_across = r.At(at + so::kSlopeAcross).F32();
  s.ground_normal = ReadVector3(r.At(at + so::kGroundNormal));
  return s;
}

std::vector<uint8_t> EncodeShotRecord(const ShotRecord& shot) {
  ByteWriter writer = FixedRecordWriter(kShotRecordBytes);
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
  ByteReader reader(bytes);
  ShotRecord shot = ReadShotRecordAt(reader, 0);
  if (!reader.Ok() || !IsValidShotRecord(shot)) return std::nullopt;
  return shot;
}

}  // namespace wz::game
