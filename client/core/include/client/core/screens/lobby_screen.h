#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>

#include "client/core/navigation/screen.h"
#include "client/core/navigation/screen_context.h"
#include "client/core/ports/timers.h"
#include "client/core/screens/screen_memory.h"
#include "client/core/session/packet_router.h"
#include "client/core/social/client_social.h"
#include "client/core/widgets/user_list_model.h"
#include "protocol/lobby/lobby_records.h"
#include "protocol/room/room_records.h"

namespace wz::client {

// One row of the room list as shown.
struct RoomListRowView {
  bool visible = false;
  std::string number;
  std::string name;
  std::string user_count;
  std::string host_id;
  bool join_enabled = false;
  bool observe_visible = false;
  uint8_t level = 0;  // picture 0..2; a larger level shows none
  bool level_picture = false;
  bool premium = false;
  bool secret = false;
  bool grey = false;  // odd rows are light grey, even rows white
};

// The room detail panel.
struct RoomDetailView {
  bool visible = false;
  int left = 0;
  int top = 0;
  std::array<std::optional<TUserKey>, kRoomPlayers> players;
  std::string club;
};

// A point in the main frame (the lobby fills it from its top left corner).
struct FramePoint {
  int x = 0;
  int y = 0;
};

// The lobby: the paged room list, joining and creating rooms, quick start, the lobby chat and the
// user list.
class LobbyScreen final : public Screen, public TPacketHandler {
 public:
  static constexpr uint32_t kFirstRefreshMs = 2000;
  static constexpr uint32_t kRefreshMs = 4000;
  static constexpr uint32_t kDetailHideMs = 3000;
  static constexpr int kDetailWidth = 264;
  static constexpr int kDetailHeight = 65;
  static constexpr uint32_t kChatLockMs = 2000;
  static constexpr size_t kChatLinesKept = 201;
  static constexpr size_t kChatLineBytes = 60;
  static constexpr int kRowLeft = 248;
  static constexpr int kRowTop = 144;
  static constexpr int kRowStep = 26;
  static constexpr int kMaxReports = 3;

  LobbyScreen(const ScreenContext& ctx, ScreenMemory& memory, ClientSocial& social);
  ~LobbyScreen() override;
  LobbyScreen(const LobbyScreen&) = delete;
  LobbyScreen& operator=(const LobbyScreen&) = delete;

  // The lobby opens: whereabouts, handler, refresh timer.
  void Opened() override;
  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override;

  void RequestRoomPage();
  void ListKindClick(uint8_t kind);
  void PrevClick();
  void NextClick();
  void Prev5Click();
  void Next5Click();
  void RowClick(size_t row);
  // Where the mouse cursor is, asked at each tick of the detail panel's hide timer: its place in
  // the frame while it is over the lobby itself, nothing while it is elsewhere or over a window in
  // front of the lobby (a dialog). Without a probe the cursor is taken to be elsewhere.
  using CursorProbe = std::function<std::optional<FramePoint>()>;
  void SetCursorProbe(CursorProbe probe) { cursor_probe_ = std::move(probe); }
  // Over the detail panel: strictly inside it or the 22 pixels above it (the clicked row).
  bool CursorOverDetail(FramePoint cursor) const;

  void JoinClick(size_t row);
  void ObserveClick(size_t row);
  // The password dialog for a pending join closed.
  void PasswordAnswered(bool ok);
  void NewClick();
  void QuickStartClick();
  void SendCreateRoom();
  void ServerChangeClick();

  void SetChatInput(std::string text) { chat_input_ = std::move(text); }
  const std::string& ChatInput() const { return chat_input_; }
  void ChatEnter();
  void SendLobbyChat(const std::string& text);
  // F11: a lobby chat report; true when one was sent.
  bool ReportKey();

  UserListModel& Users() { return users_; }
  const std::array<RoomListRowView, kPageRows>& Rows() const { return rows_; }
  const std::string& PageLabel() const { return page_label_; }
  // The word over an empty list ("no rooms yet"); empty while the page shows a room.
  std::string EmptyListNote() const;
  // The room a join waits for its password for: its number and name; empty when none waits.
  std::string PendingJoinLabel() const;
  const RoomDetailView& Detail() const { return detail_; }
  bool ListKindEnabled(uint8_t kind) const;
  const std::deque<std::string>& ChatLines() const { return chat_lines_; }
  bool ServerChangeVisible() const;
  std::string ServerName() const;
  // The page of the notice strip across the lobby's top (LOBNOTIC of Url.ini).
  const std::string& NoticeUrl() const;

 private:
  void RefreshTick();
  void DetailHideTick();
  void HandleRoomList(std::span<const uint8_t> body);
  void HandleCreateAnswer(std::span<const uint8_t> body);
  void HandleJoinAnswer(int32_t sender, std::span<const uint8_t> payload);
  void ShowRoomPage();
  void StartJoin(size_t row, bool observer);
  void SendJoinRequest(size_t row, bool observer);
  bool PremiumRefused(size_t string_for_r);
  LobbyState& state();

  ScreenContext ctx_;
  ScreenMemory& memory_;
  ClientSocial& social_;
  UserListModel users_;
  std::array<RoomListRowView, kPageRows> rows_{};
  std::string page_label_;
  RoomDetailView detail_;
  CursorProbe cursor_probe_;
  std::string chat_input_;
  std::deque<std::string> chat_lines_;
  // The join requests that wait for their answer, by room number, with the host's connection. Each
  // takes one answer, also after the wait of the own record has run out.
  std::multimap<uint16_t, int32_t> asked_joins_;
  struct PendingJoin {
    size_t row;
    bool observer;
  };
  std::optional<PendingJoin> pending_join_;
  Timer refresh_;
  Timer detail_hide_;
  Timer chat_lock_;
};

}  // namespace wz::client
