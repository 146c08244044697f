#include "client/ui/room_view.h"

#include <QKeyEvent>
#include <QPainter>
#include <cstdio>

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

constexpr std::array<int, kRoomPlayers> kUserTops = {126, 223, 322, 417};
constexpr std::array<int, kRoomPlayers> kGolferTops = {73, 171, 269, 367};
constexpr std::array<int, kRoomPlayers> kReadyTops = {102, 198, 302, 398};
constexpr std::array<QPoint, kRoomPlayers> kBallPlaces = {QPoint(35, 149), QPoint(36, 244),
                                                          QPoint(36, 343), QPoint(36, 442)};
constexpr std::array<int, kRoomPlayers> kTeamMarkTops = {0, 170, 273, 367};
constexpr std::array<QPoint, 7> kOptionPlaces = {QPoint(317, 105), QPoint(427, 105), QPoint(537, 105),
                                                 QPoint(647, 105), QPoint(560, 194), QPoint(621, 194),
                                                 QPoint(694, 194)};
constexpr std::array<int, 7> kOptionCaptions = {88, 89, 90, 91, 93, 94, 95};
constexpr std::array<int, kGameLevelCount> kLevelLefts = {499, 445, 392};
// The plain panels behind the room's captions, labels and check boxes: its number and name, the
// room options, the level, the game mode, the club and course, the bet and the game options.
constexpr std::array<QRect, 7> kPanels = {QRect(244, 70, 512, 26),  QRect(244, 101, 512, 24),
                                          QRect(244, 131, 310, 28), QRect(558, 131, 198, 28),
                                          QRect(244, 162, 310, 52), QRect(558, 160, 198, 27),
                                          QRect(558, 190, 198, 24)};
constexpr size_t kGameOptionsPanel = 6;
// The captions of the level, the course and the bet: Strings 97, 96 and 92.
constexpr std::array<std::pair<int, QPoint>, 3> kCaptions = {
    {{97, QPoint(250, 138)}, {96, QPoint(250, 197)}, {92, QPoint(564, 166)}}};

std::string GolferPicture(uint16_t type) {
  char name[16];
  std::snprintf(name, sizeof name, "M%02u.bmp", static_cast<unsigned>(type));
  return name;
}

}  // namespace

RoomChatWindow::RoomChatWindow(QWidget* parent, ClientCore& client, const QPixmap& background)
    : QWidget(parent), client_(client), background_(background) {}

void RoomChatWindow::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), look::kField);
  painter.drawPixmap(width() - background_.width(), height() - background_.height(), background_);
  const RoomScreen* room = client_.RoomScreen();
  if (room == nullptr || client_.My().InRoom == 0 || room->ChatTopLine() < 0) return;
  const LanguageFonts fonts = client_.Config().fonts.value_or(*FontsOfLanguage("KOR"));
  painter.setFont(FontOf(fonts.third));
  const std::vector<RoomChatLine>& lines = room->ChatLines();
  for (int i = 0; i < room->ChatVisibleLines(); ++i) {
    const size_t j = static_cast<size_t>(room->ChatTopLine() + i);
    if (j >= lines.size()) break;
    painter.setPen(ChatInk(lines[j].color));
    painter.drawText(QRect(2, i * 18 + 4, width() - 4, 18), Qt::AlignLeft | Qt::AlignTop,
                     ToQString(client_.Config().Cp(), lines[j].text));
  }
}

TfrChatRoom::TfrChatRoom(QWidget* parent, ClientCore& client, const Pictures& pictures)
    : ScreenView(parent), client_(client), pictures_(pictures), back_(pictures.Lang("FChatRoom.bmp")) {
  resize(back_.isNull() ? parent->size() : back_.size());
  const LanguageFonts fonts = client.Config().fonts.value_or(*FontsOfLanguage("KOR"));
  setFont(FontOf(fonts.main));
  const CodePage cp = client.Config().Cp();
  auto on = [this](TImageButton* button, auto action) {
    connect(button, &TImageButton::clicked, this, [this, action] {
      if (RoomScreen* room = Model()) action(*room);
    });
  };
  number_ = PlainLabel(this, {251, 78}, false, 9, true);
  name_ = PlainLabel(this, {360, 78}, false);
  name_->setFixedWidth(390);
  secret_ = new QLabel(this);
  secret_->move(296, 77);
  secret_->setPixmap(TransparentByBottomLeft(pictures.Public("PRoomSecret.bmp")));
  secret_->adjustSize();
  level_ = new QLabel(this);
  level_->move(315, 77);
  for (const auto& [string, at] : kCaptions) {
    QLabel* caption = PlainLabel(this, at, false, 9, true);
    caption->setText(ToQString(cp, client.String(static_cast<size_t>(string))));
    caption->adjustSize();
  }
  for (size_t i = 0; i < kRoomPlayers; ++i) {
    users_[i] = new TfrUser(this, pictures, PopupClick());
    users_[i]->setGeometry(36, kUserTops[i], 167, 16);
    golfers_[i] = new QLabel(this);
    golfers_[i]->setGeometry(34, kGolferTops[i], 60, 45);
    ready_marks_[i] = new QLabel(this);
    ready_marks_[i]->move(123, kReadyTops[i]);
    balls_[i] = PlainLabel(this, kBallPlaces[i], true);
    balls_[i]->setFixedWidth(160);
    if (i > 0) {
      for (int t = 0; t < 2; ++t) {
        team_marks_[i][t] = new QLabel(this);
        team_marks_[i][t]->setGeometry(t == 0 ? 121 : 171, kTeamMarkTops[i], 47, 21);
      }
    }
  }
  golfer_up_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptUp", {96, 73}, true);
  golfer_down_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptDn", {96, 96}, true);
  on(golfer_up_, [](RoomScreen& r) { r.GolferUpClick(); });
  on(golfer_down_, [](RoomScreen& r) { r.GolferDownClick(); });
  team_pictures_ = {TransparentByBottomLeft(pictures.Lang("BTeamADi.bmp")),
                    TransparentByBottomLeft(pictures.Lang("BTeamASe.bmp")),
                    TransparentByBottomLeft(pictures.Lang("BTeamBDi.bmp")),
                    TransparentByBottomLeft(pictures.Lang("BTeamBSe.bmp"))};
  teams_[0] = StemButton(this, pictures, PictureFolder::kLanguage, "BTeamA", {121, 74});
  teams_[1] = StemButton(this, pictures, PictureFolder::kLanguage, "BTeamB", {171, 74});
  on(teams_[0], [](RoomScreen& r) { r.TeamClick(0); });
  on(teams_[1], [](RoomScreen& r) { r.TeamClick(1); });
  for (uint8_t level = 0; level < kGameLevelCount; ++level) {
    levels_[level] = StemButton(this, pictures, PictureFolder::kLanguage,
                                "BGameLevel_" + std::to_string(level), {kLevelLefts[level], 136});
    on(levels_[level], [level](RoomScreen& r) { r.LevelClick(level); });
  }
  mode_prev_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptLeft", {564, 136}, true);
  mode_next_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptRight", {715, 136}, true);
  on(mode_prev_, [](RoomScreen& r) { r.ModeClick(-1); });
  on(mode_next_, [](RoomScreen& r) { r.ModeClick(1); });
  mode_ = PlainLabel(this, {592, 139}, false, 9, true);
  mode_->setFixedWidth(120);
  mode_->setAlignment(Qt::AlignHCenter);
  club_ = new QLabel(this);
  club_->move(341, 164);
  course_ = PlainLabel(this, {340, 196}, false, 9, true);
  course_->setFixedWidth(170);
  club_change_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptDn", {515, 165}, true);
  club_change_->SetButtonEnabled(false);
  course_change_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptDn", {515, 191}, true);
  on(course_change_, [](RoomScreen& r) { r.CourseButtonClick(); });
  courses_ = new QListWidget(this);
  courses_->setGeometry(338, 217, 175, 6 * 18 + 4);
  courses_->hide();
  connect(courses_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    if (RoomScreen* room = Model()) room->CourseListClick(static_cast<size_t>(courses_->row(item)));
  });
  bet_up_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptLeft", {613, 161}, true);
  bet_down_ = StemButton(this, pictures, PictureFolder::kPublic, "BOptRight", {715, 161}, true);
  betting_ = PlainLabel(this, {641, 164}, false, 9, true);
  betting_->setFixedWidth(70);
  betting_->setAlignment(Qt::AlignHCenter);
  bet_up_->installEventFilter(this);
  bet_down_->installEventFilter(this);
  for (size_t i = 0; i < options_.size(); ++i) {
    options_[i] = new QCheckBox(ToQString(cp, client.String(static_cast<size_t>(kOptionCaptions[i]))), this);
    options_[i]->move(kOptionPlaces[i]);
    // Small enough that each caption ends before the next box: the game options stand 61 pixels
    // apart.
    QFont small = options_[i]->font();
    small.setPointSize(8);
    options_[i]->setFont(small);
    options_[i]->setStyleSheet("QCheckBox { spacing: 2px }");
    connect(options_[i], &QCheckBox::clicked, this, [this, i](bool checked) {
      if (RoomScreen* room = Model()) room->OptionClick(i, checked);
    });
  }
  chat_ = new RoomChatWindow(this, client, pictures.Public("PChatBack.bmp"));
  chat_->setGeometry(247, 226, 483, 147);
  chat_scroll_ = new QScrollBar(Qt::Vertical, this);
  chat_scroll_->setGeometry(733, 225, 16, 148);
  connect(chat_scroll_, &QScrollBar::sliderMoved, this, [this](int value) {
    if (RoomScreen* room = Model()) room->ScrollChat(value);
  });
  macros_ = new QComboBox(this);
  macros_->setGeometry(245, 380, 505, 22);
  for (const std::string& macro : client.Config().chat_macros) macros_->addItem(ToQString(cp, macro));
  connect(macros_, &QComboBox::activated, this, [this](int index) {
    if (RoomScreen* room = Model()) {
      PushChat();
      room->MacroChosen(static_cast<size_t>(index));
      message_->setText(ToQString(client_.Config().Cp(), room->ChatInput()));
    }
  });
  message_ = new QLineEdit(this);
  message_->setGeometry(249, 383, 455, 16);
  message_->setFrame(false);
  message_->setStyleSheet("QLineEdit { border: none; background: #0C1230; }");
  message_->setPlaceholderText(ToQString(cp, client.String(text::kChatPrompt)));
  message_->installEventFilter(this);
  const auto send = [this] {
    if (RoomScreen* room = Model()) {
      PushChat();
      room->ChatKey(0, false);
      message_->setText(ToQString(client_.Config().Cp(), room->ChatInput()));
      message_->setFocus();
    }
  };
  connect(message_, &QLineEdit::returnPressed, this, send);
  // A send button at the input's end, before the macro list's arrow, does what Enter does.
  connect(StemButton(this, pictures, PictureFolder::kPublic, "BNext", {707, 381}), &TImageButton::clicked, this,
          send);
  start_ = StemButton(this, pictures, PictureFolder::kLanguage, "BTeeOff", {445, 410});
  ready_ = StemButton(this, pictures, PictureFolder::kLanguage, "BReady", {519, 410});
  on(start_, [](RoomScreen& r) { r.StartClick(); });
  on(ready_, [](RoomScreen& r) { r.ReadyClick(); });
  AddSocialButtons(this, pictures, client_, {594, 410});
  on(StemButton(this, pictures, PictureFolder::kLanguage, "BRoomClose", {668, 410}),
     [](RoomScreen& r) { r.QuitClick(); });
  on(StemButton(this, pictures, PictureFolder::kLanguage, "BObsList", {43, 484}),
     [](RoomScreen& r) { r.ObserverListClick(); });
  on(StemButton(this, pictures, PictureFolder::kLanguage, "BUserList", {130, 484}),
     [](RoomScreen& r) { r.UserListClick(); });
  AddCornerButtons(this, pictures, client_);
  Refresh();
}

TfrChatRoom::~TfrChatRoom() {
  bet_up_->removeEventFilter(this);
  bet_down_->removeEventFilter(this);
  message_->removeEventFilter(this);
}

TfrUser::Click TfrChatRoom::PopupClick() {
  return [this](const TUserKey& key, const UserPopupOffers& offers) { client_.Social().Popup().Show(key, offers); };
}

RoomScreen* TfrChatRoom::Model() const { return client_.RoomScreen(); }

void TfrChatRoom::PushChat() {
  if (RoomScreen* room = Model()) room->SetChatInput(FromQString(client_.Config().Cp(), message_->text()));
}

void TfrChatRoom::Refresh() {
  RoomScreen* room = Model();
  if (room == nullptr) return;
  const RoomView& v = room->View();
  const CodePage cp = client_.Config().Cp();
  setEnabled(v.enabled);
  number_->setText(ToQString(cp, v.number));
  number_->adjustSize();
  name_->setText(ToQString(cp, v.name));
  secret_->setVisible(v.secret);
  const int level_picture = std::min<int>(v.level, kGameLevelCount - 1);
  level_->setPixmap(TransparentByBottomLeft(
      pictures_.Public("PGameLevel_" + std::to_string(level_picture) + ".bmp")));
  level_->adjustSize();
  for (size_t i = 0; i < kRoomPlayers; ++i) {
    const RoomRowView& row = v.rows[i];
    users_[i]->setVisible(row.visible);
    golfers_[i]->setVisible(row.visible);
    balls_[i]->setVisible(row.visible);
    ready_marks_[i]->setVisible(row.visible && (row.host_mark || row.ready_mark));
    if (i > 0) {
      for (int t = 0; t < 2; ++t) team_marks_[i][t]->setVisible(row.visible && row.team_visible);
    }
    if (!row.visible) continue;
    users_[i]->SetUser(row.key, v.popup_mode);
    golfers_[i]->setPixmap(pictures_.Public(GolferPicture(row.golfer_type)));
    ready_marks_[i]->setPixmap(TransparentByBottomLeft(pictures_.Lang(row.host_mark ? "PRoomMain.bmp" : "PReady.bmp")));
    ready_marks_[i]->adjustSize();
    balls_[i]->setText(ToQString(cp, row.balls_label));
    if (i > 0 && row.team_visible) {
      team_marks_[i][0]->setPixmap(team_pictures_[row.team == 1 ? 0 : 1]);
      team_marks_[i][1]->setPixmap(team_pictures_[row.team == 1 ? 3 : 2]);
    }
  }
  golfer_up_->setVisible(v.golfer_visible);
  golfer_down_->setVisible(v.golfer_visible);
  golfer_up_->SetButtonEnabled(v.golfer_enabled);
  golfer_down_->SetButtonEnabled(v.golfer_enabled);
  const uint16_t own_team = client_.My().MyPlayer.Team;
  teams_[0]->SetPictureDisable(team_pictures_[own_team == 1 ? 0 : 1]);
  teams_[1]->SetPictureDisable(team_pictures_[own_team == 1 ? 3 : 2]);
  for (int t = 0; t < 2; ++t) {
    teams_[t]->setVisible(v.team_buttons_visible);
    teams_[t]->SetButtonEnabled(v.team_enabled[t]);
  }
  for (size_t l = 0; l < kGameLevelCount; ++l) {
    levels_[l]->SetButtonEnabled(v.level_enabled[l]);
    levels_[l]->SetChosen(v.level_set[l]);
  }
  mode_->setText(ToQString(cp, v.mode_name));
  mode_prev_->SetButtonEnabled(v.mode_enabled);
  mode_next_->SetButtonEnabled(v.mode_enabled);
  QPixmap club = pictures_.Lang(ClubPictureName(false, v.club));
  club_->setPixmap(TransparentByBottomLeft(club.isNull() ? pictures_.Public(ClubPictureName(false, v.club)) : club));
  club_->adjustSize();
  course_->setText(ToQString(cp, v.course_name));
  course_change_->SetButtonEnabled(v.course_enabled);
  courses_->setVisible(v.course_list_visible);
  // The list drops down over what stands below its button (the chat window).
  if (v.course_list_visible) courses_->raise();
  courses_->clear();
  for (const std::string& name : v.course_list) courses_->addItem(ToQString(cp, name));
  betting_->setText(QString::fromStdString(v.betting));
  betting_->setVisible(v.betting_visible);
  bet_up_->SetButtonEnabled(v.bet_enabled);
  bet_down_->SetButtonEnabled(v.bet_enabled);
  update();  // the game options' panel follows its boxes
  for (size_t i = 0; i < options_.size(); ++i) {
    options_[i]->setChecked(v.option_checked[i]);
    options_[i]->setEnabled(v.option_enabled[i]);
    options_[i]->setVisible(v.option_visible[i]);
  }
  start_->setVisible(v.start_visible);
  // The macro box follows the hot-key window's saved macros.
  QStringList macros;
  for (const std::string& macro : client_.Config().chat_macros) macros << ToQString(cp, macro);
  QStringList shown;
  for (int i = 0; i < macros_->count(); ++i) shown << macros_->itemText(i);
  if (shown != macros) {
    macros_->clear();
    macros_->addItems(macros);
  }
  start_->SetButtonEnabled(v.start_enabled);
  ready_->setVisible(v.ready_visible);
  ready_->move(v.ready_at_start_place ? QPoint(445, 410) : QPoint(519, 410));
  const int lines = static_cast<int>(room->ChatLines().size());
  chat_scroll_->setRange(0, std::max(0, lines - room->ChatVisibleLines()));
  chat_scroll_->setPageStep(room->ChatVisibleLines());
  chat_scroll_->setValue(room->ChatTopLine());
  chat_->update();
  if (room->Users() != nullptr && user_list_ == nullptr) {
    user_list_ = new TfrUserList(this, pictures_, *room->Users(), PopupClick(), [] { return true; });
    user_list_->move(27, 474 - user_list_->height());
    user_list_->show();
  } else if (room->Users() == nullptr && user_list_ != nullptr) {
    delete user_list_;
    user_list_ = nullptr;
  }
  if (user_list_ != nullptr) {
    user_list_->raise();
    user_list_->ShowUserPage();
  }
}

bool TfrChatRoom::event(QEvent* event) {
  if (!isEnabled() && event->type() == QEvent::MouseButtonPress) {
    if (RoomScreen* room = Model()) room->ClickWhileGameRuns();
    return true;
  }
  return ScreenView::event(event);
}

bool TfrChatRoom::eventFilter(QObject* watched, QEvent* event) {
  RoomScreen* room = Model();
  if (room != nullptr && (watched == bet_up_ || watched == bet_down_)) {
    if (event->type() == QEvent::MouseButtonPress) room->BetPress(watched == bet_up_ ? -1 : 1);
    if (event->type() == QEvent::MouseButtonRelease) room->BetRelease();
  }
  // F1..F8 add their macro and send; F11 reports the room's chat.
  if (room != nullptr && watched == message_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool modifiers = (key->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier)) != 0;
    if (key->key() >= Qt::Key_F1 && key->key() <= Qt::Key_F8) {
      PushChat();
      room->ChatKey(key->key() - Qt::Key_F1 + 1, modifiers);
      if (client_.RoomScreen() == room) message_->setText(ToQString(client_.Config().Cp(), room->ChatInput()));
      return true;
    }
    if (key->key() == Qt::Key_F11) {
      room->ReportKey();
      return true;
    }
  }
  return false;
}

void TfrChatRoom::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.drawPixmap(0, 0, back_);
  // The game options' panel shows with its boxes only.
  const RoomScreen* room = Model();
  const bool game_options = room != nullptr && (room->View().option_visible[4] || room->View().option_visible[5] ||
                                                room->View().option_visible[6]);
  for (size_t i = 0; i < kPanels.size(); ++i) {
    if (i != kGameOptionsPanel || game_options) PaintPanel(painter, kPanels[i]);
  }
}

}  // namespace wz::client
