#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "platform/base/byte_codec.h"

namespace wz {

// A fixed character field of a record: char[N], its text ending at the first NUL.
template <size_t N>
using CharField = std::array<char, N>;

// The text of a fixed character field: up to its first NUL, or the whole field without one.
template <size_t N>
std::string_view FieldText(const CharField<N>& field) {
  size_t length = 0;
  while (length < N && field[length] != '\0') ++length;
  return {field.data(), length};
}

// A fixed character field holding `text` cut to N - 1 bytes, NUL-filled.
template <size_t N>
CharField<N> MakeField(std::string_view text) {
  CharField<N> field{};
  for (size_t i = 0; i < text.size() && i + 1 < N; ++i) field[i] = text[i];
  return field;
}

// The bytes of a char[N] field, to read or write it whole as it is held (magic numbers, names).
template <size_t N>
std::span<uint8_t> FieldBytes(std::array<char, N>& field) {
  return {reinterpret_cast<uint8_t*>(field.data()), N};
}
template <size_t N>
std::span<const uint8_t> FieldBytes(const std::array<char, N>& field) {
  return {reinterpret_cast<const uint8_t*>(field.data()), N};
}

// Reads a char[N] field whole; its last byte is forced to NUL so the text always ends inside it.
template <size_t N>
CharField<N> ReadCharField(ByteReader& reader) {
  CharField<N> field{};
  reader.BytesInto(FieldBytes(field));
  field[N - 1] = '\0';
  return field;
}

// Writes a char[N] field as it is held.
template <size_t N>
void WriteCharField(ByteWriter& writer, const CharField<N>& field) {
  writer.Bytes(FieldBytes(field));
}

}  // namespace wz
