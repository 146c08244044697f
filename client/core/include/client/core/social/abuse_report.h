#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "client/core/ports/datagram.h"
#include "platform/base/clock.h"
#include "platform/text/code_page.h"

namespace wz::client {

// What a report of abusive chat or a memo carries. Kinds: "C" the room's chat window, "G" the
// game's last chat lines, "R" the lobby's chat window, "M" the memo the viewer shows.
struct AbuseReport {
  std::string reporter;
  uint8_t server_index = 0;
  int32_t room_number = 0;  // as kept by the room (shown plus 1)
  int32_t club = 0;
  std::vector<std::string> other_players;  // C and G: the room's other players in slot order
  // C: the lines the room's chat window shows; R: every line of the lobby's chat window;
  // G: the game's reported lines, the first one first.
  std::vector<std::string> chat_lines;
  std::string memo_sender;  // M only
  std::string memo_text;    // M only
};

inline constexpr size_t kReportChatLineBytes = 1000;
inline constexpr size_t kLobbyReportLines = 11;
inline constexpr size_t kGameReportLines = 15;
inline constexpr size_t kGameReportLineWidth = 81;
inline constexpr size_t kReportMemoBytes = 512;
inline constexpr uint32_t kReportPauseMs = 10;

// The report's lines in the order they go out; none for a kind other than the four letters.
// Chat lines are cut to 1000 bytes, the game's lines to their 80 and the memo to its 512, each
// without splitting a double-byte character.
std::vector<std::string> BuildAbuseReport(CodePage cp, std::string_view kind,
                                          const AbuseReport& report);

// Sends each line as one datagram (its bytes and one NUL) to the report host, pausing 10 ms after
// each. True when every line was handed to the network; false without a host or port, or when a
// line could not be sent (the lines after it are not sent).
bool SendAbuseReport(Datagram& datagram, Clock& clock, const std::string& host, int32_t port,
                     const std::vector<std::string>& lines);

}  // namespace wz::client
