#include "client/ui/room_dialogs_view.h"

#include <QPainter>

#include "client/core/client_core.h"
#include "client/core/screens/club_sel_screen.h"
#include "client/core/screens/game_sel_dialog.h"
#include "client/core/screens/room_info_sel_dialog.h"
#include "client/core/screens/room_pass_dialog.h"
#include "client/core/settings/client_text.h"
#include "client/ui/pictures.h"
#include "client/ui/stem_button.h"
#include "client/ui/ui_text.h"

namespace wz::client {

// The dialog's rounded corners show the screen behind it.
PictureDialog::PictureDialog(QWidget* parent, const QPixmap& back)
    : ScreenView(parent), back_(TransparentByBottomLeft(back)) {
  resize(back_.isNull() ? QSize(380, 240) : back_.size());
}

void PictureDialog::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, back_);
}

TfrRoomInfoSel::TfrRoomInfoSel(QWidget* parent, ClientCore& client, const Pictures& pictures)
    : PictureDialog(parent, pictures.Lang("FCreateRoom.bmp")), client_(client) {
  const CodePage cp = client.Config().Cp();
  name_ = new QLineEdit(this);
  name_->setGeometry(97, 83, 180, 21);
  QFont font = name_->font();
  font.setPointSize(10);
  name_->setFont(font);
  down_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptLeft", {97, 118});
  up_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptRight", {201, 118});
  count_ = PlainLabel(this, {124, 122}, true, 10, true);
  count_->setFixedWidth(73);
  count_->setAlignment(Qt::AlignHCenter);
  auto* ok = StemButton(this, pictures, PictureFolder::kLanguage, "BPOk", {84, 183});
  auto* close = StemButton(this, pictures, PictureFolder::kLanguage, "BPCancel", {155, 184});
  auto dialog = [this] { return client_.RoomInfoSel(); };
  connect(down_, &TImageButton::clicked, this, [this, dialog] {
    if (dialog()) dialog()->MaxUserClick(-1);
    Refresh();
  });
  connect(up_, &TImageButton::clicked, this, [this, dialog] {
    if (dialog()) dialog()->MaxUserClick(1);
    Refresh();
  });
  connect(name_, &QLineEdit::textEdited, this, [this, dialog, cp] {
    if (dialog()) dialog()->SetRoomName(FromQString(cp, name_->text()));
  });
  connect(ok, &TImageButton::clicked, this, [this, dialog] {
    if (RoomInfoSelDialog* d = dialog()) {
      d->OkClick();
      if (client_.RoomInfoSel() != nullptr) Refresh();
    }
  });
  connect(close, &TImageButton::clicked, this, [dialog] {
    if (dialog()) dialog()->CloseClick();
  });
  if (RoomInfoSelDialog* d = dialog()) name_->setText(ToQString(cp, d->RoomName()));
  Refresh();
}

void TfrRoomInfoSel::Refresh() {
  RoomInfoSelDialog* dialog = client_.RoomInfoSel();
  if (dialog == nullptr) return;
  count_->setText(QString::number(dialog->MaxUsers()));
  down_->setVisible(dialog->CountButtonsVisible());
  up_->setVisible(dialog->CountButtonsVisible());
  if (dialog->TakeFocusRequest()) name_->setFocus();
}

TfmRoomPass::TfmRoomPass(QWidget* parent, ClientCore& client, const Pictures& pictures)
    : PictureDialog(parent, pictures.Lang("FRoomPass.bmp")), client_(client) {
  password_ = new QLineEdit(this);
  password_->setGeometry(100, 83, 149, 20);
  password_->setEchoMode(QLineEdit::Password);
  password_->setMaxLength(RoomPassDialog::kMaxPassword);
  // The room the password is for, under the title.
  room_ = PlainLabel(this, {20, 54}, true, 10, client.Config().Language() != "JPN");
  room_->setFixedWidth(width() - 40);
  room_->setAlignment(Qt::AlignHCenter);
  Refresh();
  auto* ok = StemButton(this, pictures, PictureFolder::kLanguage, "BPOk", {74, 148});
  auto* cancel = StemButton(this, pictures, PictureFolder::kLanguage, "BPCancel", {144, 148});
  auto confirm = [this] {
    if (RoomPassDialog* d = client_.RoomPass()) {
      d->SetPassword(FromQString(client_.Config().Cp(), password_->text()));
      d->OkClick();
    }
  };
  connect(ok, &TImageButton::clicked, this, confirm);
  connect(password_, &QLineEdit::returnPressed, this, confirm);
  connect(cancel, &TImageButton::clicked, this, [this] {
    if (RoomPassDialog* d = client_.RoomPass()) d->CancelClick();
  });
  password_->setFocus();
}

void TfmRoomPass::Refresh() {
  if (const RoomPassDialog* d = client_.RoomPass()) {
    room_->setText(room_->fontMetrics().elidedText(ToQString(client_.Config().Cp(), d->RoomLabel()),
                                                   Qt::ElideRight, room_->width()));
  }
}

TfrGameSel::TfrGameSel(QWidget* parent, ClientCore& client, const Pictures& pictures)
    : PictureDialog(parent, pictures.Lang("FGameSel.bmp")), client_(client) {
  const CodePage cp = client.Config().Cp();
  auto text = [&](QPoint at, QSize size, size_t string) {
    QLabel* label = PlainLabel(this, at, true);
    label->setFixedSize(size);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    label->setText(ToQString(cp, client.String(string)));
  };
  text({40, 80}, {313, 25}, text::kQuickGameHelp);
  text({40, 172}, {313, 29}, text::kCreateRoomHelp);
  auto* fast = StemButton(this, pictures, PictureFolder::kLanguage, "BPGame", {111, 105});
  auto* create = StemButton(this, pictures, PictureFolder::kLanguage, "BPQuick", {112, 207});
  // Inside the dialog's rim: the dialog buttons are 66 wide.
  auto* close = StemButton(this, pictures, PictureFolder::kLanguage, "BPClose", {314, 254});
  auto* next_show = new QCheckBox(ToQString(cp, client.String(text::kDoNotShowAgain)), this);
  next_show->setGeometry(16, 264, 301, 21);
  connect(fast, &TImageButton::clicked, this, [this] {
    if (GameSelDialog* d = client_.GameSel()) d->FastGameClick();
  });
  connect(create, &TImageButton::clicked, this, [this] {
    if (GameSelDialog* d = client_.GameSel()) d->CreateRoomClick();
  });
  connect(close, &TImageButton::clicked, this, [this] {
    if (GameSelDialog* d = client_.GameSel()) d->CloseClick();
  });
  connect(next_show, &QCheckBox::clicked, this, [this](bool ticked) {
    if (GameSelDialog* d = client_.GameSel()) d->NextShowClick(ticked);
  });
}

TfrClubSel::TfrClubSel(QWidget* parent, ClientCore& client, const Pictures& pictures)
    : ScreenView(parent),
      client_(client),
      back_(pictures.Lang("FChatBack.bmp")),
      title_(TransparentByBottomLeft(pictures.Lang("PClubTitle.bmp"))) {
  resize(back_.isNull() ? parent->size() : back_.size());
  left_ = StemButton(this, pictures, PictureFolder::kPublic, "BClubScL", {60, 161});
  right_ = StemButton(this, pictures, PictureFolder::kPublic, "BClubScR", {668, 161});
  before_ = StemButton(this, pictures, PictureFolder::kLanguage, "BGCancel", {186, 405});
  TImageButton* minimise = StemButton(this, pictures, PictureFolder::kPublic, "BSmallMini", {740, 4});
  connect(minimise, &TImageButton::clicked, this, [this] { window()->showMinimized(); });
  auto* close = new TImageButton(this);
  close->SetPictures(pictures.Public("BSmallCloseUp.bmp"), pictures.Public("BSmallCloseDn.bmp"),
                     pictures.Public("BSmallCloseOv.bmp"));
  close->move(760, 4);
  connect(close, &TImageButton::clicked, this, [this] { client_.CloseMainForm(); });
  connect(left_, &TImageButton::clicked, this, [this] {
    if (ClubSelScreen* s = client_.ClubSel()) s->ScrollLeftClick();
  });
  connect(right_, &TImageButton::clicked, this, [this] {
    if (ClubSelScreen* s = client_.ClubSel()) s->ScrollRightClick();
  });
  connect(before_, &TImageButton::clicked, this, [this] {
    if (ClubSelScreen* s = client_.ClubSel()) s->BeforeClick();
  });
  if (ClubSelScreen* screen = client_.ClubSel()) {
    for (size_t position = 0; position < screen->Buttons().size(); ++position) {
      const ClubSelScreen::ClubButton& model = screen->Buttons()[position];
      const std::string stem = ClubPictureName(true, model.club);
      const std::string base = stem.substr(0, stem.size() - 4);
      auto* button = StemButton(this, pictures, PictureFolder::kLanguage, base, {0, 0});
      if (!model.enabled) {
        QPixmap disabled = button->PictureUp();
        QPainter painter(&disabled);
        painter.drawPixmap(6, 6, TransparentByBottomLeft(pictures.Public(model.overlay)));
        painter.end();
        button->SetPictureDisable(disabled);
        button->SetButtonEnabled(false);
      }
      connect(button, &TImageButton::clicked, this, [this, position] {
        if (ClubSelScreen* s = client_.ClubSel()) s->ClubClick(position);
      });
      clubs_.push_back(button);
    }
  }
  Refresh();
}

void TfrClubSel::Refresh() {
  ClubSelScreen* screen = client_.ClubSel();
  if (screen == nullptr) return;
  left_->setVisible(screen->ScrollButtonsVisible());
  right_->setVisible(screen->ScrollButtonsVisible());
  // A page of fewer clubs than places stands in the middle of the four places.
  size_t shown = 0;
  for (const ClubSelScreen::ClubButton& button : screen->Buttons()) shown += button.slot ? 1 : 0;
  constexpr int kPitch = ClubSelScreen::kSlotLefts[1] - ClubSelScreen::kSlotLefts[0];
  const int empty = static_cast<int>(ClubSelScreen::kPerPage - std::min(shown, ClubSelScreen::kPerPage));
  const int offset = empty * kPitch / 2;
  for (size_t i = 0; i < clubs_.size() && i < screen->Buttons().size(); ++i) {
    const std::optional<size_t> slot = screen->Buttons()[i].slot;
    clubs_[i]->setVisible(slot.has_value());
    if (slot) clubs_[i]->move(ClubSelScreen::kSlotLefts[*slot] + offset, ClubSelScreen::kSlotTop);
  }
  // Back stands under the first card shown, its left edge on the card's.
  before_->move(ClubSelScreen::kSlotLefts[0] + offset, before_->y());
}

void TfrClubSel::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, back_);
  painter.drawPixmap(237, 55, title_);
}

}  // namespace wz::client
