#include "client/ui/option_views.h"

#include <QPainter>

#include "client/core/client_core.h"
#include "client/core/settings/client_text.h"
#include "client/core/social/client_social.h"
#include "client/ui/client_look.h"
#include "client/ui/pictures.h"
#include "client/ui/ui_text.h"

namespace wz::client {
namespace {

QCheckBox* Check(QWidget* parent, QRect at, const QString& text) {
  auto* box = new QCheckBox(text, parent);
  box->setGeometry(at);
  return box;
}

}  // namespace

TfmSetting::TfmSetting(const Pictures& pictures, ClientSocial& social)
    : TfmDialog(pictures, social.Context().Config(), pictures.Lang("FSetting.bmp")), social_(social) {
  setWindowTitle("TfmSetting");
  const ScreenContext& ctx = social.Context();
  acc_3d_ = Check(this, QRect(42, 80, 169, 17), Text(ctx.String(text::kAcceleration3d)));
  // A note, not a box: it reads as help under its switch, in a softer colour.
  QLabel* message = Label(QRect(42, 104, 221, 33), look::kNote);
  message->setWordWrap(true);
  message->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  message->setText(Text(ctx.String(text::kAcceleration3dNote)));
  refuse_memos_ = Check(this, QRect(42, 144, 219, 17), Text(ctx.String(text::kRefuseMemos)));
  beginner_ = Check(this, QRect(42, 168, 219, 17), Text(ctx.String(text::kBeginnerDialog)));
  TImageButton* ok = Button("BPOk", {83, 197});
  TImageButton* cancel = Button("BPCancel", {153, 197});
  SettingsDialog& dialog = social_.Settings();
  connect(ok, &TImageButton::clicked, this, [this, &dialog] {
    dialog.acc_3d = acc_3d_->isChecked();
    dialog.refuse_memos = refuse_memos_->isChecked();
    dialog.start_dialog = beginner_->isChecked();
    dialog.OkClick();
  });
  connect(cancel, &TImageButton::clicked, this, [&dialog] { dialog.CancelClick(); });
  Centre();
  Refresh();
}

void TfmSetting::Refresh() {
  const SettingsDialog& dialog = social_.Settings();
  acc_3d_->setChecked(dialog.acc_3d);
  refuse_memos_->setChecked(dialog.refuse_memos);
  beginner_->setChecked(dialog.start_dialog);
}

void TfmSetting::paintEvent(QPaintEvent* event) {
  TfmDialog::paintEvent(event);
  QPainter painter(this);
  // The 3D switch and its note share one panel; each other switch has its own.
  PaintPanel(painter, QRect(34, 77, 229, 62));
  PaintPanel(painter, QRect(34, 141, 229, 22));
  PaintPanel(painter, QRect(34, 165, 229, 22));
}

TfmChatHotKey::TfmChatHotKey(const Pictures& pictures, ClientSocial& social)
    : TfmDialog(pictures, social.Context().Config(), pictures.Lang("FHotKey.bmp")), social_(social) {
  setWindowTitle("TfmChatHotKey");
  for (size_t k = 0; k < notes_.size(); ++k) {
    notes_[k] = new QLineEdit(this);
    notes_[k]->setGeometry(66, 82 + 24 * static_cast<int>(k), 292, 21);
    notes_[k]->setObjectName("edtNote" + QString::number(k));
    connect(notes_[k], &QLineEdit::textEdited, this, [this, k](const QString& text) {
      ChatHotKeyDialog& dialog = social_.ChatHotKeys();
      dialog.SetMacro(k, Bytes(text));
      // The box holds no more than the macro takes.
      if (Text(dialog.Edits()[k]) != text) notes_[k]->setText(Text(dialog.Edits()[k]));
    });
  }
  QLabel* message = Label(QRect(29, 279, 324, 14), look::kNote);
  message->setText(Text(social.Context().String(text::kHotKeysHelp)));
  TImageButton* save = Button("BPSave", {128, 306});
  TImageButton* cancel = Button("BPCancel", {198, 306});
  ChatHotKeyDialog& dialog = social_.ChatHotKeys();
  connect(save, &TImageButton::clicked, this, [&dialog] { dialog.OkClick(); });
  connect(cancel, &TImageButton::clicked, this, [&dialog] { dialog.CancelClick(); });
  Centre();
  Refresh();
}

void TfmChatHotKey::Refresh() {
  const ChatMacros& edits = social_.ChatHotKeys().Edits();
  for (size_t k = 0; k < notes_.size(); ++k) {
    if (Bytes(notes_[k]->text()) != edits[k]) notes_[k]->setText(Text(edits[k]));
  }
}

void TfmChatHotKey::paintEvent(QPaintEvent* event) {
  TfmDialog::paintEvent(event);
  QPainter painter(this);
  PaintPanel(painter, QRect(25, 275, 332, 21));
}

TfmObserver::TfmObserver(const Pictures& pictures, ClientSocial& social, TfrUser::Click on_user_click)
    : TfmDialog(pictures, social.Context().Config(), pictures.Lang("FObserver.bmp")),
      social_(social),
      on_user_click_(std::move(on_user_click)) {
  setWindowTitle("TfmObserver");
  Refresh();
}

void TfmObserver::Refresh() {
  // Under the title of the picture, which says what the list is (also while it is empty).
  constexpr QRect kFirstRow(12, 52, 177, 16);
  const ObserverList& list = social_.Observers();
  const FontSpec main = Config().fonts.value_or(*FontsOfLanguage("KOR")).main;
  for (size_t i = 0; i < list.Rows().size(); ++i) {
    if (i == rows_.size()) {
      auto* row = new TfrUser(this, pictures_, on_user_click_);
      row->setObjectName("frUser" + QString::number(i));
      row->setGeometry(kFirstRow.translated(0, (kFirstRow.height() + 8) * static_cast<int>(i)));
      row->setFont(FontOf(main));
      rows_.push_back(row);
    }
    rows_[i]->SetUser(list.Rows()[i], list.PopupMode());
    rows_[i]->show();
  }
  for (size_t i = list.Rows().size(); i < rows_.size(); ++i) rows_[i]->hide();
}

}  // namespace wz::client
