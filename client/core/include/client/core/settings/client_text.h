#pragma once

#include <cstddef>

// The numbers of the client's own texts in the language's string table, one name per number.
namespace wz::client::text {

inline constexpr size_t kEnterLoginId = 2;
inline constexpr size_t kConnecting = 3;
inline constexpr size_t kRetry = 4;
inline constexpr size_t kNoAnswer = 5;
inline constexpr size_t kPaymentEnded = 14;
inline constexpr size_t kForcedEnd = 15;
inline constexpr size_t kVisitPayment = 16;
inline constexpr size_t kConnectionLost = 17;
inline constexpr size_t kGuestCourse = 23;
inline constexpr size_t kGuestLevel = 24;
inline constexpr size_t kDefaultRoomName = 25;
inline constexpr size_t kReadingRecord = 30;
inline constexpr size_t kLoggingIn = 31;
inline constexpr size_t kDisconnected = 32;
inline constexpr size_t kJoinRefused = 33;
inline constexpr size_t kJoinBadPassword = 34;
inline constexpr size_t kJoinFull = 35;
inline constexpr size_t kJoinPlaying = 36;
inline constexpr size_t kJoinedLine = 37;
inline constexpr size_t kLeftLine = 38;
inline constexpr size_t kEnterRecipientId = 40;
inline constexpr size_t kEnterText = 41;
inline constexpr size_t kObserverJoinedLine = 42;
inline constexpr size_t kGuestMayNotObserve = 43;
inline constexpr size_t kObserverMayNotChat = 44;
inline constexpr size_t kKicked = 45;
inline constexpr size_t kRoomClosed = 46;
inline constexpr size_t kObserverPrefix = 47;
inline constexpr size_t kGameGone1 = 48;
inline constexpr size_t kWaiting = 50;
inline constexpr size_t kPlaying = 51;
inline constexpr size_t kWatching = 52;
inline constexpr size_t kMale = 53;
inline constexpr size_t kFemale = 54;
inline constexpr size_t kChoosingServer = 55;
inline constexpr size_t kInRoom = 56;
inline constexpr size_t kRoomWhereabouts = 57;
inline constexpr size_t kNotReady = 60;
inline constexpr size_t kTeamSplit = 61;
inline constexpr size_t kBetTooHighLow = 62;
inline constexpr size_t kBetTooHighMid = 63;
inline constexpr size_t kModeName0 = 64;
inline constexpr size_t kBetCapBefore = 67;
inline constexpr size_t kBetCapAfter = 68;
inline constexpr size_t kReadingFriends = 69;
inline constexpr size_t kUpdating = 70;
inline constexpr size_t kFriendRefused = 72;
inline constexpr size_t kFirstDefaultGroup = 74;
inline constexpr size_t kAlreadyFriend = 79;
inline constexpr size_t kQuickStartLine = 84;
inline constexpr size_t kMemoArrives = 85;
inline constexpr size_t kInvitation = 86;
inline constexpr size_t kBallsCaption = 92;
inline constexpr size_t kObserverListTitle = 98;
inline constexpr size_t kLoginRefused = 99;
inline constexpr size_t kMemosRefused = 100;
inline constexpr size_t kPrivilegedFirst = 101;
inline constexpr size_t kPrivilegedSecond = 102;
inline constexpr size_t kLobbyWhereabouts = 103;
inline constexpr size_t kInLobby = 104;
inline constexpr size_t kRoomLineNotice = 107;
inline constexpr size_t kCountdownAnnounce = 108;
inline constexpr size_t kCountdownSecond = 109;
inline constexpr size_t kCountdownFollow = 110;
inline constexpr size_t kGameGone2 = 111;
inline constexpr size_t kProgramCloses = 112;
inline constexpr size_t kGreeting = 118;
inline constexpr size_t kEmptyName = 125;
inline constexpr size_t kForbiddenWord = 127;
inline constexpr size_t kReportSent = 128;
inline constexpr size_t kReportThanks = 129;
inline constexpr size_t kPremiumRestrictedP = 134;
inline constexpr size_t kPremiumRestrictedT = 135;
inline constexpr size_t kPremiumCreateR = 136;
inline constexpr size_t kPremiumJoinR = 137;
inline constexpr size_t kPasswordTooLong = 138;
inline constexpr size_t kOffline = 139;
inline constexpr size_t kNoRooms = 140;
inline constexpr size_t kChatPrompt = 141;
inline constexpr size_t kRoomNumberText = 142;
inline constexpr size_t kNothingToReport = 150;
inline constexpr size_t kReportNotSent = 151;
inline constexpr size_t kNoFriendsYet = 152;
inline constexpr size_t kGameRunsLine = 153;

}  // namespace wz::client::text
