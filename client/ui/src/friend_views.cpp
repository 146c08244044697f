#include "client/ui/friend_views.h"

#include <QIcon>
#include <QPainter>
#include <QPushButton>

#include "client/core/client_core.h"
#include "client/core/settings/client_text.h"
#include "client/core/social/client_social.h"
#include "client/ui/pictures.h"
#include "client/ui/ui_text.h"

namespace wz::client {
namespace {

constexpr QPoint kListPlace{20, 128};
constexpr int kRowHeight = 16;
constexpr int kRowPitch = kRowHeight + 4;
const QColor kGold(0xEF, 0xB4, 0x5C);

// The glyph of the change-group button: two arrows, one each way, in gold on the dark panel.
QIcon ChangeGroupGlyph() {
  QPixmap glyph(14, 14);
  glyph.fill(Qt::transparent);
  QPainter painter(&glyph);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(kGold, 1.6));
  painter.setBrush(kGold);
  painter.drawLine(QPointF(2, 4.5), QPointF(11, 4.5));
  painter.drawPolygon(QPolygonF({QPointF(13, 4.5), QPointF(9.5, 1.5), QPointF(9.5, 7.5)}));
  painter.drawLine(QPointF(3, 10.5), QPointF(12, 10.5));
  painter.drawPolygon(QPolygonF({QPointF(1, 10.5), QPointF(4.5, 7.5), QPointF(4.5, 13.5)}));
  return QIcon(glyph);
}

}  // namespace

TfmFriend::TfmFriend(const Pictures& pictures, ClientSocial& social, TfrUser::Click on_user_click)
    : TfmDialog(pictures, social.Context().Config(), pictures.Lang("FFriendList.bmp")),
      social_(social) {
  setWindowTitle("TfmFriend");
  kind_ = new QComboBox(this);
  kind_->move(96, 76);
  kind_->setMinimumWidth(160);
  TImageButton* prev = Button("BPrev", {20, 103}, true);
  TImageButton* next = Button("BNext", {337, 103}, true);
  count_ = Label(QRect(150, 106, 80, 16), Qt::white);
  count_->setAlignment(Qt::AlignCenter);
  QFont bold = font();
  SetBoldIfReadable(bold, true);
  count_->setFont(bold);
  auto* list = new QWidget(this);
  list->setGeometry(QRect(kListPlace, QSize(340, 209)));
  for (size_t i = 0; i < kFriendsPerPage; ++i) {
    auto* row = new QWidget(list);
    row->setGeometry(0, 4 + kRowPitch * static_cast<int>(i), 340, kRowHeight);
    // The flat button that moves the row's friend to another group.
    auto* kind = new QPushButton(ChangeGroupGlyph(), QString(), row);
    kind->setFlat(true);
    kind->setIconSize(QSize(14, 14));
    kind->setCursor(Qt::PointingHandCursor);
    kind->setStyleSheet("QPushButton { border: none; background: transparent; }");
    kind->setObjectName("btnKind" + QString::number(i));
    kind->setGeometry(4, 0, 16, 16);
    connect(kind, &QPushButton::clicked, this, [this, i] { social_.Friends().KindClick(i); });
    users_[i] = new TfrUser(row, pictures, on_user_click);
    users_[i]->setGeometry(25, 0, 140, kRowHeight);
    statuses_[i] = new QLabel(row);
    statuses_[i]->setGeometry(173, 1, 160, 15);
    // Whereabouts in light text on the window's dark panel, whatever the desktop's colours.
    statuses_[i]->setStyleSheet("color: #F0F0F0; background: transparent");
    SetWidgetFace(*statuses_[i], social.Context().Config().Language());
    rows_[i] = row;
  }
  // The help line wraps beside the close button, never under it; the progress line follows.
  desc_ = Label(QRect(20, 339, 272, 26));
  desc_->setWordWrap(true);
  desc_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  desc_->setText(Text(social.Context().String(text::kFriendListHelp)));
  message_ = Label(QRect(20, 364, 272, 14), QColor(0xFF, 0x7A, 0x7A));
  TImageButton* close = Button("BPClose", {300, 341});
  FriendCenter& friends = social_.Friends();
  connect(prev, &TImageButton::clicked, this, [&friends] { friends.PrevClick(); });
  connect(next, &TImageButton::clicked, this, [&friends] { friends.NextClick(); });
  connect(close, &TImageButton::clicked, this, [&friends] { friends.CancelClick(); });
  connect(kind_, &QComboBox::activated, this, [&friends](int index) { friends.GroupChosen(index); });
  TopRight();
  Refresh();
}

void TfmFriend::Refresh() {
  const FriendCenter& friends = social_.Friends();
  {
    const QSignalBlocker block(kind_);
    kind_->clear();
    for (const std::string& group : friends.Groups()) kind_->addItem(Text(group));
    kind_->setCurrentIndex(friends.Group());
  }
  count_->setText(QString::fromStdString(friends.CountLabel()));
  message_->setText(Text(friends.MessageLine()));
  const auto rows = friends.Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    rows_[i]->setVisible(rows[i].has_value());
    if (rows[i]) users_[i]->SetUser(*rows[i], 4);
    const std::optional<std::string>& status = friends.Statuses()[i];
    statuses_[i]->setVisible(status.has_value());
    statuses_[i]->setText(status ? Text(*status) : QString());
  }
}

TfmAddFriend::TfmAddFriend(const Pictures& pictures, ClientSocial& social)
    : TfmDialog(pictures, social.Context().Config(), pictures.Lang("FAddFriend.bmp")),
      social_(social),
      add_back_(TransparentByBottomLeft(pictures.Lang("FAddFriend.bmp"))),
      change_back_(TransparentByBottomLeft(pictures.Lang("FFriendKind.bmp"))) {
  setWindowTitle("TfmAddFriend");
  user_id_ = new QLineEdit(this);
  user_id_->setGeometry(96, 75, 120, 20);
  kind_ = new QComboBox(this);
  kind_->setEditable(true);
  kind_->setGeometry(96, 107, 120, 20);
  message_ = Label(QRect(20, 132, 260, 14));
  message_->setText(Text(social.Context().String(text::kAddFriendHelp)));
  TImageButton* ok = Button("BPOk", {84, 150});
  TImageButton* cancel = Button("BPCancel", {154, 150});
  FriendCenter& friends = social_.Friends();
  connect(ok, &TImageButton::clicked, this, [this, &friends] {
    friends.SetAddUserIdText(Bytes(user_id_->text()));
    friends.SetAddGroupText(Bytes(kind_->currentText()));
    friends.AddOkClick();
  });
  connect(cancel, &TImageButton::clicked, this, [&friends] { friends.AddCancelClick(); });
  Centre();
  Refresh();
}

void TfmAddFriend::Refresh() {
  const FriendCenter::AddDialog& dialog = social_.Friends().Add();
  user_id_->setText(Text(dialog.user_id_text));
  user_id_->setReadOnly(dialog.UserIdReadOnly());
  kind_->clear();
  for (const std::string& group : dialog.groups) kind_->addItem(Text(group));
  kind_->setCurrentText(Text(dialog.group_text));
  update();
}

void TfmAddFriend::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, social_.Friends().Add().change_group ? change_back_ : add_back_);
}

}  // namespace wz::client
