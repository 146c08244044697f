#include "client/core/social/friend_center.h"

#include <algorithm>

#include "client/core/settings/client_text.h"
#include "client/core/social/client_social.h"
#include "client/core/social/memo_center.h"
#include "protocol/frame/packet_codes.h"

namespace wz::client {
namespace {

constexpr uint16_t kAdded = 0;
constexpr uint16_t kAddRefused = 1;

int32_t PagesOf(size_t size) {
  return static_cast<int32_t>((size + kFriendsPerPage - 1) / kFriendsPerPage);
}

}  // namespace

FriendCenter::FriendCenter(ClientSocial& social)
    : social_(social),
      check_(social.Context().MakeTimer("friend check", [this] { OnCheckTimer(); })) {}

std::string FriendCenter::GroupOf(std::string_view text) const {
  return std::string(CutToBytes(social_.Context().Config().Cp(), text, kGroupWidth - 1));
}

bool FriendCenter::IsFriend(std::string_view user_id) const {
  return std::any_of(table_.begin(), table_.end(),
                     [&](const TFriendEntry& entry) { return entry.key.UserID == user_id; });
}

void FriendCenter::StoreFriendList(const std::vector<FriendListItem>& items) {
  const CodePage cp = social_.Context().Config().Cp();
  table_.clear();
  for (const FriendListItem& item : items) {
    if (table_.size() == kMaxFriends) break;
    const std::string user_id(CutToBytes(cp, item.user_id, TUserKey::kUserIdWidth - 1));
    if (user_id.empty() || IsFriend(user_id)) continue;
    table_.push_back({GroupOf(item.group), TUserKey{item.level, user_id, 0}});
  }
  if (window_open_) Rebuild();
}

void FriendCenter::ShowFriends() {
  if (table_.empty()) {
    // Nothing to show yet: say how a friend is added instead of doing nothing.
    social_.Context().ShowMsg({social_.Context().String(text::kNoFriendsYet)});
    return;
  }
  if (!window_open_) {
    window_open_ = true;
    group_ = 0;
    page_ = 0;
    groups_.clear();
    BuildFriendGroups();
    ShowFriendPage();
  }
  social_.Dialogs().ShowDialog(DialogId::kFriends, true);
}

void FriendCenter::CloseWindow() {
  window_open_ = false;
  check_.Stop();
  social_.Dialogs().CloseDialog(DialogId::kFriends);
}

void FriendCenter::BuildFriendGroups() {
  if (table_.empty()) {
    CloseWindow();
    return;
  }
  // The group shown stays shown when it still exists, wherever the rebuild puts it.
  const std::optional<std::string> shown =
      group_ >= 0 && static_cast<size_t>(group_) < groups_.size()
          ? std::optional(groups_[group_]) : std::nullopt;
  groups_.clear();
  group_keys_.clear();
  for (const TFriendEntry& entry : table_) {
    const auto found = std::find(groups_.begin(), groups_.end(), entry.group);
    if (found == groups_.end()) {
      groups_.push_back(entry.group);
      group_keys_.push_back({entry.key});
    } else {
      group_keys_[static_cast<size_t>(found - groups_.begin())].push_back(entry.key);
    }
  }
  if (shown) {
    const auto found = std::find(groups_.begin(), groups_.end(), *shown);
    if (found != groups_.end()) group_ = static_cast<int32_t>(found - groups_.begin());
  }
}

int32_t FriendCenter::PageCount() const {
  if (group_ < 0 || static_cast<size_t>(group_) >= group_keys_.size()) return 0;
  return PagesOf(group_keys_[group_].size());
}

void FriendCenter::ShowFriendPage() {
  if (!window_open_ || groups_.empty()) return;
  group_ = std::clamp<int32_t>(group_, 0, static_cast<int32_t>(groups_.size()) - 1);
  page_ = std::clamp<int32_t>(page_, 0, std::max(PageCount() - 1, 0));
  check_.Stop();
  statuses_ = {};
  social_.Dialogs().DialogChanged(DialogId::kFriends);
  check_.Start(kStatusDelayMs);
}

void FriendCenter::Rebuild() {
  BuildFriendGroups();
  ShowFriendPage();
}

std::string FriendCenter::CountLabel() const {
  return JoinText({"(", std::to_string(page_ + 1), "/", std::to_string(PageCount()), ")"});
}

std::array<std::optional<TUserKey>, kFriendsPerPage> FriendCenter::Rows() const {
  std::array<std::optional<TUserKey>, kFriendsPerPage> rows;
  if (!window_open_ || group_ < 0 || static_cast<size_t>(group_) >= group_keys_.size()) return rows;
  const std::vector<TUserKey>& keys = group_keys_[group_];
  for (size_t r = 0; r < kFriendsPerPage; ++r) {
    const size_t j = static_cast<size_t>(page_) * kFriendsPerPage + r;
    if (j < keys.size()) rows[r] = keys[j];
  }
  return rows;
}

void FriendCenter::OnCheckTimer() {
  check_.Stop();
  if (!window_open_) return;
  message_line_ = social_.Context().String(text::kUpdating);
  RequestFriendStatus();
  social_.Dialogs().DialogChanged(DialogId::kFriends);
}

void FriendCenter::RequestFriendStatus() {
  std::array<TUserKey, kFriendStatusRows> keys;
  const auto rows = Rows();
  for (size_t r = 0; r < keys.size(); ++r) {
    if (rows[r]) keys[r] = *rows[r];
  }
  social_.Context().GameConnection().SendFrame(EncodeFriendStatusRequest(keys));
}

void FriendCenter::ReceiveFriendStatus(const std::array<TFriendStatus, kFriendStatusRows>& rows) {
  if (!window_open_) return;
  const ScreenContext& ctx = social_.Context();
  const std::vector<TServerInfo>& servers = ctx.Config().game_info.servers;
  const auto shown = Rows();
  for (size_t i = 0; i < rows.size(); ++i) {
    statuses_[i].reset();
    const TFriendStatus& row = rows[i];
    // The page may have changed since the question: only rows still showing that friend.
    if (row.key.UserID.empty() || !shown[i] || shown[i]->UserID != row.key.UserID) continue;
    if (row.server_index == ctx.My().ServerIndex) {
      if (row.status == LOC_LOBBY) {
        statuses_[i] = ctx.String(text::kInLobby);
      } else if (row.status >= LOC_ROOM && row.status <= LOC_OBSERVING) {
        const size_t status_text = text::kWaiting + (row.status - LOC_ROOM);
        statuses_[i] = ReplaceAll(ReplaceAll(ctx.String(text::kInRoom), "{RoomNo}",
                                             std::to_string(uint32_t{row.room_number} + 1)),
                                  "{Status}", ctx.String(status_text));
      }
    } else if (row.server_index >= 0 && static_cast<size_t>(row.server_index) < servers.size()) {
      statuses_[i] = servers[row.server_index].name;
    } else if (row.server_index < 0 && !ctx.String(text::kOffline).empty()) {
      // Not connected: said in words where the install has them, rather than an empty place.
      statuses_[i] = ctx.String(text::kOffline);
    }
  }
  message_line_.clear();
  social_.Dialogs().DialogChanged(DialogId::kFriends);
}

void FriendCenter::PrevClick() {
  if (page_ < 1) return;
  --page_;
  ShowFriendPage();
}

void FriendCenter::NextClick() {
  if (group_ < 0 || static_cast<size_t>(group_) >= group_keys_.size()) return;
  if (static_cast<int64_t>(group_keys_[group_].size()) <= page_) return;
  ++page_;
  ShowFriendPage();
}

void FriendCenter::GroupChosen(int32_t group) {
  if (group < 0 || static_cast<size_t>(group) >= groups_.size()) return;
  group_ = group;
  page_ = 0;
  ShowFriendPage();
}

void FriendCenter::KindClick(size_t row) {
  const auto rows = Rows();
  if (row >= rows.size() || !rows[row]) return;
  social_.Context().PlayUISound(UiSound::kButton);
  AddFriendDialog(*rows[row], true, groups_[group_]);
}

void FriendCenter::CancelClick() {
  social_.Context().PlayUISound(UiSound::kButton);
  CloseWindow();
}

void FriendCenter::AddFriendDialog(const TUserKey& key, bool change_group,
                                   const std::string& group) {
  const ScreenContext& ctx = social_.Context();
  if (!change_group && IsFriend(key.UserID)) {
    ctx.ShowMsg({ctx.String(text::kAlreadyFriend)});
    return;
  }
  if (!add_.open) {
    add_ = AddDialog{};
    for (size_t n = 0; n < kDefaultFriendGroups; ++n) {
      add_.groups.push_back(ctx.String(text::kFirstDefaultGroup + n));
    }
    for (const TFriendEntry& entry : table_) {
      if (std::find(add_.groups.begin(), add_.groups.end(), entry.group) == add_.groups.end()) {
        add_.groups.push_back(entry.group);
      }
    }
    add_.open = true;
  }
  add_.key = key;
  add_.change_group = change_group;
  add_.current_group = group;
  add_.user_id_text = key.UserID;
  add_.group_text = add_.groups.front();
  if (change_group &&
      std::find(add_.groups.begin(), add_.groups.end(), group) != add_.groups.end()) {
    add_.group_text = group;
  }
  social_.Dialogs().ShowDialog(DialogId::kAddFriend, true);
  social_.Dialogs().DialogChanged(DialogId::kAddFriend);
}

void FriendCenter::SetAddUserIdText(std::string text) { add_.user_id_text = std::move(text); }
void FriendCenter::SetAddGroupText(std::string text) { add_.group_text = std::move(text); }

void FriendCenter::AddOkClick() {
  if (!add_.open) return;
  const ScreenContext& ctx = social_.Context();
  ctx.PlayUISound(UiSound::kButton);
  TUserKey key = add_.key;
  if (add_.user_id_text != key.UserID) {
    key.UserID = std::string(
        CutToBytes(ctx.Config().Cp(), add_.user_id_text, TUserKey::kUserIdWidth - 1));
  }
  const std::string group = GroupOf(add_.group_text);
  const bool change_group = add_.change_group;
  add_.open = false;
  social_.Dialogs().CloseDialog(DialogId::kAddFriend);
  if (change_group) {
    SetFriendGroup(group, key);
    if (window_open_) Rebuild();
  } else {
    AddFriend(group, key);
  }
}

void FriendCenter::AddCancelClick() {
  social_.Context().PlayUISound(UiSound::kButton);
  add_.open = false;
  social_.Dialogs().CloseDialog(DialogId::kAddFriend);
}

void FriendCenter::AddFriend(const std::string& group, const TUserKey& key) {
  social_.Context().GameConnection().SendFrame(
      EncodeFriendGroupRequest(PKT_FRIEND_ADD, FriendGroupRequest{GroupOf(group), key}));
}

void FriendCenter::SetFriendGroup(const std::string& group, const TUserKey& key) {
  const std::string name = GroupOf(group);
  for (TFriendEntry& entry : table_) {
    if (entry.key.UserID == key.UserID) entry.group = name;
  }
  social_.Context().GameConnection().SendFrame(
      EncodeFriendGroupRequest(PKT_FRIEND_GROUP, FriendGroupRequest{name, key}));
}

void FriendCenter::DeleteFriend(const std::string& user_id) {
  social_.Context().GameConnection().SendFrame(EncodeFriendDelete(user_id));
  const auto found = std::find_if(table_.begin(), table_.end(), [&](const TFriendEntry& entry) {
    return entry.key.UserID == user_id;
  });
  if (found != table_.end()) table_.erase(found);
  if (window_open_) Rebuild();
}

void FriendCenter::ReceiveAddFriend(std::span<const uint8_t> body) {
  const std::optional<FriendGroupRequest> added = DecodeFriendGroupRequest(body);
  ByteReader in(body);
  in.Skip(FriendGroupRequest::kSize);
  const uint16_t result = in.U16();
  if (!added || !in.Ok()) return;
  if (result == kAddRefused) {
    social_.Context().ShowMsg({social_.Context().String(text::kFriendRefused)});
    return;
  }
  if (result != kAdded || added->key.UserID.empty()) return;
  const std::string group = GroupOf(added->group);
  TUserKey key = added->key;
  key.UserID = std::string(
      CutToBytes(social_.Context().Config().Cp(), key.UserID, TUserKey::kUserIdWidth - 1));
  const auto found = std::find_if(table_.begin(), table_.end(), [&](const TFriendEntry& entry) {
    return entry.key.UserID == key.UserID;
  });
  // A friend added twice (a repeated answer, two dialogs) keeps one entry, in the newer group.
  if (found != table_.end()) {
    found->group = group;
  } else if (table_.size() < kMaxFriends) {
    table_.push_back({group, key});
  }
  if (window_open_) Rebuild();
}

}  // namespace wz::client
