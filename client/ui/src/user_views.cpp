#include "client/ui/user_views.h"

#include <QBitmap>
#include <QImage>
#include <QPainter>
#include <cstdio>

#include "client/core/client_core.h"
#include "client/core/social/client_social.h"
#include "client/ui/pictures.h"
#include "client/ui/ui_text.h"

namespace wz::client {
namespace {

constexpr std::array<const char*, 7> kButtonStems = {"BUMemo",     "BUAddFr",  "BUDelFr", "BUBallGive",
                                                     "BUInvite",   "BUGetout", "BUInfo"};

}  // namespace

TfmUserButton::TfmUserButton(const Pictures& pictures, ClientSocial& social)
    : TfmDialog(pictures, social.Context().Config(), QPixmap()),
      social_(social),
      top_(TransparentByBottomLeft(pictures.Public("PUButton.bmp"))),
      bottom_(TransparentByBottomLeft(pictures.Public("PUButtonBo.bmp"))) {
  setWindowTitle("TfmUserButton");
  setFixedSize(150, 345);
  user_id_ = Label(QRect(19, 30, 112, 15));
  user_id_->setAlignment(Qt::AlignCenter);
  QFont bold = font();
  bold.setPointSize(10);
  SetBoldIfReadable(bold, true);
  user_id_->setFont(bold);
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i] = Button(kButtonStems[i], {PopupLayout::kButtonLeft, 62});
    const auto button = static_cast<UserPopupButton>(i);
    connect(buttons_[i], &TImageButton::clicked, this,
            [this, button] { social_.Popup().Click(button); });
  }
}

void TfmUserButton::Refresh(QPoint cursor) {
  const UserPopup& popup = social_.Popup();
  user_id_->setText(Text(popup.User().UserID));
  // Placed by the cursor in what it stands in (the frame), with the size it has before its buttons
  // are arranged.
  const QRect area = Area();
  const QPoint at = (parentWidget() != nullptr ? parentWidget()->mapFromGlobal(cursor) : cursor) - area.topLeft();
  const PopupPlace place = PlaceUserPopup(at.x(), at.y(), width(), height(), area.height());
  const PopupLayout layout = ArrangeUserPopup(popup.Offers(), bottom_.isNull() ? 12 : bottom_.height());
  for (size_t i = 0; i < buttons_.size(); ++i) {
    buttons_[i]->setVisible(layout.button_tops[i].has_value());
    if (layout.button_tops[i]) buttons_[i]->move(PopupLayout::kButtonLeft, *layout.button_tops[i]);
  }
  bottom_top_ = layout.bottom_top;
  setFixedSize(150, layout.client_height);
  // The window takes the shape of its two pictures, so their rounded corners show the desktop.
  QImage shape(size(), QImage::Format_ARGB32_Premultiplied);
  shape.fill(Qt::transparent);
  {
    QPainter painter(&shape);
    PaintPictures(painter);
  }
  setMask(QBitmap::fromImage(shape.createAlphaMask()));
  move(area.topLeft() + QPoint(place.left, place.top));
  update();
}

// The upper picture down to where the lower edge begins, then the edge.
void TfmUserButton::PaintPictures(QPainter& painter) const {
  painter.drawPixmap(0, 0, top_, 0, 0, top_.width(), bottom_top_);
  painter.drawPixmap(0, bottom_top_, bottom_);
}

void TfmUserButton::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  PaintPictures(painter);
}

TfmUserInfo::TfmUserInfo(const Pictures& pictures, ClientSocial& social)
    : TfmDialog(pictures, social.Context().Config(), pictures.Lang("FUserInfo.bmp")), social_(social) {
  setWindowTitle("TfmUserInfo");
  level_ = Label(QRect(21, 65, 32, 16));
  user_id_ = Label(QRect(57, 68, 200, 14));
  user_id_->setStyleSheet("font-weight: bold");
  info_ = new QPlainTextEdit(this);
  info_->setGeometry(20, 86, 289, 35);
  info_->setReadOnly(true);
  info_->setFrameStyle(QFrame::NoFrame);
  info_->setStyleSheet("QPlainTextEdit { border: none; }");
  // The numbers stand on their captions' line: a line as high as the captions' (the 12 pixels of
  // the layout cut the font and sat the figures 3 pixels high).
  const auto number = [this](QRect at) {
    QLabel* label = Label(QRect(at.left(), at.top(), at.width(), 16));
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
  };
  balls_ = number(QRect(88, 128, 71, 12));
  games_ = number(QRect(236, 128, 69, 12));
  hard_rank_ = number(QRect(88, 152, 71, 12));
  hard_average_ = number(QRect(236, 154, 69, 12));
  easy_rank_ = number(QRect(88, 177, 71, 12));
  easy_average_ = number(QRect(234, 179, 71, 12));
  TImageButton* ok = Button("BPOk", {132, 206});  // centred: the dialog buttons are all 66 wide
  connect(ok, &TImageButton::clicked, this, [this] { social_.UserInfo().CancelClick(); });
  Centre();
  Refresh();
}

void TfmUserInfo::Refresh() {
  const UserInfoView& view = social_.UserInfo().View();
  QPixmap icon;
  if (view.level_icon) {
    char name[16];
    std::snprintf(name, sizeof name, "Le%02u.bmp", static_cast<unsigned>(*view.level_icon));
    icon = TransparentByBottomLeft(pictures_.Public(name));
  }
  level_->setPixmap(icon);
  user_id_->setText(Text(view.user_id));
  info_->setPlainText(Text(view.info));
  balls_->setText(Text(view.balls));
  games_->setText(Text(view.games));
  hard_rank_->setText(Text(view.hard_rank));
  hard_average_->setText(Text(view.hard_average));
  easy_rank_->setText(Text(view.easy_rank));
  easy_average_->setText(Text(view.easy_average));
}

}  // namespace wz::client
