#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "client/core/navigation/screen_context.h"
#include "client/core/ports/datagram.h"
#include "client/core/ports/timers.h"
#include "client/core/session/packet_router.h"
#include "client/core/social/abuse_report.h"
#include "client/core/social/friend_center.h"
#include "client/core/social/memo_center.h"
#include "client/core/social/option_dialogs.h"
#include "client/core/social/social_ui.h"
#include "client/core/social/user_popup.h"

namespace wz::client {


// The client's dealings between users and its small windows: memos, friends, the user popup and
// information, options, chat hot keys, the observer list and abuse reports. It takes the common
// packets of these and the timers of its windows.
// What became of a report.
enum class ReportOutcome { kSent, kNothingToReport, kNotSent };

class ClientSocial final : public TPacketHandler {
 public:
  explicit ClientSocial(const ScreenContext& ctx);
  ~ClientSocial() override;
  ClientSocial(const ClientSocial&) = delete;
  ClientSocial& operator=(const ClientSocial&) = delete;

  // The windows' user interface and the report sender; without them nothing is drawn and reports
  // are lost.
  void SetDialogUi(DialogUi* ui);
  void SetDatagram(Datagram* datagram) { datagram_ = datagram; }
  RoomHooks& Room() { return room_; }
  const RoomHooks& Room() const { return room_; }

  bool HandlePacket(int32_t code, std::span<const uint8_t> body) override;

  void RequestUserInfo(const TUserKey& user);
  // A report of kind "C", "G", "R" or "M": the reporter and the server are filled here.
  ReportOutcome Report(std::string_view kind, AbuseReport report);
  // F11 in the lobby with the lines of its chat window, in the room from its window, and the
  // game's reported lines. A chat window without a line of text has nothing to report: nothing
  // is sent.
  ReportOutcome ReportLobbyChat(std::vector<std::string> lines);
  ReportOutcome ReportRoomChat();
  void ReportGameChat(std::vector<std::string> lines);
  // The message box that answers an F11: thanks for a report that went out, otherwise why none
  // did.
  void AnswerReport(ReportOutcome outcome) const;

  const ScreenContext& Context() const { return ctx_; }
  DialogUi& Dialogs() { return *ui_; }
  MemoCenter& Memos() { return memos_; }
  FriendCenter& Friends() { return friends_; }
  const FriendCenter& Friends() const { return friends_; }
  UserPopup& Popup() { return popup_; }
  UserInfoWindow& UserInfo() { return user_info_; }
  SettingsDialog& Settings() { return settings_; }
  ChatHotKeyDialog& ChatHotKeys() { return hot_keys_; }
  ObserverList& Observers() { return observers_; }

 private:
  class NoDialogs;

  ScreenContext ctx_;
  std::unique_ptr<NoDialogs> no_dialogs_;
  DialogUi* ui_;
  Datagram* datagram_ = nullptr;
  RoomHooks room_;
  MemoCenter memos_;
  FriendCenter friends_;
  UserPopup popup_;
  UserInfoWindow user_info_;
  SettingsDialog settings_;
  ChatHotKeyDialog hot_keys_;
  ObserverList observers_;
};

}  // namespace wz::client
