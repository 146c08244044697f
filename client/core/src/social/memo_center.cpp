#include "client/core/social/memo_center.h"

#include <cmath>
#include <cstdio>

#include "client/core/settings/client_text.h"
#include "client/core/social/client_social.h"
#include "client/core/settings/launch_mode.h"
#include "platform/text/word_filter.h"

namespace wz::client {
namespace {

constexpr std::string_view kAdmin = "ADMIN";

bool IsBlank(std::string_view text) { return TrimBlanks(text).empty(); }

// A received text within `max_bytes`, ending in a whole character: a lead byte whose trail byte
// the sender cut off is dropped.
std::string WholeCharacters(CodePage cp, std::string_view text, size_t max_bytes) {
  std::string_view cut = CutToBytes(cp, text, max_bytes);
  size_t end = 0;
  for (size_t pos = 0; pos < cut.size(); pos += CharLengthAt(cp, cut, pos)) {
    const bool lone_lead = CharLengthAt(cp, cut, pos) == 1 &&
                           IsLeadByte(cp, static_cast<unsigned char>(cut[pos]));
    if (!lone_lead) end = pos + CharLengthAt(cp, cut, pos);
  }
  return std::string(cut.substr(0, end));
}


}  // namespace

std::string JoinText(std::initializer_list<std::string_view> pieces) {
  std::string text;
  for (std::string_view piece : pieces) text.append(piece);
  return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  if (from.empty()) return text;
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::vector<std::string> SplitToPieces(CodePage cp, std::string_view text, size_t bytes) {
  std::vector<std::string> pieces;
  while (!text.empty()) {
    std::string_view piece = CutToBytes(cp, text, bytes);
    if (piece.empty()) piece = text.substr(0, CharLengthAt(cp, text, 0));
    pieces.emplace_back(piece);
    text.remove_prefix(piece.size());
  }
  return pieces;
}

std::string FormatMemoTime(double days, std::string_view language) {
  constexpr double kFirstDay = 1.0;        // 31 December 1899
  constexpr double kLastDay = 2958466.0;   // 1 January 10000
  if (!std::isfinite(days) || days < kFirstDay || days >= kLastDay) return {};
  const double fraction = days - std::floor(days);
  const int seconds = std::min(static_cast<int>(std::lround(fraction * 86400.0)), 86399);
  const int hour = seconds / 3600;
  const int minute = seconds / 60 % 60;
  const int second = seconds % 60;
  const bool morning = hour < 12;
  const char* ampm = morning ? "\xBF\xC0\xC0\xFC" : "\xBF\xC0\xC8\xC4";
  if (language == "JPN") {
    ampm = morning ? "\x8C\xDF\x91\x4F" : "\x8C\xDF\x8C\xE3";
  } else if (language == "ENG") {
    ampm = morning ? "AM" : "PM";
  }
  const int hour12 = hour % 12 == 0 ? 12 : hour % 12;
  char clock[32];
  // English puts the before- or after-noon word after the time, as English clocks read.
  if (language == "ENG") {
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d %s", hour12, minute, second, ampm);
  } else {
    std::snprintf(clock, sizeof clock, "%s %02d:%02d:%02d", ampm, hour12, minute, second);
  }
  return clock;
}

MemoComposer::MemoComposer(ClientSocial& social, const std::optional<TUserKey>& user)
    : social_(social) {
  Open(user);
}

void MemoComposer::Open(const std::optional<TUserKey>& user) {
  text_.clear();
  error_line_.clear();
  user_id_text_ = user ? user->UserID : std::string();
  target_level_ = user ? user->Level : 0;
  target_conn_no_ = user ? user->ConnNo : 0;
  focus_ = user ? Focus::kText : Focus::kUserId;
  Changed();
}

void MemoComposer::SetUserIdText(std::string text) {
  if (text == user_id_text_) return;
  user_id_text_ = std::move(text);
  target_level_ = 0;
  target_conn_no_ = 0;
}

void MemoComposer::SetText(std::string_view text) {
  text_ = std::string(CutToBytes(social_.Context().Config().Cp(), text, kMaxTextBytes));
}

MemoComposer::Focus MemoComposer::TakeFocusRequest() {
  const Focus focus = focus_;
  focus_ = Focus::kNone;
  return focus;
}

void MemoComposer::Changed() { social_.Dialogs().ComposerChanged(*this); }

void MemoComposer::SendClick() {
  const ScreenContext& ctx = social_.Context();
  ctx.PlayUISound(UiSound::kButton);
  error_line_.clear();
  if (IsBlank(user_id_text_)) {
    error_line_ = ctx.String(text::kEnterRecipientId);
    focus_ = Focus::kUserId;
    Changed();
    return;
  }
  if (IsBlank(text_)) {
    error_line_ = ctx.String(text::kEnterText);
    focus_ = Focus::kText;
    Changed();
    return;
  }
  const TUserKey addressee{target_level_,
                           NormalizeUserId(ctx.Config().Cp(), TrimBlanks(user_id_text_)),
                           target_conn_no_};
  // The compose dialog compares the letters and the words upper-cased, the reply as they stand.
  const ClientConfig& config = ctx.Config();
  if (HoldsForbiddenWord(config.abuse_words, config.Cp(), text_, LetterCase::kIgnored)) {
    ctx.ShowMsg({ctx.String(text::kForbiddenWord)});
    return;
  }
  social_.Memos().SendMemo(addressee, text_);
  social_.Memos().ComposerClosed(*this);  // destroys this dialog
}

void MemoComposer::CancelClick() {
  social_.Context().PlayUISound(UiSound::kButton);
  social_.Memos().ComposerClosed(*this);
}

void MemoComposer::Deactivated() { social_.Memos().ComposerDeactivated(*this); }

MemoCenter::MemoCenter(ClientSocial& social) : social_(social) {}
MemoCenter::~MemoCenter() = default;

void MemoCenter::OpenSendMemo(const std::optional<TUserKey>& user) {
  if (remembered_ == nullptr) {
    composers_.push_back(std::make_unique<MemoComposer>(social_, user));
    remembered_ = composers_.back().get();
  } else {
    remembered_->Open(user);
  }
  social_.Dialogs().ShowComposer(*remembered_);
}

void MemoCenter::ComposerClosed(MemoComposer& composer) {
  if (remembered_ == &composer) remembered_ = nullptr;
  for (auto it = composers_.begin(); it != composers_.end(); ++it) {
    if (it->get() != &composer) continue;
    // The view lets go of the model before it is destroyed.
    social_.Dialogs().CloseComposer(composer);
    composers_.erase(it);
    return;
  }
}

void MemoCenter::ComposerDeactivated(MemoComposer& composer) {
  if (remembered_ == &composer) remembered_ = nullptr;
}

void MemoCenter::SendMemo(const TUserKey& addressee, std::string_view text) {
  const ScreenContext& ctx = social_.Context();
  TMemoRec memo;
  memo.addressee = addressee;
  memo.sender = ctx.My().UserKey;
  memo.text = std::string(CutToBytes(ctx.Config().Cp(), text, TMemoRec::kTextWidth - 1));
  ctx.GameConnection().SendFrame(EncodeMemo(memo));
}

bool MemoCenter::IsPrivilegedSender(const std::string& sender) const {
  const ScreenContext& ctx = social_.Context();
  return sender == ctx.String(text::kPrivilegedFirst) ||
         sender == ctx.String(text::kPrivilegedSecond) || sender == kAdmin;
}

void MemoCenter::ReceiveMemo(TMemoRec memo) {
  const ScreenContext& ctx = social_.Context();
  const CodePage cp = ctx.Config().Cp();
  // The record's own bounds, and never half a character at the end of a text.
  memo.sender.UserID = WholeCharacters(cp, memo.sender.UserID, TUserKey::kUserIdWidth - 1);
  memo.text = WholeCharacters(cp, memo.text, TMemoRec::kTextWidth - 1);
  if (ctx.Config().options.refuse_memos && !IsPrivilegedSender(memo.sender.UserID)) {
    // One answer per sender and run: two users who both refuse memos would otherwise answer each
    // other's refusal for ever.
    if (refused_senders_.insert(memo.sender.UserID).second) {
      SendMemo(memo.sender, ReplaceAll(ctx.String(text::kMemosRefused), "{USERID}",
                                       ctx.My().UserKey.UserID));
    }
    return;
  }
  if (memos_.size() == kMaxMemos) {
    memos_.pop_front();
  }
  memos_.push_back(std::move(memo));
  current_ = Count() - 1;
  const TMemoRec& stored = memos_.back();
  if (ctx.My().GameRunning == 0) {
    // Only a viewer that opens takes the focus: a flood of memos must not pull it away again and
    // again from whatever the user is doing.
    const bool opens = !viewer_open_;
    viewer_open_ = true;
    social_.Dialogs().ShowDialog(DialogId::kMemoViewer, opens);
    ViewerChanged();
    ctx.PlayUISound(UiSound::kNotify);
    return;
  }
  if (social_.Room().open) ShowInGame(stored);
}

void MemoCenter::ShowInGame(const TMemoRec& memo) {
  const RoomHooks& room = social_.Room();
  if (!room.send_notice_to_game) return;
  const std::string& sender = memo.sender.UserID;
  room.send_notice_to_game(sender, sender + social_.Context().String(text::kMemoArrives),
                           true);
  std::vector<std::string> lines;
  if (room.wrap_memo) {
    lines = room.wrap_memo(memo.text);
  } else {
    for (std::string_view line : SplitTextLines(memo.text)) lines.emplace_back(line);
  }
  for (const std::string& line : lines) {
    for (const std::string& piece :
         SplitToPieces(social_.Context().Config().Cp(), line, kNoticePieceBytes)) {
      room.send_notice_to_game(sender, piece, false);
    }
  }
}

void MemoCenter::ViewMsgClick() {
  social_.Context().PlayUISound(UiSound::kButton);
  viewer_open_ = true;
  social_.Dialogs().ShowDialog(DialogId::kMemoViewer, true);
  ViewerChanged();
}

void MemoCenter::ViewerChanged() { social_.Dialogs().DialogChanged(DialogId::kMemoViewer); }

std::string MemoCenter::SenderId() const {
  return memos_.empty() ? std::string() : memos_[current_].sender.UserID;
}

std::string MemoCenter::MemoText() const {
  return memos_.empty() ? std::string() : memos_[current_].text;
}

std::string MemoCenter::TimeLabel() const {
  if (memos_.empty()) return {};
  return FormatMemoTime(memos_[current_].time, social_.Context().Config().Language());
}

std::string MemoCenter::CountLabel() const {
  if (memos_.empty()) return {};
  return JoinText({std::to_string(current_ + 1), " / ", std::to_string(Count())});
}

bool MemoCenter::TakeReplyFocusRequest() {
  const bool focus = reply_focus_;
  reply_focus_ = false;
  return focus;
}

void MemoCenter::SetReplyText(std::string_view text) {
  reply_text_ = std::string(
      CutToBytes(social_.Context().Config().Cp(), text, MemoComposer::kMaxTextBytes));
}

void MemoCenter::ReplyClick() {
  const ScreenContext& ctx = social_.Context();
  ctx.PlayUISound(UiSound::kButton);
  error_line_.clear();
  if (IsBlank(reply_text_)) {
    error_line_ = ctx.String(text::kEnterText);
    reply_focus_ = true;
    ViewerChanged();
    return;
  }
  const TUserKey addressee{0, UpperAsciiLetters(ctx.Config().Cp(), TrimBlanks(SenderId())), 0};
  const ClientConfig& config = ctx.Config();
  if (HoldsForbiddenWord(config.abuse_words, config.Cp(), reply_text_, LetterCase::kExact)) {
    ctx.ShowMsg({ctx.String(text::kForbiddenWord)});
    ViewerChanged();
    return;
  }
  SendMemo(addressee, reply_text_);
  CancelViewer();
}

void MemoCenter::UserInfoClick() {
  social_.Context().PlayUISound(UiSound::kButton);
  const std::string sender = SenderId();
  if (!sender.empty()) social_.RequestUserInfo(TUserKey{0, sender, 0});
}

void MemoCenter::PrevClick() {
  social_.Context().PlayUISound(UiSound::kPaging);
  if (current_ > 0) --current_;
  ViewerChanged();
}

void MemoCenter::NextClick() {
  social_.Context().PlayUISound(UiSound::kPaging);
  if (current_ + 1 < Count()) ++current_;
  ViewerChanged();
}

void MemoCenter::CancelClick() {
  social_.Context().PlayUISound(UiSound::kButton);
  CancelViewer();
}

void MemoCenter::CancelViewer() {
  viewer_open_ = false;
  reply_text_.clear();
  error_line_.clear();
  social_.Dialogs().CloseDialog(DialogId::kMemoViewer);
}

void MemoCenter::ReportKey() {
  if (report_count_ >= kMaxMemoReports || memos_.empty()) return;
  const TMemoRec& memo = memos_[current_];
  AbuseReport report;
  report.memo_sender = memo.sender.UserID;
  report.memo_text = memo.text;
  const ReportOutcome outcome = social_.Report("M", std::move(report));
  if (outcome == ReportOutcome::kSent) ++report_count_;
  social_.AnswerReport(outcome);
}

}  // namespace wz::client
