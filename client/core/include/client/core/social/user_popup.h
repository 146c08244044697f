#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "client/core/ports/timers.h"
#include "client/core/widgets/user_list_model.h"
#include "protocol/lobby/user_records.h"

namespace wz::client {

struct ClientConfig;
class ClientSocial;

// The user popup's buttons, in its order.
enum UserPopupButton : size_t {
  kPopupMemo = 0,
  kPopupAddFriend = 1,
  kPopupDeleteFriend = 2,
  kPopupGiveBall = 3,
  kPopupInvite = 4,
  kPopupKick = 5,
  kPopupUserInfo = 6,
};

struct PopupPlace {
  int left = 0;
  int top = 0;
  bool operator==(const PopupPlace&) const = default;
};

// Where the popup goes for a click at the screen point x, y: left of the cursor, or right of it
// near the left edge; 15 pixels above it, kept on the screen.
PopupPlace PlaceUserPopup(int x, int y, int width, int height, int screen_height);

// The visible buttons one under the other from top 62 at a pitch of 30, then the lower edge.
struct PopupLayout {
  static constexpr int kButtonLeft = 16;
  std::array<std::optional<int>, 7> button_tops;
  int bottom_top = 0;
  int client_height = 0;
};
PopupLayout ArrangeUserPopup(const UserPopupOffers& offers, int bottom_height);

// The popup of a user label: up to six actions on that user; it closes after 3 s.
class UserPopup {
 public:
  static constexpr uint32_t kHideMs = 3000;

  explicit UserPopup(ClientSocial& social);

  void Show(const TUserKey& user, const UserPopupOffers& offers);
  void Click(UserPopupButton button);
  void OnHideTimer();

  bool Open() const { return open_; }
  const TUserKey& User() const { return user_; }
  const UserPopupOffers& Offers() const { return offers_; }

 private:
  void Close();

  ClientSocial& social_;
  bool open_ = false;
  TUserKey user_;
  UserPopupOffers offers_{};
  Timer hide_;
};

// What the user-information window shows of an answer.
struct UserInfoView {
  static constexpr uint8_t kLevelIcons = 18;
  std::string user_id;
  std::optional<uint8_t> level_icon;  // empty for a level without an icon
  std::string balls;
  std::string games;
  std::string hard_rank;
  std::string easy_rank;
  std::string hard_average;
  std::string easy_average;
  std::string info;  // sex, age and whereabouts
};
UserInfoView DescribeUserInfo(const ClientConfig& config, const TUserInfoRec& answer);

// The user-information window: each answer refills it.
class UserInfoWindow {
 public:
  explicit UserInfoWindow(ClientSocial& social) : social_(social) {}
  void ShowUserInfo(const TUserInfoRec& answer);
  void CancelClick();
  bool Open() const { return open_; }
  const UserInfoView& View() const { return view_; }

 private:
  ClientSocial& social_;
  bool open_ = false;
  UserInfoView view_;
};

}  // namespace wz::client
