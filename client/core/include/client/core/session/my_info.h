#pragma once

#include <cstdint>
#include <string>

#include "protocol/lobby/user_records.h"

namespace wz::client {

// The logged-in user and the client's state; one instance for the whole run.
struct TMyInfo {
  TUserKey UserKey;
  std::string Password;
  uint8_t LoggedIn = 0;
  std::string LaunchMode;
  uint8_t Guest = 0;
  std::string SiteCode;  // at most 2 characters
  uint32_t Age = 0;
  uint32_t HardRank = 0;
  uint32_t EasyRank = 0;
  float HardAverage = 0;
  float EasyAverage = 0;
  uint32_t GamesPlayed = 0;
  uint8_t Location = LOC_NONE;
  int32_t RoomNo = 0;
  uint8_t IsHost = 0;
  uint8_t IsObserver = 0;
  uint8_t InRoom = 0;
  std::string AccountClass;  // at most 1 character
  uint8_t ServerIndex = 0;
  uint8_t Closing = 0;
  uint8_t GameRunning = 0;
  uint8_t GameEnded = 0;
  uint8_t GameClosedItself = 0;
  uint64_t GameWindow = 0;  // the running game's window endpoint, 0 when none
  uint8_t QuickStart = 0;
  std::string MemberClass;  // at most 1 character
  uint8_t Restricted = 0;
  uint8_t WaitingAnswer = 0;
  TPlayerSlot MyPlayer;
  uint8_t CommissionPercent = 0;
};

}  // namespace wz::client
