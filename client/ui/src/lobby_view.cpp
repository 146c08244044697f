#include "client/ui/lobby_view.h"

#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QPointer>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlockFormat>
#include <QTextCursor>

#include "client/core/client_core.h"
#include "client/core/settings/client_text.h"
#include "client/core/social/client_social.h"
#include "client/ui/button_strips.h"
#include "client/ui/client_look.h"
#include "client/ui/pictures.h"
#include "client/ui/stem_button.h"
#include "client/ui/ui_text.h"

namespace wz::client {
namespace {

constexpr std::array<const char*, 3> kKindStems = {"BRListAll", "BRListWait", "BRListObs"};
constexpr std::array<int, 3> kKindLefts = {520, 600, 680};

}  // namespace

TfrRoomInfo::TfrRoomInfo(QWidget* parent, const Pictures& pictures, std::function<void()> on_click)
    : QWidget(parent), on_click_(std::move(on_click)) {
  // As high as its buttons: the rows stand 26 apart and each paints its own stripe.
  resize(515, 26);
  number_ = PlainLabel(this, {0, 3}, false, 12, true);
  number_->setFixedWidth(33);
  number_->setAlignment(Qt::AlignHCenter);
  secret_ = new QLabel(this);
  secret_->move(34, 3);
  premium_ = new QLabel(this);
  premium_->move(53, 4);
  level_ = new QLabel(this);
  level_->move(72, 3);
  name_ = PlainLabel(this, {112, 5}, false);
  name_->setFixedWidth(195);
  users_ = PlainLabel(this, {312, 5}, false);
  users_->setFixedWidth(30);
  users_->setAlignment(Qt::AlignHCenter);
  host_ = PlainLabel(this, {344, 5}, false);
  host_->setFixedWidth(70);
  join_ = StemButton(this, pictures, PictureFolder::kLanguage, "BJoin", {417, 1}, true);
  observe_ = StemButton(this, pictures, PictureFolder::kLanguage, "BJoinObserver", {461, 1});
  secret_->setPixmap(TransparentByBottomLeft(pictures.Public("PRoomSecret.bmp")));
  premium_->setPixmap(TransparentByBottomLeft(pictures.Public("Pre.bmp")));
  for (QLabel* label : {secret_, premium_, level_}) label->adjustSize();
}

void TfrRoomInfo::Show(const RoomListRowView& row, const Pictures& pictures, CodePage cp) {
  setVisible(row.visible);
  if (!row.visible) return;
  grey_ = row.grey;
  number_->setText(QString::fromStdString(row.number));
  // A name or host too long for its column ends in an ellipsis before the next column.
  const auto elided = [](const QLabel* label, const QString& text) {
    return label->fontMetrics().elidedText(text, Qt::ElideRight, label->width());
  };
  name_->setText(elided(name_, ToQString(cp, row.name)));
  users_->setText(QString::fromStdString(row.user_count));
  host_->setText(elided(host_, ToQString(cp, row.host_id)));
  secret_->setVisible(row.secret);
  premium_->setVisible(row.premium);
  level_->setVisible(row.level_picture);
  if (row.level_picture) {
    level_->setPixmap(TransparentByBottomLeft(pictures.Public("PGameLevel_" + std::to_string(row.level) + ".bmp")));
    level_->adjustSize();
  }
  join_->SetButtonEnabled(row.join_enabled);
  observe_->setVisible(row.observe_visible);
  update();
}

void TfrRoomInfo::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Every other row a shade lighter, as the list's background draws them.
  painter.fillRect(rect(), grey_ ? look::kFieldAlt : look::kField);
}

void TfrRoomInfo::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton && on_click_) on_click_();
}

TfrLobby::TfrLobby(QWidget* parent, ClientCore& client, const Pictures& pictures)
    : ScreenView(parent), client_(client), pictures_(pictures), back_(pictures.Lang("FLobby.bmp")) {
  resize(back_.isNull() ? parent->size() : back_.size());
  const LanguageFonts fonts = client.Config().fonts.value_or(*FontsOfLanguage("KOR"));
  setFont(FontOf(fonts.main));
  auto on = [this](TImageButton* button, auto action) {
    connect(button, &TImageButton::clicked, this, [this, action] {
      if (LobbyScreen* lobby = Model()) action(*lobby);
    });
  };
  for (size_t i = 0; i < kinds_.size(); ++i) {
    kinds_[i] = StemButton(this, pictures, PictureFolder::kLanguage, kKindStems[i], {kKindLefts[i], 69}, true);
    const uint8_t kind = static_cast<uint8_t>(i);
    on(kinds_[i], [kind](LobbyScreen& l) { l.ListKindClick(kind); });
  }
  on(StemButton(this, pictures, PictureFolder::kPublic, "BPrevPg", {522, 96}), [](LobbyScreen& l) { l.Prev5Click(); });
  on(StemButton(this, pictures, PictureFolder::kPublic, "BPrev", {564, 96}), [](LobbyScreen& l) { l.PrevClick(); });
  on(StemButton(this, pictures, PictureFolder::kPublic, "BNext", {686, 96}), [](LobbyScreen& l) { l.NextClick(); });
  on(StemButton(this, pictures, PictureFolder::kPublic, "BNextPg", {714, 96}), [](LobbyScreen& l) { l.Next5Click(); });
  page_ = PlainLabel(this, {596, 102}, true, 10, true);
  page_->setFixedWidth(81);
  page_->setAlignment(Qt::AlignHCenter);
  on(StemButton(this, pictures, PictureFolder::kLanguage, "BQuick", {446, 412}), [](LobbyScreen& l) { l.QuickStartClick(); });
  on(StemButton(this, pictures, PictureFolder::kLanguage, "BCreate", {521, 412}), [](LobbyScreen& l) { l.NewClick(); });
  AddSocialButtons(this, pictures, client_, {597, 412});
  TImageButton* quit = StemButton(this, pictures, PictureFolder::kLanguage, "BExit", {672, 412});
  connect(quit, &TImageButton::clicked, this, [this] { client_.CloseMainForm(); });
  server_change_ = StemButton(this, pictures, PictureFolder::kLanguage, "BCServer", {404, 69});
  on(server_change_, [](LobbyScreen& l) { l.ServerChangeClick(); });
  AddCornerButtons(this, pictures, client_);
  server_ = PlainLabel(this, {252, 74}, true);
  server_->setFixedWidth(140);

  chat_ = new QTextEdit(this);
  chat_->setGeometry(32, 374, 188, 111);
  chat_->setReadOnly(true);
  chat_->setFont(FontOf(fonts.third));
  chat_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  message_ = new QLineEdit(this);
  // The input leaves room at its end for a send button, which does what Enter does.
  message_->setGeometry(31, 488, 165, 20);
  message_->setPlaceholderText(
      ToQString(client.Config().Cp(), client.String(text::kChatPrompt)));
  const auto send = [this] {
    LobbyScreen* lobby = Model();
    if (lobby == nullptr) return;
    lobby->SetChatInput(FromQString(client_.Config().Cp(), message_->text()));
    lobby->ChatEnter();
    message_->setText(ToQString(client_.Config().Cp(), lobby->ChatInput()));
    message_->setFocus();
  };
  connect(message_, &QLineEdit::returnPressed, this, send);
  connect(StemButton(this, pictures, PictureFolder::kPublic, "BNext", {198, 488}), &TImageButton::clicked, this, send);

  notice_ = new WebPane(this, [this](const std::string& url) { client_.OpenURL(url); }, client.Config().Language());
  notice_->setGeometry(192, 8, 517, 41);
  if (LobbyScreen* lobby = Model()) {
    users_ = new TfrUserList(this, pictures, lobby->Users(), PopupClick(), [] { return false; });
    users_->move(26, 66);
    notice_->Navigate(lobby->NoticeUrl());
    lobby->SetCursorProbe([lobby_view = QPointer<TfrLobby>(this)]() -> std::optional<FramePoint> {
      if (!lobby_view) return std::nullopt;
      const QPoint cursor = QCursor::pos();
      // Only the lobby's own widgets count: over a window in front of it the cursor is elsewhere.
      const QWidget* under = QApplication::widgetAt(cursor);
      if (under == nullptr || (under != lobby_view && !lobby_view->isAncestorOf(under))) return std::nullopt;
      const QPoint at = lobby_view->mapTo(lobby_view->window(), lobby_view->mapFromGlobal(cursor));
      return FramePoint{at.x(), at.y()};
    });
  }
  for (size_t i = 0; i < rows_.size(); ++i) {
    rows_[i] = new TfrRoomInfo(this, pictures, [this, i] {
      if (LobbyScreen* lobby = Model()) lobby->RowClick(i);
    });
    rows_[i]->move(LobbyScreen::kRowLeft, LobbyScreen::kRowTop + LobbyScreen::kRowStep * static_cast<int>(i));
    connect(rows_[i]->JoinButton(), &TImageButton::clicked, this, [this, i] {
      if (LobbyScreen* lobby = Model()) lobby->JoinClick(i);
    });
    connect(rows_[i]->ObserveButton(), &TImageButton::clicked, this, [this, i] {
      if (LobbyScreen* lobby = Model()) lobby->ObserveClick(i);
    });
  }
  empty_note_ = PlainLabel(this, {LobbyScreen::kRowLeft, LobbyScreen::kRowTop + 2 * LobbyScreen::kRowStep}, true, 10);
  empty_note_->setFixedWidth(515);
  empty_note_->setAlignment(Qt::AlignHCenter);
  empty_note_->hide();
  detail_ = new QWidget(this);
  detail_->resize(264, 65);
  detail_->setAutoFillBackground(true);
  detail_->setStyleSheet("background: #1c2a5a");
  detail_club_ = PlainLabel(detail_, {4, 5}, true);
  detail_club_->setFixedWidth(250);
  const std::array<QPoint, kRoomPlayers> places = {QPoint(4, 23), QPoint(4, 44), QPoint(132, 23), QPoint(132, 44)};
  for (size_t k = 0; k < kRoomPlayers; ++k) {
    detail_users_[k] = new TfrUser(detail_, pictures, PopupClick());
    detail_users_[k]->setGeometry(QRect(places[k], QSize(124, 16)));
  }
  detail_->hide();
  Refresh();
}

LobbyScreen* TfrLobby::Model() const { return client_.Lobby(); }

TfrUser::Click TfrLobby::PopupClick() {
  return [this](const TUserKey& key, const UserPopupOffers& offers) { client_.Social().Popup().Show(key, offers); };
}

void TfrLobby::Refresh() {
  LobbyScreen* lobby = Model();
  if (lobby == nullptr) return;
  const CodePage cp = client_.Config().Cp();
  for (size_t i = 0; i < kinds_.size(); ++i) kinds_[i]->SetButtonEnabled(lobby->ListKindEnabled(static_cast<uint8_t>(i)));
  page_->setText(QString::fromStdString(lobby->PageLabel()));
  server_->setText(ToQString(cp, lobby->ServerName()));
  server_change_->setVisible(lobby->ServerChangeVisible());
  for (size_t i = 0; i < rows_.size(); ++i) rows_[i]->Show(lobby->Rows()[i], pictures_, cp);
  QString text;
  for (const std::string& line : lobby->ChatLines()) {
    if (!text.isEmpty()) text += '\n';
    text += ToQString(cp, line);
  }
  if (chat_->toPlainText() != text) {
    chat_->setPlainText(text);
    // Lines a little apart, so that tall (Hangul) lines do not touch.
    QTextBlockFormat spaced;
    spaced.setLineHeight(125, QTextBlockFormat::ProportionalHeight);
    QTextCursor all(chat_->document());
    all.select(QTextCursor::Document);
    all.mergeBlockFormat(spaced);
    chat_->verticalScrollBar()->setValue(chat_->verticalScrollBar()->maximum());
  }
  const std::string note = lobby->EmptyListNote();
  empty_note_->setVisible(!note.empty());
  empty_note_->setText(ToQString(cp, note));
  if (users_ != nullptr) users_->ShowUserPage();
  const RoomDetailView& detail = lobby->Detail();
  detail_->setVisible(detail.visible);
  if (detail.visible) {
    detail_->move(detail.left, detail.top);
    detail_->raise();
    detail_club_->setText(ToQString(cp, detail.club));
    for (size_t k = 0; k < kRoomPlayers; ++k) {
      detail_users_[k]->setVisible(detail.players[k].has_value());
      if (detail.players[k]) detail_users_[k]->SetUser(*detail.players[k], 0);
    }
  }
}

void TfrLobby::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_F11 && Model() != nullptr) {
    Model()->ReportKey();
    return;
  }
  ScreenView::keyPressEvent(event);
}

void TfrLobby::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, back_);
}

}  // namespace wz::client
