#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/core/ports/ui.h"
#include "protocol/lobby/user_records.h"

namespace wz::client {

// The views of the user list: waiting, chatting, in a game, observing.
enum UserListKind : uint8_t { kListWaiting = 1, kListChatting = 2, kListInGame = 3, kListObserving = 4 };

inline constexpr size_t kUsersPerPage = 10;

// PKT_USER_LIST request and answer.
struct UserPageAnswer {
  static constexpr size_t kSize = 189;
  uint8_t kind = 0;
  uint16_t page = 0;
  uint16_t page_count = 0;
  std::array<TUserKey, kUsersPerPage> keys;
};
static_assert(4 + 1 + 2 + 2 + kUsersPerPage * TUserKey::kSize == UserPageAnswer::kSize);
inline constexpr size_t kUserPageRequestSize = 7;

std::vector<uint8_t> EncodeUserPageRequest(uint8_t kind, uint16_t page);
std::vector<uint8_t> EncodeUserPageAnswer(const UserPageAnswer& answer);
std::optional<UserPageAnswer> DecodeUserPageAnswer(std::span<const uint8_t> body);

// The paged list of the server's users, ten to a page. Its state is the client's, shared by the
// lobby's and the room's list (one exists at a time).
struct UserListState {
  uint8_t kind = kListWaiting;
  int32_t page = 0;
  int32_t page_count = 0;
  std::array<TUserKey, kUsersPerPage> keys;
};

class UserListModel {
 public:
  using Send = std::function<void(std::span<const uint8_t> body)>;
  using Play = std::function<void(UiSound)>;

  // A new list shows the waiting users from page 0 of 0; the keys of an earlier list stay.
  UserListModel(UserListState& state, Send send, Play play);

  void ViewButtonClick(uint8_t kind);
  void PrevClick();
  void NextClick();
  void RequestUserPage();
  // An answer's page: false (nothing changes) when the page or the count is above 255.
  bool ReceiveUserPage(const UserPageAnswer& answer);

  // "page / count" as shown above the rows.
  std::string PageLabel() const;
  // The rows shown: keys whose trimmed ID is not empty, in their places (empty for none).
  std::array<std::optional<TUserKey>, kUsersPerPage> Rows() const;
  // The view buttons: the one shown is disabled.
  bool ViewButtonEnabled(uint8_t kind) const { return kind != shown_kind_; }
  const UserListState& State() const { return state_; }

 private:
  void SetListKind(uint8_t kind);

  UserListState& state_;
  Send send_;
  Play play_;
  uint8_t shown_kind_ = kListWaiting;
  std::array<TUserKey, kUsersPerPage> shown_keys_;
};

// The seven offers of the user popup, in its order: memo, add friend, delete friend, give ball,
// invite, kick, user information. Empty for a mode whose click does nothing.
using UserPopupOffers = std::array<bool, 7>;
std::optional<UserPopupOffers> PopupOffersOfMode(uint8_t popup_mode);

}  // namespace wz::client
