#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/code_page.h"

namespace wz {

// The size of a Start.ini field as the game reads it, terminating NUL included.
inline constexpr size_t kFieldBufferBytes = 64;
// The game reads at most this many bytes of a line and at most kStartFields fields of it.
inline constexpr size_t kStartLineBytes = 254;
inline constexpr size_t kStartFields = 5;

// Splits a settings line into fields: blanks, tabs and control bytes separate fields outside
// double quotes; a quoted part may hold separators and ends its field; quote bytes are never
// stored. Every field is cleared first; fields past fields.size() are ignored; each field is cut
// to field_buffer_bytes - 1 bytes.
void SplitFields(std::string_view line, std::span<std::string> fields,
                 size_t field_buffer_bytes = kFieldBufferBytes, CodePage cp = CodePage::kCp949);

// The fields of one Start.ini line: the key, then the value or, for the per-player keys, the player
// number and the value; whatever follows lands in the last fields.
using StartIniFields = std::array<std::string, kStartFields>;

// Every line of a Start.ini text as the game sees it: cut to kStartLineBytes and split into fields
// of at most 63 bytes, in file order.
std::vector<StartIniFields> SplitStartIni(std::string_view text, CodePage cp);

}  // namespace wz
