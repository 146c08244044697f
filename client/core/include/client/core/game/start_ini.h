#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "protocol/start_ini/start_settings.h"

namespace wz::client {

// One player of a game as its room holds it, in slot order.
struct StartIniPlayer {
  std::string UserID;  // 1 to 12 characters
  uint8_t Level = 0;
  uint16_t GolferType = 0;
  int32_t Balls = 0;  // a negative count is written as 0
  uint16_t Team = 0;  // 0 or 1 in team play
  int32_t ConnNo = 0;
};

struct StartIniObserver {
  std::string UserID;
  int32_t ConnNo = 0;
};

// Everything a game's Start.ini says, taken from the room and the own record.
struct StartIniGame {
  std::string RoomName;
  uint8_t Club = 0;
  std::string ClubName;
  uint8_t StartHole = 0;
  uint8_t EndHole = 0;
  uint8_t GameLevel = 0;
  uint8_t GameMode = 0;
  bool TeamPlay = false;
  uint16_t Betting = 0;
  uint8_t Commission = 0;
  bool ObserversAllowed = false;
  bool ObserverChat = false;
  bool OptNear = false;
  bool OptLongist = false;
  bool OptGive = false;
  bool Free = false;                    // the building client's account class is "E"
  std::vector<StartIniPlayer> Players;  // slot order
  std::vector<StartIniObserver> Observers;
};

// The slots in game order: without team play slot order; with it the players of team 0 in slot
// order, then those of team 1.
std::vector<size_t> GameOrder(const StartIniGame& game);

// The settings every member's Start.ini shares: the room's, the players in game order with their
// colours (the team in team play), MYNO 0.
StartSettings StartSettingsOf(const StartIniGame& game);
// The text for game player `number`.
std::string StartIniForPlayer(StartSettings common, int32_t number);
// The text for an observer: MYNO 10 and the observer's lines.
std::string StartIniForObserver(StartSettings common, std::string_view observer_id,
                                bool joining_running_game);

// What DistributeStartIni does with one text: write it as the own file and start the own game, or
// send it to a member's connection.
struct StartIniDelivery {
  bool OwnFile = false;
  int32_t ConnNo = 0;
  std::string Text;
  size_t ZeroPadding = 0;  // an observer's text carries 20 bytes of room for its ID
};

// The host's distribution at the start (`joining_observer` false), or the own text of an observer
// joining a running game (true), in the order they must happen.
std::vector<StartIniDelivery> PlanStartIni(const StartIniGame& game, std::string_view own_id,
                                           bool is_host, bool joining_observer);

}  // namespace wz::client
