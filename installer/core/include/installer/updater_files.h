#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/result.h"

namespace wz::installer {

// The updater's numbered texts, Info\<language>\ATString.ini: entry 0 the update server's host,
// 1 the packages' base address, 2-6 messages, 7 the window's caption, 8 the message of an update
// that failed (its reason is shown below it).
inline constexpr size_t kUpdaterTextCount = 100;
using UpdaterTexts = std::array<std::string, kUpdaterTextCount>;

namespace updater_text {
inline constexpr size_t kHost = 0;
inline constexpr size_t kPackageBase = 1;
inline constexpr size_t kReceived = 2;
inline constexpr size_t kUpdated = 3;
inline constexpr size_t kUpToDate = 4;
inline constexpr size_t kFirst = 5;
inline constexpr size_t kReceiving = 6;
inline constexpr size_t kCaption = 7;
inline constexpr size_t kFailed = 8;
}  // namespace updater_text

// Lines that are blank after trimming are skipped; the others are "nn text": a two-digit index,
// a separator, the text from the fourth column, trimmed. A line with a negative index is passed
// over; one whose first two characters are not a number refuses the file. Texts stay in the
// language's code page.
Result<UpdaterTexts> ParseUpdaterTexts(std::string_view text);

// Letters, digits, '.', '-' and '_' only: what may go into a package address.
bool IsSafeVersion(std::string_view version);

}  // namespace wz::installer
