#include "client/ui/memo_views.h"

#include <QEvent>
#include <QKeyEvent>

#include "client/core/client_core.h"
#include "client/core/social/client_social.h"
#include "client/ui/pictures.h"
#include "client/ui/ui_text.h"

namespace wz::client {
namespace {

QPlainTextEdit* MakeTextBox(QWidget* parent, QRect at, bool read_only) {
  auto* box = new QPlainTextEdit(parent);
  box->setGeometry(at);
  box->setReadOnly(read_only);
  if (read_only) box->setFocusPolicy(Qt::NoFocus);
  return box;
}

}  // namespace

TfmSendMsg::TfmSendMsg(const Pictures& pictures, ClientSocial& social, MemoComposer& composer)
    : TfmDialog(pictures, social.Context().Config(), pictures.Lang("FSendMemo.bmp")),
      composer_(composer) {
  setWindowTitle("TfmSendMsg");
  user_id_ = new QLineEdit(this);
  user_id_->setGeometry(87, 62, 134, 20);
  user_id_->setAttribute(Qt::WA_InputMethodEnabled, false);
  QFont bold = font();
  bold.setPointSize(11);
  SetBoldIfReadable(bold, true);
  user_id_->setFont(bold);
  memo_ = MakeTextBox(this, QRect(20, 120, 289, 117), false);
  message_ = Label(QRect(20, 240, 289, 14), QColor(0xFF, 0x7A, 0x7A));
  QFont message_font = font();
  SetBoldIfReadable(message_font, true);
  message_->setFont(message_font);
  TImageButton* send = Button("BPSend", {97, 254});
  TImageButton* cancel = Button("BPCancel", {167, 254});
  connect(user_id_, &QLineEdit::textEdited, this, [this] { PushTexts(); });
  connect(memo_, &QPlainTextEdit::textChanged, this, [this] {
    // The box holds no more than the model takes.
    composer_.SetText(Bytes(memo_->toPlainText()));
    if (Text(composer_.Text()) != memo_->toPlainText()) {
      const QSignalBlocker block(memo_);
      memo_->setPlainText(Text(composer_.Text()));
      memo_->moveCursor(QTextCursor::End);
    }
  });
  connect(send, &TImageButton::clicked, this, [this] {
    PushTexts();
    composer_.SendClick();
  });
  connect(cancel, &TImageButton::clicked, this, [this] { composer_.CancelClick(); });
  Centre();
  Refresh();
}

void TfmSendMsg::PushTexts() {
  composer_.SetUserIdText(Bytes(user_id_->text()));
  composer_.SetText(Bytes(memo_->toPlainText()));
}

void TfmSendMsg::Refresh() {
  if (Bytes(user_id_->text()) != composer_.UserIdText()) user_id_->setText(Text(composer_.UserIdText()));
  if (Bytes(memo_->toPlainText()) != composer_.Text()) memo_->setPlainText(Text(composer_.Text()));
  message_->setText(Text(composer_.ErrorLine()));
  switch (composer_.TakeFocusRequest()) {
    case MemoComposer::Focus::kUserId: user_id_->setFocus(); break;
    case MemoComposer::Focus::kText: memo_->setFocus(); break;
    case MemoComposer::Focus::kNone: break;
  }
}

void TfmSendMsg::changeEvent(QEvent* event) {
  if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible()) {
    composer_.Deactivated();
  }
  TfmDialog::changeEvent(event);
}

TfmRecvMsg::TfmRecvMsg(const Pictures& pictures, ClientSocial& social)
    : TfmDialog(pictures, social.Context().Config(), pictures.Lang("FMemoBox.bmp")), social_(social) {
  setWindowTitle("TfmRecvMsg");
  user_id_ = new QLineEdit(this);
  user_id_->setGeometry(89, 62, 124, 20);
  user_id_->setReadOnly(true);
  prev_ = Button("BOptLeft", {224, 63}, true);
  next_ = Button("BOptRight", {289, 63}, true);
  count_ = Label(QRect(251, 68, 34, 12));
  count_->setAlignment(Qt::AlignCenter);
  time_ = Label(QRect(93, 101, 200, 14));
  memo_ = MakeTextBox(this, QRect(20, 118, 289, 99), true);
  message_ = Label(QRect(92, 232, 217, 14), QColor(0xFF, 0x7A, 0x7A));
  reply_ = MakeTextBox(this, QRect(20, 248, 289, 61), false);
  // Three buttons of one width, centred under the text boxes.
  TImageButton* info = Button("BPUserInfo", {62, 314});
  TImageButton* answer = Button("BPSend", {132, 314});
  TImageButton* close = Button("BPClose", {202, 314});
  MemoCenter& memos = social_.Memos();
  connect(prev_, &TImageButton::clicked, this, [&memos] { memos.PrevClick(); });
  connect(next_, &TImageButton::clicked, this, [&memos] { memos.NextClick(); });
  connect(info, &TImageButton::clicked, this, [&memos] { memos.UserInfoClick(); });
  connect(answer, &TImageButton::clicked, this, [this, &memos] {
    memos.SetReplyText(Bytes(reply_->toPlainText()));
    memos.ReplyClick();
  });
  connect(close, &TImageButton::clicked, this, [&memos] { memos.CancelClick(); });
  Centre();
  Refresh();
}

void TfmRecvMsg::Refresh() {
  const MemoCenter& memos = social_.Memos();
  user_id_->setText(Text(memos.SenderId()));
  memo_->setPlainText(Text(memos.MemoText()));
  time_->setText(Text(memos.TimeLabel()));
  count_->setText(QString::fromStdString(memos.CountLabel()));
  count_->setVisible(memos.Count() > 0);
  prev_->SetButtonEnabled(memos.PrevEnabled());
  next_->SetButtonEnabled(memos.NextEnabled());
  message_->setText(Text(memos.ErrorLine()));
  if (!memos.ViewerOpen()) reply_->clear();
  if (social_.Memos().TakeReplyFocusRequest()) reply_->setFocus();
}

void TfmRecvMsg::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F11) {
    social_.Memos().ReportKey();
    return;
  }
  TfmDialog::keyPressEvent(event);
}

}  // namespace wz::client
