#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "client/ui/social_dialog.h"

namespace wz::client {

class ClientSocial;
class MemoComposer;

// The memo compose dialog over its model.
class TfmSendMsg : public TfmDialog {
 public:
  TfmSendMsg(const Pictures& pictures, ClientSocial& social, MemoComposer& composer);
  void Refresh();
  QLineEdit* UserIdBox() { return user_id_; }
  QPlainTextEdit* TextBox() { return memo_; }

 protected:
  void changeEvent(QEvent* event) override;

 private:
  void PushTexts();

  MemoComposer& composer_;
  QLineEdit* user_id_;
  QPlainTextEdit* memo_;
  QLabel* message_;
};

// The memo viewer: the memo shown, paging, the reply and F11 to report it.
class TfmRecvMsg : public TfmDialog {
 public:
  TfmRecvMsg(const Pictures& pictures, ClientSocial& social);
  void Refresh();
  QPlainTextEdit* ReplyBox() { return reply_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  ClientSocial& social_;
  QLineEdit* user_id_;
  TImageButton* prev_;
  TImageButton* next_;
  QLabel* count_;
  QLabel* time_;
  QPlainTextEdit* memo_;
  QLabel* message_;
  QPlainTextEdit* reply_;
};

}  // namespace wz::client
