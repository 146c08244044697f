#pragma once

#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <array>

#include "client/core/screens/lobby_screen.h"
#include "client/ui/image_button.h"
#include "client/ui/screen_view.h"
#include "client/ui/user_list_view.h"
#include "client/ui/web_pane.h"
#include "platform/text/code_page.h"

namespace wz::client {

class ClientCore;
class Pictures;

// One row of the room list: number, marks, name, players, host and the join and observe buttons.
class TfrRoomInfo : public QWidget {
 public:
  TfrRoomInfo(QWidget* parent, const Pictures& pictures, std::function<void()> on_click);
  void Show(const RoomListRowView& row, const Pictures& pictures, CodePage cp);
  TImageButton* JoinButton() { return join_; }
  TImageButton* ObserveButton() { return observe_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  std::function<void()> on_click_;
  bool grey_ = false;
  QLabel* number_;
  QLabel* secret_;
  QLabel* premium_;
  QLabel* level_;
  QLabel* name_;
  QLabel* users_;
  QLabel* host_;
  TImageButton* join_;
  TImageButton* observe_;
};

// The lobby: room list with its pages and kinds, the user list, the lobby chat and the buttons.
class TfrLobby : public ScreenView {
 public:
  TfrLobby(QWidget* parent, ClientCore& client, const Pictures& pictures);
  void Refresh() override;

  TfrRoomInfo* Row(size_t i) { return rows_[i]; }
  QLineEdit* ChatBox() { return message_; }
  WebPane* NoticeStrip() { return notice_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  LobbyScreen* Model() const;
  // A click on a user label opens the user popup for that user.
  TfrUser::Click PopupClick();

  ClientCore& client_;
  const Pictures& pictures_;
  QPixmap back_;
  std::array<TImageButton*, 3> kinds_{};
  QLabel* page_;
  QLabel* server_;
  TImageButton* server_change_;
  QTextEdit* chat_;
  QLineEdit* message_;
  WebPane* notice_;
  TfrUserList* users_ = nullptr;
  std::array<TfrRoomInfo*, kPageRows> rows_{};
  QLabel* empty_note_;
  QWidget* detail_;
  QLabel* detail_club_;
  std::array<TfrUser*, kRoomPlayers> detail_users_{};
};

}  // namespace wz::client
