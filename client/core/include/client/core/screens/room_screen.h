#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/core/game/client_game.h"
#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"
#include "client/core/ports/timers.h"
#include "client/core/room/client_room.h"
#include "client/core/room/room_events.h"
#include "client/core/session/packet_router.h"
#include "client/core/social/client_social.h"
#include "client/core/social/social_ui.h"
#include "client/core/widgets/user_list_model.h"
#include "protocol/room/room_records.h"

namespace wz::client {

struct RoomChatLine {
  int32_t color = kColorBlack;
  std::string text;
};

// What the room screen shows, drawn from the room record and the own record.
struct RoomRowView {
  bool visible = false;
  TUserKey key;
  uint16_t golfer_type = 0;
  bool host_mark = false;   // "PRoomMain.bmp"
  bool ready_mark = false;  // "PReady.bmp"
  int32_t balls = 0;
  std::string balls_label;  // the caption and the count
  bool team_visible = false;
  uint16_t team = 0;
};

struct RoomView {
  std::array<RoomRowView, kRoomPlayers> rows;
  uint8_t popup_mode = 2;
  std::string number;
  std::string name;
  bool secret = false;
  uint8_t level = 0;
  uint8_t club = 0;
  std::string course_name;
  std::string betting;
  bool betting_visible = true;
  std::string mode_name;
  // Room options, then game options: secret, observers, observer chat, team play, near,
  // longest, give.
  std::array<bool, 7> option_checked{};
  std::array<bool, 7> option_enabled{};
  std::array<bool, 7> option_visible{};
  bool start_visible = false;
  bool start_enabled = false;
  bool ready_visible = false;
  bool ready_at_start_place = false;
  bool golfer_visible = false;
  bool golfer_enabled = false;
  bool team_buttons_visible = false;
  std::array<bool, 2> team_enabled{};
  std::array<bool, kGameLevelCount> level_enabled{};
  std::array<bool, kGameLevelCount> level_set{};  // the room's level, by level number
  bool mode_enabled = false;
  bool bet_enabled = false;
  bool course_enabled = false;
  bool course_list_visible = false;
  std::vector<std::string> course_list;
  bool enabled = true;  // the whole screen: off while a player waits for its leave to be taken
};

// The screen of the room the user is in: what it shows, drawn from the room record and the own
// record, its chat window and input, and the user's actions, which it hands to the room's session
// and settings. It opens the room and follows it: the lines, redraws and the leave for the lobby
// that the room asks for come to it.
class RoomScreen final : public Screen, public TPacketHandler, public RoomObserver {
 public:
  static constexpr uint32_t kQuickStartMs = 1000;
  static constexpr size_t kChatLines = 128;
  static constexpr size_t kChatInputMax = 127;
  static constexpr int kMaxReports = 3;
  static constexpr uint32_t kUserListRefreshMs = 4000;

  // `room` is the room this screen shows; `user_list` is the user list's kind and page, kept
  // beyond the room; `game` is the room's game, null when the client has none.
  RoomScreen(const ScreenContext& ctx, ClientRoom& room, ClientSocial& social,
             UserListState& user_list, std::function<ClientGame*()> game);
  ~RoomScreen() override;
  RoomScreen(const RoomScreen&) = delete;
  RoomScreen& operator=(const RoomScreen&) = delete;

  // The room screen opens (after a creation or an accepted join).
  void Opened() override;
  // The room's user list (PKT_USER_LIST); the room itself takes the relays.
  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override;
  // What the room asks of its screen: a chat line, a redraw, the bet a held button reached, the
  // wait for a leave, and the leave for the lobby.
  void RoomAsked(const RoomEvent& event) override;

  bool IsHost() const { return room_.Session().IsHost(); }
  // Redraws everything from the records; the host's own clamps are applied to the record.
  void RefreshRoom();

  // The user's actions.
  // The close button: false while a player waits for its leave to be taken (the screen stays).
  bool QuitClick();
  // The host kicks a player or an observer (from the user popup).
  void Kick(const TUserKey& key);
  void SetChatInput(std::string text) { chat_input_ = std::move(text); }
  const std::string& ChatInput() const { return chat_input_; }
  // Enter, or F1..F8 (macro 1..8) in the chat input; keys with Shift, Ctrl or Alt do nothing.
  void ChatKey(int function_key, bool modifiers);
  void MacroChosen(size_t macro);
  void ScrollChat(int top_line);
  void SetChatImageHeight(int height);
  void GolferUpClick();
  void GolferDownClick();
  // F11: a chat report; true when one was sent.
  bool ReportKey();
  // A click on the screen while it is disabled: while the own game runs its buttons do nothing,
  // and the chat window says why (once, until another line comes).
  void ClickWhileGameRuns();
  // The user-list button: shows the server's users over the room (asked again every 4 s), or
  // takes the list away.
  void UserListClick();
  UserListModel* Users() { return users_.get(); }
  // The observer-list button: the room's observers in a small window.
  void ObserverListClick();

  // The host picked a club while the room was entered from the club picker.
  void ClubChosen(uint8_t club);

  // Settings, bets and start.
  void ReadyClick();
  void TeamClick(uint16_t team);
  void LevelClick(uint8_t level);
  void CourseButtonClick();
  void CourseListClick(std::optional<size_t> row);
  void ModeClick(int step);
  void BetPress(int sign);
  void BetRelease();
  void OptionClick(size_t option, bool checked);
  // The secret box's password dialog closed: OK with a password, or cancelled.
  void SecretPasswordAnswered(bool ok, const std::string& password);
  void StartClick();
  // True when the bet goes beyond what the players may bet (the lines are shown).
  bool CheckBetCaps();
  uint32_t BetCap(uint8_t mode) const { return room_.Settings().BetCap(mode); }

  const RoomView& View() const { return view_; }
  const std::vector<RoomChatLine>& ChatLines() const { return chat_lines_; }
  int ChatTopLine() const { return chat_top_line_; }
  int ChatVisibleLines() const { return chat_visible_lines_; }
  bool Leaving() const { return room_.Session().Leaving(); }
  bool CountingDown() const { return room_.Settings().CountingDown(); }
  int CountdownLeft() const { return room_.Settings().CountdownLeft(); }
  bool SecretDialogOpen() const { return secret_dialog_open_; }
  // Starts handed to the room's game.
  int GameStarts() const { return room_.Settings().GameStarts(); }

  void AddRoomLine(int32_t color, const std::string& text);

 private:
  // What the small windows (memos, user popup, reports) take from the open room.
  RoomHooks SocialHooks();
  void LeftRoom(std::optional<size_t> message);
  void DrawChatWindow(bool from_scroll_bar);
  void SendChatInput();

  ScreenContext ctx_;
  ClientRoom& room_;
  ClientSocial& social_;
  UserListState& user_list_;
  std::function<ClientGame*()> game_;
  RoomView view_;
  std::vector<RoomChatLine> chat_lines_;
  int chat_top_line_ = 0;
  int chat_visible_lines_ = 8;
  std::string chat_input_;
  int reports_ = 0;
  bool secret_dialog_open_ = false;
  bool course_list_visible_ = false;
  std::unique_ptr<UserListModel> users_;
  Timer quick_start_;        // the start of a quick-start room
  Timer user_list_refresh_;  // the room's user list
};

}  // namespace wz::client
