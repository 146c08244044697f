#pragma once

#include <cstdint>
#include <deque>
#include <initializer_list>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/code_page.h"
#include "protocol/lobby/social_records.h"

namespace wz::client {

class ClientSocial;

// One memo compose dialog: the addressee typed or chosen, the text and the error line. Several may
// be open at once; the memo centre remembers the last one opened until it loses the focus.
class MemoComposer {
 public:
  static constexpr size_t kMaxTextBytes = 511;
  enum class Focus { kNone, kUserId, kText };

  MemoComposer(ClientSocial& social, const std::optional<TUserKey>& user);

  // Opening for a user (or none) again: the text is cleared.
  void Open(const std::optional<TUserKey>& user);
  // Every edit of the ID forgets the chosen user's level and connection.
  void SetUserIdText(std::string text);
  // The text box holds at most 511 bytes, never half a character.
  void SetText(std::string_view text);
  void SendClick();
  void CancelClick();
  // Another window took the focus.
  void Deactivated();

  const std::string& UserIdText() const { return user_id_text_; }
  const std::string& Text() const { return text_; }
  const std::string& ErrorLine() const { return error_line_; }
  uint8_t TargetLevel() const { return target_level_; }
  int32_t TargetConnNo() const { return target_conn_no_; }
  // Where the focus should go; the dialog clears it once done.
  Focus TakeFocusRequest();

 private:
  void Changed();

  ClientSocial& social_;
  std::string user_id_text_;
  std::string text_;
  std::string error_line_;
  uint8_t target_level_ = 0;
  int32_t target_conn_no_ = 0;
  Focus focus_ = Focus::kNone;
};

// Memos: sending, the automatic refusal, the store of every memo received in this run and the
// viewer that pages through them.
class MemoCenter {
 public:
  // The most memos kept; beyond it the oldest goes, so a flood cannot grow the store without end.
  static constexpr size_t kMaxMemos = 300;
  static constexpr int kMaxMemoReports = 3;
  static constexpr size_t kNoticePieceBytes = 50;

  explicit MemoCenter(ClientSocial& social);
  ~MemoCenter();

  void OpenSendMemo(const std::optional<TUserKey>& user);
  void SendMemo(const TUserKey& addressee, std::string_view text);
  void ReceiveMemo(TMemoRec memo);

  // The viewer.
  // The memo box button of the lobby and the room: the viewer opens with the focus and shows the
  // current memo.
  void ViewMsgClick();
  bool ViewerOpen() const { return viewer_open_; }
  void SetReplyText(std::string_view text);
  void ReplyClick();
  void UserInfoClick();
  void PrevClick();
  void NextClick();
  void CancelClick();
  void ReportKey();  // F11
  const std::string& ReplyText() const { return reply_text_; }
  const std::string& ErrorLine() const { return error_line_; }
  // What the viewer shows of the current memo.
  std::string SenderId() const;
  std::string MemoText() const;
  std::string TimeLabel() const;
  std::string CountLabel() const;
  bool PrevEnabled() const { return current_ >= 1; }
  bool NextEnabled() const { return Count() - current_ >= 2; }
  bool TakeReplyFocusRequest();

  int32_t Count() const { return static_cast<int32_t>(memos_.size()); }
  int32_t Current() const { return current_; }
  const std::deque<TMemoRec>& Memos() const { return memos_; }
  int ReportCount() const { return report_count_; }

  // The compose dialogs open now, and the one an open request reuses.
  const std::vector<std::unique_ptr<MemoComposer>>& Composers() const { return composers_; }
  void ComposerClosed(MemoComposer& composer);
  void ComposerDeactivated(MemoComposer& composer);

 private:
  bool IsPrivilegedSender(const std::string& sender) const;
  void ShowInGame(const TMemoRec& memo);
  void ViewerChanged();
  void CancelViewer();

  ClientSocial& social_;
  std::deque<TMemoRec> memos_;
  int32_t current_ = 0;
  bool viewer_open_ = false;
  bool reply_focus_ = false;
  std::string reply_text_;
  std::string error_line_;
  int report_count_ = 0;
  std::set<std::string> refused_senders_;
  std::vector<std::unique_ptr<MemoComposer>> composers_;
  MemoComposer* remembered_ = nullptr;
};

// The memo's time as "ampm hh:nn:ss" with the language's before-noon and after-noon words (in
// its code page); empty for a time that is not a day of the years 1900 to 9999.
std::string FormatMemoTime(double days, std::string_view language);

// The pieces one after the other.
std::string JoinText(std::initializer_list<std::string_view> pieces);

// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// A text in pieces of at most `bytes` bytes, never splitting a double-byte character.
std::vector<std::string> SplitToPieces(CodePage cp, std::string_view text, size_t bytes);

}  // namespace wz::client
