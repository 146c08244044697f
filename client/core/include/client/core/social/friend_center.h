#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/core/ports/timers.h"
#include "protocol/lobby/social_records.h"

namespace wz::client {

class ClientSocial;

// One friend: the group it is sorted into and its key (connection 0 from the friend list).
struct TFriendEntry {
  std::string group;  // at most 12 bytes
  TUserKey key;
};

inline constexpr size_t kFriendsPerPage = kFriendStatusRows;
inline constexpr size_t kDefaultFriendGroups = 5;

// The friend list kept by the service, the friend window (one group at a time in pages of ten,
// with each friend's whereabouts) and the dialog that adds a friend or moves one to a group.
class FriendCenter {
 public:
  static constexpr uint32_t kStatusDelayMs = 1000;
  static constexpr size_t kMaxFriends = kMaxFriendsPerList;

  // The add and group-change dialog.
  struct AddDialog {
    bool open = false;
    TUserKey key;
    bool change_group = false;
    std::string current_group;
    std::vector<std::string> groups;  // the five default groups, then those of the table
    std::string user_id_text;
    std::string group_text;

    bool UserIdReadOnly() const { return !change_group; }
    const char* Background() const { return change_group ? "FFriendKind.bmp" : "FAddFriend.bmp"; }
  };

  explicit FriendCenter(ClientSocial& social);

  // The list of the login: at most kMaxFriends, one entry per friend.
  void StoreFriendList(const std::vector<FriendListItem>& items);
  const std::vector<TFriendEntry>& Table() const { return table_; }
  bool IsFriend(std::string_view user_id) const;

  void ShowFriends();
  void AddFriendDialog(const TUserKey& key, bool change_group, const std::string& group);
  void AddFriend(const std::string& group, const TUserKey& key);
  void SetFriendGroup(const std::string& group, const TUserKey& key);
  void DeleteFriend(const std::string& user_id);
  void ReceiveAddFriend(std::span<const uint8_t> body);
  void ReceiveFriendStatus(const std::array<TFriendStatus, kFriendStatusRows>& rows);

  // The friend window.
  bool WindowOpen() const { return window_open_; }
  const std::vector<std::string>& Groups() const { return groups_; }
  int32_t Group() const { return group_; }
  int32_t Page() const { return page_; }
  int32_t PageCount() const;
  std::string CountLabel() const;
  const std::string& MessageLine() const { return message_line_; }
  std::array<std::optional<TUserKey>, kFriendsPerPage> Rows() const;
  // The whereabouts shown beside each row; empty where the label is hidden.
  const std::array<std::optional<std::string>, kFriendsPerPage>& Statuses() const {
    return statuses_;
  }
  void PrevClick();
  void NextClick();
  void GroupChosen(int32_t group);
  void KindClick(size_t row);
  void CancelClick();
  void OnCheckTimer();

  // The add dialog.
  const AddDialog& Add() const { return add_; }
  void SetAddUserIdText(std::string text);
  void SetAddGroupText(std::string text);
  void AddOkClick();
  void AddCancelClick();

 private:
  void BuildFriendGroups();
  void ShowFriendPage();
  void RequestFriendStatus();
  void CloseWindow();
  void Rebuild();
  std::string GroupOf(std::string_view text) const;

  ClientSocial& social_;
  std::vector<TFriendEntry> table_;
  bool window_open_ = false;
  std::vector<std::string> groups_;
  std::vector<std::vector<TUserKey>> group_keys_;
  int32_t group_ = 0;
  int32_t page_ = 0;
  std::array<std::optional<std::string>, kFriendsPerPage> statuses_;
  std::string message_line_;
  AddDialog add_;
  Timer check_;
};

}  // namespace wz::client
