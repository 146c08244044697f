#include "client/ui/login_view.h"

#include <QPainter>

#include "client/core/client_core.h"
#include "client/core/screens/login_screen.h"
#include "client/core/settings/client_text.h"
#include "client/ui/client_look.h"
#include "client/ui/pictures.h"
#include "client/ui/ui_text.h"

namespace wz::client {
TfrLogin::TfrLogin(QWidget* parent, ClientCore& client, const Pictures& pictures)
    : ScreenView(parent),
      client_(client),
      back_(pictures.Lang("FChatBack.bmp")),
      sub_back_(TransparentByBottomLeft(pictures.Lang("PLoginBack.bmp"))),
      title_(TransparentByBottomLeft(pictures.Lang("PLoginTitle.bmp"))) {
  const ClientConfig& config = client.Config();
  const LanguageFonts fonts = config.fonts.value_or(*FontsOfLanguage("KOR"));
  setFont(FontOf(fonts.main));
  resize(back_.isNull() ? parent->size() : back_.size());

  notice_ = new WebPane(this, [this](const std::string& url) { client_.OpenURL(url); }, client.Config().Language());
  notice_->setGeometry(180, 160, 445, 153);

  user_id_ = new QLineEdit(this);
  user_id_->setGeometry(254, 336, 130, 20);
  user_id_->setAttribute(Qt::WA_InputMethodEnabled, false);
  password_ = new QLineEdit(this);
  password_->setGeometry(254, 361, 130, 20);
  password_->setEchoMode(QLineEdit::Password);
  password_->setAttribute(Qt::WA_InputMethodEnabled, false);

  ok_ = new TImageButton(this);
  ok_->SetPictures(pictures.Lang("BPOkUp.bmp"), pictures.Lang("BPOkOv.bmp"),
                   pictures.Lang("BPOkDn.bmp"));
  ok_->move(251, 392);
  cancel_ = new TImageButton(this);
  cancel_->SetPictures(pictures.Lang("BPCancelUp.bmp"), pictures.Lang("BPCancelOv.bmp"),
                       pictures.Lang("BPCancelDn.bmp"));
  cancel_->move(321, 392);  // 4 pixels right of OK: the dialog buttons are 66 wide
  auto* close = new TImageButton(this);
  close->SetPictures(pictures.Public("BSmallCloseUp.bmp"), pictures.Public("BSmallCloseDn.bmp"),
                     pictures.Public("BSmallCloseOv.bmp"));
  close->move(760, 4);

  message_ = new QLabel(this);
  message_->setGeometry(180, 436, 445, 16);
  message_->setStyleSheet("color: #ffffff");
  for (QWidget* own_face : {static_cast<QWidget*>(user_id_), static_cast<QWidget*>(password_),
                            static_cast<QWidget*>(message_)}) {
    SetWidgetFace(*own_face, config.options.language);
  }

  const auto ok = [this] {
    if (!ok_->ButtonEnabled()) return;
    PushTexts();
    if (LoginScreen* screen = client_.Login()) screen->OkClick();
  };
  const auto cancel = [this] {
    if (LoginScreen* screen = client_.Login()) screen->CancelClick();
  };
  connect(ok_, &TImageButton::clicked, this, ok);
  connect(password_, &QLineEdit::returnPressed, this, ok);
  connect(user_id_, &QLineEdit::returnPressed, this, [this] { password_->setFocus(); });
  connect(cancel_, &TImageButton::clicked, this, cancel);
  connect(close, &TImageButton::clicked, this, cancel);
  connect(user_id_, &QLineEdit::textEdited, this, [this] { PushTexts(); });
  connect(password_, &QLineEdit::textEdited, this, [this] { PushTexts(); });

  if (LoginScreen* screen = client_.Login()) {
    user_id_->setText(ToQString(config.Cp(), screen->UserIdText()));
    password_->setText(ToQString(config.Cp(), screen->PasswordText()));
    notice_->Navigate(screen->NoticeUrl());
  }
  user_id_->setFocus();
  Refresh();
}

void TfrLogin::PushTexts() {
  LoginScreen* screen = client_.Login();
  if (screen == nullptr) return;
  const CodePage cp = client_.Config().Cp();
  screen->SetUserIdText(FromQString(cp, user_id_->text()));
  screen->SetPasswordText(FromQString(cp, password_->text()));
}

void TfrLogin::Refresh() {
  LoginScreen* screen = client_.Login();
  if (screen == nullptr) return;
  const bool enabled = screen->ControlsEnabled();
  ok_->SetButtonEnabled(enabled);
  user_id_->setEnabled(enabled);
  password_->setEnabled(enabled);
  message_->setText(ToQString(client_.Config().Cp(), screen->MessageLine()));
  if (screen->TakeFocusRequest()) user_id_->setFocus();
}

void TfrLogin::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, back_);
  painter.drawPixmap(kSubBackPlace, sub_back_);
  painter.drawPixmap(kTitlePlace, title_);
  // Without a notice page its place still greets the player instead of standing empty.
  if (!notice_->isVisible()) {
    const QRect place = notice_->geometry();
    PaintPanel(painter, place);
    const ClientConfig& config = client_.Config();
    QFont greeting = font();
    greeting.setPointSize(12);
    greeting.setBold(config.Language() != "JPN");
    painter.setFont(greeting);
    painter.setPen(look::kYellow);
    painter.drawText(place, Qt::AlignCenter | Qt::TextWordWrap,
                     ToQString(config.Cp(), config.String(text::kGreeting)));
  }
}

}  // namespace wz::client
