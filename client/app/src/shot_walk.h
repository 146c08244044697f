#pragma once

#include <QObject>
#include <QString>
#include <QTimer>
#include <string>

namespace wz::client {

class ClientCore;
class TfmMain;

// A scripted walk through the first screens that writes what they show as PNG files: the server
// selection (server-select.png), the login with the ID typed (login.png) and just after OK with its
// progress line (login-sent.png), then the lobby
// (lobby.png) or the message box that ended the login (message.png). The login and the lobby are
// shot once their notice pages have arrived or failed. It clicks and types through
// the widgets as a user would, and ends the program with 0 once the lobby is reached, else 2.
class ShotWalk : public QObject {
 public:
  static constexpr int kPollMs = 100;
  static constexpr int kMaxPolls = 300;

  ShotWalk(TfmMain& frame, ClientCore& client, QString folder, std::string user_id,
           std::string password);
  void Start() { timer_.start(kPollMs); }
  int ExitCode() const { return exit_code_; }

 private:
  void Poll();
  bool Shoot(const QString& name);
  void Finish(int exit_code);

  TfmMain& frame_;
  ClientCore& client_;
  QString folder_;
  std::string user_id_;
  std::string password_;
  QTimer timer_;
  int step_ = 0;
  int polls_ = 0;
  int exit_code_ = 2;
};

}  // namespace wz::client
