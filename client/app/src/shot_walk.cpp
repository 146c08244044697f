#include "shot_walk.h"

#include <QCoreApplication>
#include <QDir>
#include <QMouseEvent>
#include <cstdio>

#include "client/core/client_core.h"
#include "client/ui/lobby_view.h"
#include "client/ui/login_view.h"
#include "client/ui/main_frame.h"
#include "client/ui/message_box_view.h"

namespace wz::client {
namespace {

// A press and a release in the middle of a widget, as the mouse makes them.
void Click(QWidget& widget) {
  const QPointF middle(widget.width() / 2.0, widget.height() / 2.0);
  const QPointF global = widget.mapToGlobal(middle);
  QEnterEvent enter(middle, middle, global);
  QCoreApplication::sendEvent(&widget, &enter);
  QMouseEvent press(QEvent::MouseButtonPress, middle, global, Qt::LeftButton, Qt::LeftButton,
                    Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &press);
  QMouseEvent release(QEvent::MouseButtonRelease, middle, global, Qt::LeftButton, Qt::NoButton,
                      Qt::NoModifier);
  QCoreApplication::sendEvent(&widget, &release);
}

}  // namespace

ShotWalk::ShotWalk(TfmMain& frame, ClientCore& client, QString folder, std::string user_id,
                   std::string password)
    : frame_(frame),
      client_(client),
      folder_(std::move(folder)),
      user_id_(std::move(user_id)),
      password_(std::move(password)) {
  QDir().mkpath(folder_);
  connect(&timer_, &QTimer::timeout, this, &ShotWalk::Poll);
}

bool ShotWalk::Shoot(const QString& name) {
  const QString path = QDir(folder_).filePath(name);
  const bool saved = frame_.grab().save(path, "PNG");
  std::fprintf(stderr, "%s %s\n", saved ? "wrote" : "could not write", path.toLocal8Bit().constData());
  return saved;
}

void ShotWalk::Finish(int exit_code) {
  timer_.stop();
  exit_code_ = exit_code;
  client_.CloseMainForm();
}

void ShotWalk::Poll() {
  if (++polls_ > kMaxPolls) {
    std::fprintf(stderr, "the login did not reach the lobby in time\n");
    Shoot("timeout.png");
    Finish(2);
    return;
  }
  TfmMessage* box = frame_.MessageBox();
  if (box != nullptr && box->isVisible()) {
    Shoot("message.png");
    Finish(2);
    return;
  }
  switch (step_) {
    case 0:
      if (ScreenView* screen = frame_.Screen(ScreenId::kServerSel); screen && screen->isVisible()) {
        Shoot("server-select.png");
        const auto buttons = screen->findChildren<TImageButton*>();
        for (TImageButton* button : buttons) {
          if (button->pos() == QPoint(161, 296)) {
            Click(*button);
            step_ = 1;
            return;
          }
        }
        Finish(2);
      }
      return;
    case 1:
      if (auto* login = static_cast<TfrLogin*>(frame_.Screen(ScreenId::kLogin));
          login != nullptr && login->isVisible() && !login->NoticePane()->Waiting()) {
        login->UserIdBox()->setText(QString::fromStdString(user_id_));
        login->PasswordBox()->setText(QString::fromStdString(password_));
        Shoot("login.png");
        Click(*login->OkButton());
        Shoot("login-sent.png");
        step_ = 2;
      }
      return;
    default:
      if (auto* lobby = static_cast<TfrLobby*>(frame_.Screen(ScreenId::kLobby));
          lobby != nullptr && lobby->isVisible() && !lobby->NoticeStrip()->Waiting()) {
        Shoot("lobby.png");
        Finish(0);
      }
      return;
  }
}

}  // namespace wz::client
