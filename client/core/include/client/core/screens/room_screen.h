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
#include "client/core/session/packet_router.h"
#include "client/core/social/client_social.h"
#include "client/core/social/social_ui.h"
#include "client/core/widgets/user_list_model.h"
#include "client/core/world/timers.h"
#include "protocol/room/room_records.h"

namespace wz {


// Colours of chat lines: red in the low byte, blue in the third.
inline constexpr int32_t kColorBlack = 0;
inline constexpr int32_t kColorRed = 255;
inline constexpr int32_t kColorBlue = 16711680;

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
  std::array<bool, kGameLevels> level_enabled{};
  bool mode_enabled = false;
  bool bet_enabled = false;
  bool course_enabled = false;
  bool course_list_visible = false;
  std::vector<std::string> course_list;
  bool enabled = true;  // the whole screen: off while a player waits for its leave to be taken
};

// The screen of the room the user is in, with the room protocol it runs: joins decided by the host,
// leaves and kicks, host change, the liveness ring, chat, the player's own choices and the host's
// settings, bets and start.
//
// Every relay names its sender's connection (the service writes it in). The room takes the host's
// messages (state, removal, close, start) only from the connection of the player in slot 0, a
// player's state and leave only from that player, a member's removal only from itself, the host or
// its ring successor, chat and heartbeats only from members under their own IDs, and every record
// only when it is whole and within the client's tables.
class RoomScreen final : public Screen, public TPacketHandler, public GameRoom {
 public:
  static constexpr uint32_t kKeepupMs = 5000;
  static constexpr uint32_t kConCheckMs = 10000;
  static constexpr uint32_t kSilentPredecessorMs = 60000;
  static constexpr uint32_t kOutWaitMs = 5000;
  static constexpr uint32_t kStartTickMs = 1000;
  static constexpr uint32_t kQuickStartMs = 1000;
  static constexpr size_t kChatLines = 128;
  static constexpr size_t kChatInputMax = 127;
  static constexpr size_t kChatTextMax = 80;
  static constexpr int kStartCountdown = 5;
  static constexpr int kMaxReports = 3;
  static constexpr uint32_t kUserListRefreshMs = 4000;

  // `user_list` is the user list's kind and page, kept beyond the room; `game` is the room's game,
  // null when the client has none.
  RoomScreen(const ScreenContext& ctx, ClientSocial& social, UserListState& user_list,
             std::function<ClientGame*()> game);
  ~RoomScreen() override;
  RoomScreen(const RoomScreen&) = delete;
  RoomScreen& operator=(const RoomScreen&) = delete;

  // The room screen opens (after a creation or an accepted join).
  void Opened() override;
  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override;

  // Senders.
  void SendRoomUpdate() override;
  void SendLeave(const TUserKey& key);
  void SendUserRemoved(const TUserKey& key);
  void RemoveUser(const TUserKey& key, uint8_t show_message);
  void SendRoomState(const TUserKey& key, RelayScope scope);
  void SendPlayerState(const TUserKey& key, RelayScope scope) override;
  void SendRoomChat(const TUserKey& key, int32_t color, uint8_t game_flag, bool own_id_prefix,
                    RelayScope scope, const std::string& text);
  void SendRoomClosed();
  void SendHeartbeat();

  std::optional<size_t> FindPlayer(const std::string& id) const;
  std::optional<size_t> FindObserver(const std::string& id) const;

  // The user's actions.
  // The close button: false while a player waits for its leave to be taken (the screen stays).
  bool QuitClick() override;
  // The screen closes without the button (the quit button, a vanished game): the same leave.
  bool Leave() override;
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
  uint32_t BetCap(uint8_t mode) const;

  const RoomView& View() const { return view_; }
  const std::vector<RoomChatLine>& ChatLines() const { return chat_lines_; }
  int ChatTopLine() const { return chat_top_line_; }
  int ChatVisibleLines() const { return chat_visible_lines_; }
  bool Leaving() const { return leaving_; }
  bool CountingDown() const { return counting_down_; }
  int CountdownLeft() const { return countdown_tag_; }
  bool SecretDialogOpen() const { return secret_dialog_open_; }
  // Starts handed to the game launch, for the launch to pick up.
  int GameStarts() const { return game_starts_; }
  void SetOnGameStart(std::function<void()> on_start) { on_game_start_ = std::move(on_start); }

  bool IsHost() const override;
  // Redraws everything from the records; the host's own clamps are applied to the record.
  void RefreshRoom() override;
  void AddRoomLine(int32_t color, const std::string& text);

 private:
  // What the small windows (memos, user popup, reports) take from the open room.
  RoomHooks SocialHooks();

  // Protocol.
  void HandleRelay(std::span<const uint8_t> body);
  void HandleJoinRequest(int32_t sender, std::span<const uint8_t> payload);
  void AcceptPlayer(TJoinRequest& request);
  void AcceptObserver(const TJoinRequest& request);
  void HandleUserLeft(int32_t sender, int32_t sub_code, std::span<const uint8_t> payload);
  void HandleRemoved(int32_t sender, std::span<const uint8_t> payload);
  void HandleRoomState(int32_t sender, std::span<const uint8_t> payload);
  void HandlePlayerState(int32_t sender, std::span<const uint8_t> payload);
  void HandleRoomChat(int32_t sender, std::span<const uint8_t> payload);
  void HandleRoomClosed(int32_t sender);
  void HandleHeartbeat(int32_t sender, std::span<const uint8_t> payload);
  void KeepupTick();
  void CheckRing();
  void LeaveToLobby(std::optional<size_t> message);
  void CloseRoomAsHost();
  bool IsMember(int32_t conn) const;
  // The member on a connection as this copy of the room knows it; null for none.
  const TUserKey* MemberOnConnection(int32_t conn) const;
  // Whether the member on `sender` may report the member `id` gone (ROOM_LEAVE or
  // ROOM_USER_REMOVED).
  bool MayRemove(int32_t sender, int32_t sub_code, const std::string& id) const;
  int32_t HostConn() const;
  std::vector<int32_t> Receivers(const TUserKey& key, RelayScope scope, bool include_sender) const;
  void Relay(int32_t conn, std::span<const uint8_t> payload);
  uint16_t RoomNo16() const;
  const std::string& OwnId() const;

  // Screen.
  void ApplyHostClamps();
  void DrawChatWindow(bool from_scroll_bar);
  void SendChatInput();

  // Settings.
  void BetStep();
  bool EveryPlayerReady();
  void StartGame();
  void CountdownTick();
  void AnnounceBlue(const std::string& text);
  size_t CapTable() const;

  ScreenContext ctx_;
  ClientSocial& social_;
  UserListState& user_list_;
  std::function<ClientGame*()> game_;
  RoomTables tables_;
  RoomView view_;
  std::vector<RoomChatLine> chat_lines_;
  int chat_top_line_ = 0;
  int chat_visible_lines_ = 8;
  std::string chat_input_;
  int reports_ = 0;
  uint32_t heartbeat_time_ = 0;
  std::string heartbeat_sender_;
  std::string ring_predecessor_;
  bool leaving_ = false;
  bool counting_down_ = false;
  bool countdown_ended_ = false;  // the start checks run again as the countdown ends
  int countdown_tag_ = kStartCountdown;
  int bet_sign_ = 0;
  uint32_t bet_interval_ = 200;
  uint32_t bet_press_time_ = 0;
  int32_t bet_shown_ = 0;
  bool secret_dialog_open_ = false;
  bool course_list_visible_ = false;
  int game_starts_ = 0;
  std::function<void()> on_game_start_;
  std::unique_ptr<UserListModel> users_;
  Timer keepup_;             // the host's room report
  Timer ring_check_;         // the liveness ring
  Timer out_wait_;           // the wait for a leave to be taken
  Timer countdown_;          // the start countdown's seconds
  Timer bet_step_;           // the steps of a held bet button
  Timer quick_start_;        // the start of a quick-start room
  Timer user_list_refresh_;  // the room's user list
};

}  // namespace wz
