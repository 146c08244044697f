#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <array>

#include "client/core/screens/room_screen.h"
#include "client/ui/image_button.h"
#include "client/ui/screen_view.h"
#include "client/ui/user_list_view.h"

namespace wz::client {

class ClientCore;
class Pictures;

// The room's chat window: the lines of the room screen over the chat background.
class RoomChatWindow : public QWidget {
 public:
  RoomChatWindow(QWidget* parent, ClientCore& client, const QPixmap& background);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ClientCore& client_;
  QPixmap background_;
};

// The room screen: four player rows, the room's settings, the chat and the buttons.
class TfrChatRoom : public ScreenView {
 public:
  TfrChatRoom(QWidget* parent, ClientCore& client, const Pictures& pictures);
  ~TfrChatRoom() override;
  void Refresh() override;

  QLineEdit* ChatBox() { return message_; }
  TImageButton* StartButton() { return start_; }
  TImageButton* ReadyButton() { return ready_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  // A press on the screen while it is disabled (the own game runs) reaches here from the control
  // under the cursor, which takes none while disabled: the room says why.
  bool event(QEvent* event) override;
  // A bet button steps while it is held: its press and release go to the room.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  RoomScreen* Model() const;
  // A click on a user label opens the user popup for that user.
  TfrUser::Click PopupClick();
  void PushChat();

  ClientCore& client_;
  const Pictures& pictures_;
  QPixmap back_;
  QLabel* number_;
  QLabel* name_;
  QLabel* secret_;
  QLabel* level_;
  std::array<TfrUser*, kRoomPlayers> users_{};
  std::array<QLabel*, kRoomPlayers> golfers_{};
  std::array<QLabel*, kRoomPlayers> ready_marks_{};
  std::array<QLabel*, kRoomPlayers> balls_{};
  std::array<std::array<QLabel*, 2>, kRoomPlayers> team_marks_{};
  TImageButton* golfer_up_;
  TImageButton* golfer_down_;
  std::array<TImageButton*, 2> teams_{};
  std::array<TImageButton*, kGameLevelCount> levels_{};
  TImageButton* mode_prev_;
  TImageButton* mode_next_;
  QLabel* mode_;
  QLabel* club_;
  QLabel* course_;
  TImageButton* club_change_;
  TImageButton* course_change_;
  QListWidget* courses_;
  TImageButton* bet_up_;
  TImageButton* bet_down_;
  QLabel* betting_;
  std::array<QCheckBox*, 7> options_{};
  RoomChatWindow* chat_;
  QScrollBar* chat_scroll_;
  QComboBox* macros_;
  QLineEdit* message_;
  TImageButton* start_;
  TImageButton* ready_;
  std::array<QPixmap, 4> team_pictures_;
  TfrUserList* user_list_ = nullptr;  // while the room's user list is shown  // A dim, A selected, B dim, B selected
};

}  // namespace wz::client
