#include "client/core/social/client_social.h"

#include <algorithm>

#include "client/core/settings/client_text.h"
#include "protocol/frame/packet_codes.h"
#include "protocol/lobby/login_records.h"

namespace wz::client {

// The user interface of a core that draws nothing.
class ClientSocial::NoDialogs final : public DialogUi {
 public:
  void ShowDialog(DialogId, bool) override {}
  void CloseDialog(DialogId) override {}
  void DialogChanged(DialogId) override {}
  void ShowComposer(MemoComposer&) override {}
  void ComposerChanged(MemoComposer&) override {}
  void CloseComposer(MemoComposer&) override {}
  bool CursorInside(DialogId) const override { return false; }
};

ClientSocial::ClientSocial(const ScreenContext& ctx)
    : ctx_(ctx),
      no_dialogs_(std::make_unique<NoDialogs>()),
      ui_(no_dialogs_.get()),
      memos_(*this),
      friends_(*this),
      popup_(*this),
      user_info_(*this),
      settings_(*this),
      hot_keys_(*this),
      observers_(*this) {}

ClientSocial::~ClientSocial() = default;

void ClientSocial::SetDialogUi(DialogUi* ui) { ui_ = ui != nullptr ? ui : no_dialogs_.get(); }

bool ClientSocial::HandlePacket(int32_t code, std::span<const uint8_t> body) {
  switch (code) {
    case PKT_MEMO:
      if (std::optional<TMemoRec> memo = DecodeMemo(body)) memos_.ReceiveMemo(std::move(*memo));
      return true;
    case PKT_USER_INFO:
      if (const std::optional<TUserInfoRec> info = DecodeUserInfo(body)) {
        user_info_.ShowUserInfo(*info);
      }
      return true;
    case PKT_FRIEND_ADD:
      friends_.ReceiveAddFriend(body);
      return true;
    case PKT_FRIEND_STATUS:
      if (const auto rows = DecodeFriendStatusAnswer(body)) friends_.ReceiveFriendStatus(*rows);
      return true;
    default:
      return false;
  }
}

void ClientSocial::RequestUserInfo(const TUserKey& user) {
  ctx_.GameConnection().SendFrame(EncodeKeyRequest(PKT_USER_INFO, user));
}

namespace {

bool AnyText(const std::vector<std::string>& lines) {
  return std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
    return !TrimBlanks(line).empty();
  });
}

}  // namespace

ReportOutcome ClientSocial::Report(std::string_view kind, AbuseReport report) {
  const TMyInfo& my = ctx_.My();
  report.reporter = my.UserKey.UserID;
  report.server_index = my.ServerIndex;
  const std::vector<std::string> lines = BuildAbuseReport(ctx_.Config().Cp(), kind, report);
  if (lines.empty()) return ReportOutcome::kNothingToReport;
  if (datagram_ == nullptr) return ReportOutcome::kNotSent;
  const ClientGameInfo& info = ctx_.Config().game_info;
  return SendAbuseReport(*datagram_, ctx_.GetClock(), info.report_host, info.report_port, lines)
             ? ReportOutcome::kSent
             : ReportOutcome::kNotSent;
}

ReportOutcome ClientSocial::ReportLobbyChat(std::vector<std::string> lines) {
  if (!AnyText(lines)) return ReportOutcome::kNothingToReport;
  AbuseReport report;
  report.chat_lines = std::move(lines);
  return Report("R", std::move(report));
}

ReportOutcome ClientSocial::ReportRoomChat() {
  if (!room_.open) return ReportOutcome::kNotSent;
  AbuseReport report;
  if (room_.visible_chat_lines) report.chat_lines = room_.visible_chat_lines();
  if (!AnyText(report.chat_lines)) return ReportOutcome::kNothingToReport;
  if (room_.other_players) report.other_players = room_.other_players();
  if (room_.room_number) report.room_number = room_.room_number();
  if (room_.club) report.club = room_.club();
  return Report("C", std::move(report));
}

void ClientSocial::AnswerReport(ReportOutcome outcome) const {
  switch (outcome) {
    case ReportOutcome::kSent:
      ctx_.ShowMsg(
          {ctx_.String(text::kReportSent), ctx_.String(text::kReportThanks)});
      return;
    case ReportOutcome::kNothingToReport:
      ctx_.ShowMsg({ctx_.String(text::kNothingToReport)});
      return;
    case ReportOutcome::kNotSent: ctx_.ShowMsg({ctx_.String(text::kReportNotSent)}); return;
  }
}

void ClientSocial::ReportGameChat(std::vector<std::string> lines) {
  if (!room_.open) return;
  AbuseReport report;
  if (room_.other_players) report.other_players = room_.other_players();
  if (room_.room_number) report.room_number = room_.room_number();
  if (room_.club) report.club = room_.club();
  report.chat_lines = std::move(lines);
  Report("G", std::move(report));
}

}  // namespace wz::client
