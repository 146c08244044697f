#include "client/ui/user_list_view.h"

#include <QMouseEvent>
#include <QPainter>
#include <cstdio>

#include "client/ui/pictures.h"
#include "client/ui/ui_text.h"

namespace wz::client {
namespace {

constexpr std::array<int, kUsersPerPage> kRowTops = {67, 88, 108, 130, 151, 172, 193, 214, 235, 256};
constexpr std::array<const char*, 4> kViewStems = {"BUListWait", "BUListChat", "BUListGame",
                                                   "BUListObs"};

std::string StemFile(const char* stem, const char* state) {
  return std::string(stem) + state + ".bmp";
}

}  // namespace

TfrUser::TfrUser(QWidget* parent, const Pictures& pictures, Click on_click)
    : QWidget(parent), pictures_(pictures), on_click_(std::move(on_click)) {
  resize(53, 16);
  SetWidgetFace(*this, pictures.Language());
  level_ = new QLabel(this);
  level_->move(0, 0);
  id_ = new QLabel(this);
  id_->move(39, 0);
  id_->setCursor(Qt::PointingHandCursor);
  id_->setStyleSheet("color: #ffffff; background: transparent");
}

void TfrUser::SetUser(const TUserKey& key, uint8_t popup_mode) {
  shown_key_ = key;
  popup_mode_ = popup_mode;
  // A level without an icon shows the ID alone.
  char icon[16];
  std::snprintf(icon, sizeof icon, "Le%02u.bmp", static_cast<unsigned>(key.Level));
  const QPixmap picture = key.Level <= 17 ? TransparentByBottomLeft(pictures_.Public(icon)) : QPixmap();
  level_->setPixmap(picture);
  level_->adjustSize();
  id_->setText(ToQString(CodePageOfLanguage(pictures_.Language()), UpToNul(key.UserID)));
  id_->adjustSize();
}

void TfrUser::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton) return;
  if (const std::optional<UserPopupOffers> offers = PopupOffersOfMode(popup_mode_)) {
    if (on_click_) on_click_(shown_key_, *offers);
  }
}

TfrUserList::TfrUserList(QWidget* parent, const Pictures& pictures, UserListModel& model,
                         TfrUser::Click on_user_click, std::function<bool()> in_room)
    : QWidget(parent), model_(model), in_room_(std::move(in_room)),
      back_(TransparentByBottomLeft(pictures.Lang("FUserList.bmp"))) {
  resize(back_.isNull() ? QSize(196, 280) : back_.size());
  SetWidgetFace(*this, pictures.Language());
  for (size_t i = 0; i < views_.size(); ++i) {
    TImageButton* view = new TImageButton(this);
    view->SetPictures(pictures.Lang(StemFile(kViewStems[i], "Up")),
                      pictures.Lang(StemFile(kViewStems[i], "Ov")),
                      pictures.Lang(StemFile(kViewStems[i], "Dn")));
    view->SetPictureDisable(pictures.Lang(StemFile(kViewStems[i], "Di")));
    view->move(1 + 49 * static_cast<int>(i), 3);
    const uint8_t kind = static_cast<uint8_t>(i + 1);
    connect(view, &TImageButton::clicked, this, [this, kind] {
      model_.ViewButtonClick(kind);
      ShowUserPage();
    });
    views_[i] = view;
  }
  prev_ = new TImageButton(this);
  prev_->SetPictures(pictures.Public("BPrevUp.bmp"), pictures.Public("BPrevOv.bmp"),
                     pictures.Public("BPrevDn.bmp"));
  prev_->move(4, 29);
  next_ = new TImageButton(this);
  next_->SetPictures(pictures.Public("BNextUp.bmp"), pictures.Public("BNextOv.bmp"),
                     pictures.Public("BNextDn.bmp"));
  next_->move(171, 29);
  connect(prev_, &TImageButton::clicked, this, [this] {
    model_.PrevClick();
    ShowUserPage();
  });
  connect(next_, &TImageButton::clicked, this, [this] {
    model_.NextClick();
    ShowUserPage();
  });
  page_ = new QLabel(this);
  page_->setGeometry(44, 32, 113, 16);
  page_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  QFont page_font = page_->font();
  page_font.setPointSize(11);
  SetBoldIfReadable(page_font, true);
  page_->setFont(page_font);
  SetWidgetFace(*page_, pictures.Language());
  page_->setStyleSheet("color: #ffffff");
  for (size_t i = 0; i < rows_.size(); ++i) {
    rows_[i] = new TfrUser(this, pictures, on_user_click);
    rows_[i]->setGeometry(11, kRowTops[i], 178, 16);
  }
  ShowUserPage();
}

void TfrUserList::ShowUserPage() {
  page_->setText(QString::fromStdString(model_.PageLabel()));
  for (uint8_t kind = kListWaiting; kind <= kListObserving; ++kind) {
    views_[kind - 1]->SetButtonEnabled(model_.ViewButtonEnabled(kind));
  }
  const auto rows = model_.Rows();
  const uint8_t mode = in_room_ && in_room_() ? 3 : 0;
  for (size_t i = 0; i < rows_.size(); ++i) {
    rows_[i]->setVisible(rows[i].has_value());
    if (rows[i]) rows_[i]->SetUser(*rows[i], mode);
  }
}

void TfrUserList::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, back_);
}

}  // namespace wz::client
