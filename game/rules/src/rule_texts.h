#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/assets/text_utils.h"
#include "game/state/game.h"

namespace wz::game {

// The game texts the rules show and announce.
inline constexpr size_t kTextPenaltyBall = 0;
inline constexpr size_t kTextPowerBallCost = 1;
inline constexpr size_t kTextTeamGameEnds = 4;
inline constexpr size_t kTextNearestWinner = 15;
inline constexpr size_t kTextLongestWinner = 16;
inline constexpr size_t kTextGiveVote = 17;
inline constexpr size_t kTextPuttGiven = 18;
inline constexpr size_t kTextPlayerLeft = 20;
inline constexpr size_t kTextTeamLost = 21;
inline constexpr size_t kTextTeamWon = 22;
inline constexpr size_t kTextLeaverForfeit = 26;
inline constexpr size_t kTextLeaverShare = 27;
inline constexpr size_t kTextPotToLastPlayer = 41;

inline std::string TextWithId(const Game& game, size_t text, std::string_view id) {
  return ReplaceText("{id}", game.config.strings[text], id);
}

inline std::string TextWithIdAndBalls(const Game& game, size_t text, std::string_view id,
                                      int32_t balls) {
  return ReplaceNumber("{ballcount}", TextWithId(game, text, id), balls);
}

}  // namespace wz::game
