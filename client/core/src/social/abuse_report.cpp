#include "client/core/social/abuse_report.h"

#include <algorithm>

#include "client/core/social/memo_center.h"

namespace wz::client {
namespace {

std::string Head(const AbuseReport& report, std::string_view line_kind) {
  return JoinText({"CT ", report.reporter, " ", line_kind, " ", std::to_string(report.server_index), " "});
}

std::string RoomHead(const AbuseReport& report, std::string_view line_kind,
                     std::string_view kind) {
  return JoinText({Head(report, line_kind), std::to_string(int64_t{report.room_number} + 1), " ",
                   std::to_string(report.club), " ", kind, " "});
}

std::string ChatLine(CodePage cp, std::string line) {
  return std::string(CutToBytes(cp, line, kReportChatLineBytes));
}

std::string PlayersLine(const AbuseReport& report, std::string_view kind) {
  std::string line = RoomHead(report, "PL", kind);
  for (const std::string& player : report.other_players) line += player + ";";
  return line;
}

}  // namespace

std::vector<std::string> BuildAbuseReport(CodePage cp, std::string_view kind,
                                          const AbuseReport& report) {
  std::vector<std::string> lines;
  if (kind == "C") {
    lines.push_back(PlayersLine(report, kind));
    for (const std::string& chat : report.chat_lines) {
      lines.push_back(ChatLine(cp, RoomHead(report, "CL", kind) + chat));
    }
  } else if (kind == "G") {
    lines.push_back(PlayersLine(report, kind));
    const size_t count = std::min(report.chat_lines.size(), kGameReportLines);
    for (size_t i = count; i-- > 0;) {
      const std::string_view chat =
          CutToBytes(cp, UpToNul(report.chat_lines[i]), kGameReportLineWidth - 1);
      if (chat.empty()) continue;
      lines.push_back(ChatLine(cp, RoomHead(report, "CL", kind) + std::string(chat)));
    }
  } else if (kind == "R") {
    const size_t count = report.chat_lines.size();
    const size_t first = count > kLobbyReportLines ? count - kLobbyReportLines : 0;
    for (size_t i = first; i < count; ++i) {
      lines.push_back(ChatLine(cp, JoinText({Head(report, "CL"), "0 0 R ", report.chat_lines[i]})));
    }
  } else if (kind == "M") {
    lines.push_back(JoinText({Head(report, "PL"), "0 0 M ", report.memo_sender}));
    std::string text(CutToBytes(cp, report.memo_text, kReportMemoBytes));
    std::replace(text.begin(), text.end(), '\r', ' ');
    std::replace(text.begin(), text.end(), '\n', ' ');
    lines.push_back(ChatLine(cp, JoinText({Head(report, "CL"), "0 0 M ", text})));
  }
  return lines;
}

bool SendAbuseReport(Datagram& datagram, Clock& clock, const std::string& host, int32_t port,
                     const std::vector<std::string>& lines) {
  if (host.empty() || port <= 0 || port > 65535) return false;
  for (const std::string& line : lines) {
    std::vector<uint8_t> bytes(line.begin(), line.end());
    bytes.push_back(0);
    if (!datagram.SendTo(host, static_cast<uint16_t>(port), bytes)) return false;
    clock.SleepMs(kReportPauseMs);
  }
  return true;
}

}  // namespace wz::client
