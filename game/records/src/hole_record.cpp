#include "game/records/hole_record.h"

#include <cmath>

#include "game/records/game_limits.h"
#include "game/records/record_codec.h"

namespace wz::game {

namespace ho = hole_offsets;

HoleParseResult ParseHoleRecord(std::span<const uint8_t> bytes) {
  HoleParseResult result;
  if (bytes.size() < kHoleRecordBytes) {
    result.error = HoleFileError::kShort;
    return result;
  }
  ByteReader reader(bytes);
  // Compared as text: the three letters and the NUL that ends them.
  std::array<uint8_t, 4> magic{};
  reader.At(ho::kMagic).BytesInto(magic);
  const bool magic_matches = magic[0] == 'Q' && magic[1] == 'L' && magic[2] == 'H' && magic[3] == 0;
  if (!magic_matches) {
    result.error = HoleFileError::kBadMagic;
    return result;
  }
  HoleRecord& r = result.record;
  r.name = ReadCharField<17>(reader.At(ho::kName));
  r.length_yards = reader.At(ho::kLength).U16();
  r.tee_x = reader.At(ho::kTeeX).F32();
  r.tee_z = reader.At(ho::kTeeZ).F32();
  r.aim_x = reader.At(ho::kAimX).F32();
  r.aim_z = reader.At(ho::kAimZ).F32();
  r.green_x = reader.At(ho::kGreenX).F32();
  r.green_z = reader.At(ho::kGreenZ).F32();
  r.par = reader.At(ho::kPar).U8();
  const bool finite = std::isfinite(r.tee_x) && std::isfinite(r.tee_z) && std::isfinite(r.aim_x) &&
                      std::isfinite(r.aim_z) && std::isfinite(r.green_x) &&
                      std::isfinite(r.green_z);
  if (!finite) result.error = HoleFileError::kBadCoordinate;
  return result;
}

std::vector<uint8_t> WriteHoleRecord(const HoleRecord& r) {
  ByteWriter writer = FixedRecordWriter(kHoleRecordBytes);
  WriteCharField(writer.At(ho::kMagic), MakeField<4>(kHoleMagic));
  WriteCharField(writer.At(ho::kName), MakeField<17>(FieldText(r.name)));
  writer.At(ho::kLength).U16(r.length_yards);
  writer.At(ho::kTeeX).F32(r.tee_x);
  writer.At(ho::kTeeZ).F32(r.tee_z);
  writer.At(ho::kAimX).F32(r.aim_x);
  writer.At(ho::kAimZ).F32(r.aim_z);
  writer.At(ho::kGreenX).F32(r.green_x);
  writer.At(ho::kGreenZ).F32(r.green_z);
  writer.At(ho::kPar).U8(r.par);
  return writer.Take();
}

}  // namespace wz::game
