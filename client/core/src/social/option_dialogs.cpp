#include "client/core/social/option_dialogs.h"

#include <algorithm>

#include "client/core/settings/client_text.h"
#include "client/core/social/client_social.h"
#include "platform/text/word_filter.h"

namespace wz::client {
void SettingsDialog::Open() {
  if (!open_) {
    const ClientOptions& options = social_.Context().Config().options;
    acc_3d = options.acc_3d;
    refuse_memos = options.refuse_memos;
    start_dialog = options.start_dialog;
    open_ = true;
  }
  social_.Dialogs().ShowDialog(DialogId::kSettings, true);
  social_.Dialogs().DialogChanged(DialogId::kSettings);
}

void SettingsDialog::OkClick() {
  const ScreenContext& ctx = social_.Context();
  ctx.PlayUISound(UiSound::kButton);
  ClientOptions& options = ctx.MutableConfig().options;
  options.acc_3d = acc_3d;
  options.refuse_memos = refuse_memos;
  options.start_dialog = start_dialog;
  SaveOptions(ctx.Install(), options);
  open_ = false;
  social_.Dialogs().CloseDialog(DialogId::kSettings);
}

void SettingsDialog::CancelClick() {
  social_.Context().PlayUISound(UiSound::kButton);
  open_ = false;
  social_.Dialogs().CloseDialog(DialogId::kSettings);
}

void ChatHotKeyDialog::Open() {
  if (!open_) {
    edits_ = social_.Context().Config().chat_macros;
    open_ = true;
  }
  social_.Dialogs().ShowDialog(DialogId::kChatHotKey, true);
  social_.Dialogs().DialogChanged(DialogId::kChatHotKey);
}

void ChatHotKeyDialog::SetMacro(size_t k, std::string_view text) {
  if (k >= edits_.size()) return;
  edits_[k] = std::string(CutToBytes(social_.Context().Config().Cp(), text, kMaxMacroBytes));
}

void ChatHotKeyDialog::OkClick() {
  const ScreenContext& ctx = social_.Context();
  ctx.PlayUISound(UiSound::kButton);
  ClientConfig& config = ctx.MutableConfig();
  config.chat_macros = edits_;
  for (const std::string& macro : config.chat_macros) {
    if (HoldsForbiddenWord(config.abuse_words, config.Cp(), macro, LetterCase::kIgnored)) {
      ctx.ShowMsg({ctx.String(text::kForbiddenWord)});
      return;
    }
  }
  SaveChatMessages(ctx.Install(), config);
  if (social_.Room().open && social_.Room().refresh_chat_macros) social_.Room().refresh_chat_macros();
  open_ = false;
  social_.Dialogs().CloseDialog(DialogId::kChatHotKey);
}

void ChatHotKeyDialog::CancelClick() {
  social_.Context().PlayUISound(UiSound::kButton);
  open_ = false;
  social_.Dialogs().CloseDialog(DialogId::kChatHotKey);
}

void ObserverList::Open(std::span<const TUserKey> keys, int count) {
  open_ = true;
  cursor_was_over_ = false;
  FillObservers(keys, count);
  social_.Dialogs().ShowDialog(DialogId::kObserver, false);
  close_check_.Start(kCloseCheckMs);
}

void ObserverList::FillObservers(std::span<const TUserKey> keys, int count) {
  if (!open_) return;
  // A count from a room's state is clamped to the list and to the keys given.
  const size_t shown = std::min({static_cast<size_t>(std::max(count, 0)), kMaxObservers, keys.size()});
  rows_.assign(keys.begin(), keys.begin() + static_cast<std::ptrdiff_t>(shown));
  social_.Dialogs().DialogChanged(DialogId::kObserver);
}

uint8_t ObserverList::PopupMode() const { return social_.Context().My().IsHost != 0 ? 1 : 2; }

ObserverList::ObserverList(ClientSocial& social)
    : social_(social),
      close_check_(social.Context().MakeTimer("observer list", [this] { OnCloseTimer(); })) {}

void ObserverList::OnCloseTimer() {
  if (!open_) {
    close_check_.Stop();
    return;
  }
  if (social_.Dialogs().CursorInside(DialogId::kObserver)) {
    cursor_was_over_ = true;
  } else if (cursor_was_over_) {
    Close();
  }
}

void ObserverList::Close() {
  open_ = false;
  close_check_.Stop();
  social_.Dialogs().CloseDialog(DialogId::kObserver);
}

bool StrictlyInside(int x, int y, int left, int top, int width, int height) {
  return left < x && x < left + width && top < y && y < top + height;
}

}  // namespace wz::client
