#include "game/records/hole_record.h"

#include <cmath>

#include "game/records/game_limits.h"
#include "game/records/record_codec.h"

namespace wz {

namespace ho = hole_offsets;

HoleParseResult ParseHoleRecord(std::span<const uint8_t> bytes) {
  HoleParseResult result;
  if (bytes.size() < kHoleRecordBytes) {
    result.error = HoleFileError::kShort;
    return result;
  }
  RecordReader reader(bytes);
  // Compared as text: the three letters and the NUL that ends them.
  std::array<uint8_t, 4> magic{};
  reader.BytesAt(ho::kMagic, magic);
  const bool magic_matches = magic[0] == 'Q' && magic[1] == 'L' && magic[2] == 'H' && magic[3] == 0;
  if (!magic_matches) {
    result.error = HoleFileError::kBadMagic;
    return result;
  }
  HoleRecord& r = result.record;
  r.name = reader.CharsAt<17>(ho::kName);
  r.length_yards = reader.U16At(ho::kLength);
  r.tee_x = reader.F32At(ho::kTeeX);
  r.tee_z = reader.F32At(ho::kTeeZ);
  r.aim_x = reader.F32At(ho::kAimX);
  r.aim_z = reader.F32At(ho::kAimZ);
  r.green_x = reader.F32At(ho::kGreenX);
  r.green_z = reader.F32At(ho::kGreenZ);
  r.par = reader.U8At(ho::kPar);
  const bool finite = std::isfinite(r.tee_x) && std::isfinite(r.tee_z) && std::isfinite(r.aim_x) &&
                      std::isfinite(r.aim_z) && std::isfinite(r.green_x) &&
                      std::isfinite(r.green_z);
  if (!finite) result.error = HoleFileError::kBadCoordinate;
  return result;
}

std::vector<uint8_t> WriteHoleRecord(const HoleRecord& r) {
  RecordWriter writer(kHoleRecordBytes);
  writer.CharsAt(ho::kMagic, MakeField<4>(kHoleMagic));
  writer.CharsAt(ho::kName, MakeField<17>(FieldText(r.name)));
  writer.U16At(ho::kLength, r.length_yards);
  writer.F32At(ho::kTeeX, r.tee_x);
  writer.F32At(ho::kTeeZ, r.tee_z);
  writer.F32At(ho::kAimX, r.aim_x);
  writer.F32At(ho::kAimZ, r.aim_z);
  writer.F32At(ho::kGreenX, r.green_x);
  writer.F32At(ho::kGreenZ, r.green_z);
  writer.U8At(ho::kPar, r.par);
  return writer.Take();
}

}  // namespace wz
