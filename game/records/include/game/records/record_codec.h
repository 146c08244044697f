#pragma once

#include <cstddef>

#include "engine/math/vector3.h"
#include "platform/base/byte_codec.h"
#include "platform/base/char_field.h"

namespace wz::game {

// Records of a fixed layout are read and written with the byte codec at their fields' offsets
// (ByteReader::At, ByteWriter::At): a field outside the bytes fails the reader, so a decoder reads
// every field and refuses the record once at the end.

// A writer over `size` zero bytes: the fields of a record of that size are written at their
// offsets, and bytes no field writes stay 0.
ByteWriter FixedRecordWriter(size_t size);

Vector3 ReadVector3(ByteReader& reader);
void WriteVector3(ByteWriter& writer, const Vector3& value);

bool IsFinite(const Vector3& v);

}  // namespace wz::game
