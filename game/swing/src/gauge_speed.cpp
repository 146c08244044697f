#include "engine/geometry/surface_kind.h"
#include "game/records/club_table.h"
#include "game/swing/swing.h"
#include "platform/base/saturate.h"
#include "protocol/game_setup/game_level.h"

namespace wz::game {

namespace {

// Each step multiplies in floating point and truncates to a whole gauge speed.
void Scale(uint32_t& speed, double factor) {
  speed = SaturatingCast<uint32_t>(static_cast<double>(speed) * factor);
}

double LieFactor(int difficulty, int club) {
  const bool wood = IsWood(club);
  switch (difficulty) {
    case 0:
      if (club == kSpoon) return 0.8;
      return IsClubBetween(club, kIron3, kIron6) ? 0.9 : 1.0;
    case 1: return IsClubBetween(club, kSpoon, kWood5) ? 1.1 : 1.0;
    case 2: return wood ? 1.4 : 1.3;
    case 3: return wood ? 1.3 : 1.15;
    case 4: return wood ? 1.4 : 1.2;
    case 5: return 1.6;
    case 6: return 2.0;
    default: return 1.0;
  }
}

double SelectorFactor(uint8_t selector) {
  if (selector == 0 || selector == 4) return 1.2;
  if (selector == 1 || selector == 3) return 1.1;
  return 1.0;
}

}  // namespace

void ComputeGaugeSpeed(Game& game, OwnPlay& own) {
  ShotRecord& shot = game.shot;
  if (shot.club >= kClubCount) return;
  const int club = shot.club;
  const int difficulty = shot.lie_difficulty;
  uint32_t speed = static_cast<uint32_t>(kClubTable[club].column[kClubGaugeSpeed]);

  Scale(speed, LieFactor(difficulty, club));

  const int32_t level = game.config.start.game_level;
  if (level == GameLevel::kEasy || level == GameLevel::kBeginner) {
    Scale(speed, 0.4);
  } else if (level == GameLevel::kHard) {
    Scale(speed, 0.8);
    if (difficulty == 7 && shot.distance_to_pin <= 1.5f) Scale(speed, 0.8);
  }

  if (shot.power_ball) Scale(speed, 1.5);

  if (!CanSpin(club)) {
    own.input.spin_allowed = 0;
    own.input.backspin_choice = 0;
    shot.backspin = 0;
  }
  if (shot.backspin) {
    Scale(speed, shot.lie == SURFACE_BUNKER || difficulty == 4 ? 1.4 : 1.2);
  }

  const SwingState& swing = own.swing;
  Scale(speed, SelectorFactor(swing.trajectory_selector));
  Scale(speed, SelectorFactor(swing.curve_selector));
  if (swing.trajectory_selector != 2 && swing.curve_selector != 2) Scale(speed, 0.9);

  own.swing.gauge_speed = speed;
}

}  // namespace wz::game
