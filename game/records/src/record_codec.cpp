#include "game/records/record_codec.h"

#include <cmath>

namespace wz::game {

ByteWriter FixedRecordWriter(size_t size) {
  ByteWriter writer(size);
  writer.Zeros(size);
  return writer;
}

Vector3 ReadVector3(ByteReader& reader) {
  const float x = reader.F32();
  const float y = reader.F32();
  const float z = reader.F32();
  return {x, y, z};
}

void WriteVector3(ByteWriter& writer, const Vector3& value) {
  writer.F32(value.x).F32(value.y).F32(value.z);
}

bool IsFinite(const Vector3& v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace wz::game
