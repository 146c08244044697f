#include "client/ui/main_frame.h"

#include <QCloseEvent>
#include <QDesktopServices>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QUrl>

#include "client/core/client_core.h"
#include "client/ui/client_look.h"
#include "client/ui/lobby_view.h"
#include "client/ui/login_view.h"
#include "client/ui/message_box_view.h"
#include "client/ui/room_dialogs_view.h"
#include "client/ui/room_view.h"
#include "client/ui/server_sel_view.h"
#include "client/ui/social_dialog.h"
#include "client/ui/ui_sounds.h"
#include "client/ui/ui_text.h"

namespace wz::client {

TfmMain::TfmMain(const InstallPaths& install, const std::string& language, UiSounds& sounds)
    : QWidget(nullptr, Qt::FramelessWindowHint), pictures_(install, language), sounds_(sounds) {
  setObjectName("TfmMain");
  setWindowTitle("Tarvel");
  setFixedSize(kWidth, kHeight);
  setStyleSheet("TfmMain { background: black; }" + ClientStyleSheet());
  SetWidgetFace(*this, language);
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.center() - QPoint(kWidth / 2, kHeight / 2));
  }
}

TfmMain::~TfmMain() = default;

ScreenView* TfmMain::Screen(ScreenId id) const {
  const auto found = screens_.find(id);
  return found == screens_.end() ? nullptr : found->second.data();
}

void TfmMain::ShowScreen(ScreenId id) {
  if (client_ == nullptr) return;
  QPointer<ScreenView>& view = screens_[id];
  if (!view) {
    switch (id) {
      case ScreenId::kServerSel: view = new TfrServerSel(this, *client_, pictures_); break;
      case ScreenId::kLogin: view = new TfrLogin(this, *client_, pictures_); break;
      case ScreenId::kLobby: view = new TfrLobby(this, *client_, pictures_); break;
      case ScreenId::kRoom: view = new TfrChatRoom(this, *client_, pictures_); break;
      case ScreenId::kClubSel: view = new TfrClubSel(this, *client_, pictures_); break;
      case ScreenId::kRoomInfoSel: view = new TfrRoomInfoSel(this, *client_, pictures_); break;
      case ScreenId::kRoomPass: view = new TfmRoomPass(this, *client_, pictures_); break;
      case ScreenId::kGameSel: view = new TfrGameSel(this, *client_, pictures_); break;
    }
  }
  // Dialogs stand in the middle, over the screens.
  const bool dialog = id == ScreenId::kRoomInfoSel || id == ScreenId::kRoomPass ||
                      id == ScreenId::kGameSel;
  view->move(dialog ? QPoint((width() - view->width()) / 2, (height() - view->height()) / 2)
                    : QPoint(0, 0));
  view->show();
  view->raise();
  // The small windows stay in front of the screens, in their order, and the message box in front
  // of everything.
  const QObjectList children = this->children();
  for (QObject* child : children) {
    auto* window = dynamic_cast<TfmDialog*>(child);
    if (window != nullptr && window->isVisible()) window->raise();
  }
  if (message_ != nullptr && message_->isVisible()) message_->raise();
}

void TfmMain::CloseScreen(ScreenId id) {
  const auto found = screens_.find(id);
  if (found == screens_.end()) return;
  // The screen may be the one whose click led here: it goes once that click is done.
  if (found->second) {
    found->second->hide();
    found->second->deleteLater();
  }
  screens_.erase(found);
}

void TfmMain::ScreenChanged(ScreenId id) {
  if (ScreenView* view = Screen(id)) view->Refresh();
}

void TfmMain::ShowMessageBox(const MessageBoxRequest& box) {
  if (client_ == nullptr) return;
  if (message_ == nullptr) {
    const LanguageFonts fonts = client_->Config().fonts.value_or(*FontsOfLanguage("KOR"));
    message_ = new TfmMessage(this, pictures_, FontOf(fonts.main));
    connect(message_, &TfmMessage::closed, this, [this] {
      if (client_ != nullptr) client_->DismissMessage();
    });
  }
  SetScreensEnabled(false);
  message_->ShowText(ToQString(client_->Config().Cp(), box.Text()));
}

void TfmMain::HideMessageBox() {
  if (message_ != nullptr) message_->hide();
  SetScreensEnabled(true);
}

void TfmMain::SetScreensEnabled(bool enabled) {
  for (auto& [id, view] : screens_) {
    if (view) view->setEnabled(enabled);
  }
}

void TfmMain::PlaySound(UiSound sound) { sounds_.Play(sound); }

void TfmMain::OpenUrl(const std::string& url) {
  if (IsWebAddress(url)) QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

int TfmMain::MemoBoxTextWidth(std::string_view text) {
  // The memo box has the frame's face.
  const CodePage cp = client_ != nullptr ? client_->Config().Cp() : CodePage::kCp949;
  return QFontMetrics(font()).horizontalAdvance(ToQString(cp, text));
}

void TfmMain::CloseProgram() {
  if (closing_) return;
  closing_ = true;
  sounds_.FreeSounds();
  hide();
  if (on_close_) on_close_();
}

void TfmMain::closeEvent(QCloseEvent* event) {
  // The window manager's close goes through the client, which ends everything in order.
  if (!closing_ && client_ != nullptr) {
    event->ignore();
    client_->CloseMainForm();
    return;
  }
  event->accept();
}

void TfmMain::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) drag_from_ = event->globalPosition().toPoint() - pos();
}

void TfmMain::mouseMoveEvent(QMouseEvent* event) {
  if (drag_from_ && (event->buttons() & Qt::LeftButton)) {
    move(event->globalPosition().toPoint() - *drag_from_);
  }
}

void TfmMain::mouseReleaseEvent(QMouseEvent*) { drag_from_.reset(); }

}  // namespace wz::client
