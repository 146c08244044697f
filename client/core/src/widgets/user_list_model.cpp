#include "client/core/widgets/user_list_model.h"

#include <algorithm>

#include "client/core/settings/client_settings.h"
#include "protocol/frame/packet_codes.h"

namespace wz::client {

std::vector<uint8_t> EncodeUserPageRequest(uint8_t kind, uint16_t page) {
  ByteWriter out(kUserPageRequestSize);
  out.I32(PKT_USER_LIST).U8(kind).U16(page);
  return out.Take();
}

std::vector<uint8_t> EncodeUserPageAnswer(const UserPageAnswer& answer) {
  ByteWriter out(UserPageAnswer::kSize);
  out.I32(PKT_USER_LIST).U8(answer.kind).U16(answer.page).U16(answer.page_count);
  for (const TUserKey& key : answer.keys) WriteUserKey(out, key);
  return out.Take();
}

std::optional<UserPageAnswer> DecodeUserPageAnswer(std::span<const uint8_t> body) {
  ByteReader in(body);
  in.Skip(4);
  UserPageAnswer answer;
  answer.kind = in.U8();
  answer.page = in.U16();
  answer.page_count = in.U16();
  for (TUserKey& key : answer.keys) key = ReadUserKey(in);
  if (!in.Ok()) return std::nullopt;
  return answer;
}

UserListModel::UserListModel(UserListState& state, Send send, Play play)
    : state_(state), send_(std::move(send)), play_(std::move(play)), shown_keys_(state.keys) {
  state_.kind = kListWaiting;
  state_.page = 0;
  state_.page_count = 0;
}

void UserListModel::SetListKind(uint8_t kind) {
  if (kind != state_.kind) {
    for (TUserKey& key : state_.keys) key.UserID.clear();
    state_.page = 0;
    state_.page_count = 1;
  }
  state_.kind = kind;
}

void UserListModel::ViewButtonClick(uint8_t kind) {
  if (kind < kListWaiting || kind > kListObserving) return;
  play_(UiSound::kButton);
  SetListKind(kind);
  shown_kind_ = kind;
  RequestUserPage();
}

void UserListModel::PrevClick() {
  play_(UiSound::kPaging);
  if (--state_.page < 0) {
    state_.page = 0;
    return;
  }
  RequestUserPage();
}

void UserListModel::NextClick() {
  play_(UiSound::kPaging);
  if (++state_.page > state_.page_count - 1) {
    state_.page = std::max(state_.page_count - 1, 0);
    return;
  }
  RequestUserPage();
}

void UserListModel::RequestUserPage() {
  send_(EncodeUserPageRequest(state_.kind, static_cast<uint16_t>(state_.page)));
  state_.keys = {};
}

bool UserListModel::ReceiveUserPage(const UserPageAnswer& answer) {
  if (answer.page > 255 || answer.page_count > 255) return false;
  state_.page = answer.page;
  state_.page_count = answer.page_count;
  state_.keys = answer.keys;
  shown_keys_ = answer.keys;
  return true;
}

std::string UserListModel::PageLabel() const {
  // A list without users (before the first answer too) still shows its one empty page.
  return std::to_string(state_.page + 1) + " / " + std::to_string(std::max<int32_t>(state_.page_count, 1));
}

std::array<std::optional<TUserKey>, kUsersPerPage> UserListModel::Rows() const {
  std::array<std::optional<TUserKey>, kUsersPerPage> rows;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (!TrimBlanks(shown_keys_[i].UserID).empty()) rows[i] = shown_keys_[i];
  }
  return rows;
}

std::optional<UserPopupOffers> PopupOffersOfMode(uint8_t popup_mode) {
  switch (popup_mode) {
    case 0:
    case 2:
      return UserPopupOffers{true, true, false, false, false, false, true};
    case 1:
      return UserPopupOffers{true, true, false, false, false, true, true};
    case 3:
      return UserPopupOffers{true, true, false, false, true, false, true};
    case 4:
      return UserPopupOffers{true, false, true, false, true, false, true};
    default:
      return std::nullopt;
  }
}

}  // namespace wz::client
