#include "game/shell/auto_player.h"

#include <algorithm>
#include <cmath>

#include "game/records/club_table.h"
#include "game/rules/club_choice.h"
#include "game/hud/hud_hit_areas.h"

namespace wz::game {

namespace {

constexpr double kFullPower = kGaugeFullSwing;
constexpr double kIdealReturn = kGaugeReturnMark;
constexpr float kMapAimMinimumDistance = 40.0f;

int32_t ClubForDistance(float distance) {
  if (distance > 215.0f) return kDriver;
  if (distance > 165.0f) return kIron4;
  if (distance > 120.0f) return kIron7;
  if (distance > 70.0f) return kPitchingWedge;
  return kSandWedge;
}

// The short clubs lose speed evenly with a weaker first click and the ball's run grows with the
// square of its speed, so a putt or a pitch short of the club's reach gets a weaker click.
double FirstClickValue(int32_t club, float distance) {
  if (club != kPutter && club != kSandWedge) return kFullPower;
  const double reach = club == kPutter ? 45.0 : 50.0;
  const double share = std::sqrt(std::min((double{distance} + 0.5) / reach, 1.0));
  return std::max(kFullPower - (1.0 - share) / 0.011, kIdealReturn + 1.0);
}

void Click(GameSession& session, int32_t x, int32_t y) {
  session.MouseMove(x, y);
  session.MouseDown(x, y);
}

// The map pixel of the pin by the overview map's markers; false without a usable scale.
bool PinOnMap(const Game& game, const MapMarkers& markers, int32_t& x, int32_t& y) {
  const MatchState& match = game.match;
  const Vector3 tee = game.hole.tee;
  const Vector3 pin = match.pin;
  const double scale =
      static_cast<double>(markers.pin[1] - markers.tee[1]) /
      (double{tee.z} - pin.z);
  if (!std::isfinite(scale) || scale == 0.0) return false;
  x = static_cast<int32_t>(
      std::lround(kMapLeft + markers.tee[0] + (double{pin.x} - tee.x) * scale));
  y = static_cast<int32_t>(
      std::lround(kMapTop + markers.tee[1] - (double{pin.z} - tee.z) * scale));
  return x >= kMapClickLeft && x <= kMapClickRight && y >= kMapClickTop && y <= kMapClickBottom;
}

}  // namespace

bool AutoPlayer::AtTurn(const GameInstance& instance) {
  const Game& game = instance.game;
  const OwnPlay& own = instance.own;
  return game.match.game_state == STATE_AIM && own.input.my_turn;
}

void AutoPlayer::Act(GameSession& session, TimeStamp now) {
  if (session.Closing()) return;
  const GameInstance& instance = session.Instance();
  const Game& game = instance.game;
  if (game.match.game_state == STATE_GAUGE) {
    ActOnGauge(session, now);
    return;
  }
  if (!AtTurn(instance)) {
    phase_ = Phase::kIdle;
    return;
  }
  switch (phase_) {
    case Phase::kIdle: {
      wanted_club_ = ClubForDistance(game.shot.distance_to_pin);
      if (wanted_club_ == game.shot.club || !ClubOffered(wanted_club_, game.shot.lie_difficulty)) {
        phase_ = Phase::kAimed;
        break;
      }
      const HitRect club = ButtonHitRect(instance.hud, kHudClub);
      Click(session, club.left + 2, club.top + 2);
      phase_ = Phase::kClubMenuOpening;
      break;
    }
    case Phase::kClubMenuOpening: {
      if (instance.aim.club_menu.state != kClubMenuOpen) break;
      const ClubMenuRect& r = kClubMenuRects[static_cast<size_t>(wanted_club_)];
      Click(session, kClubMenuX + (r.left + r.right) / 2, kClubMenuY + (r.top + r.bottom) / 2);
      phase_ = Phase::kAimed;
      break;
    }
    case Phase::kAimed: {
      if (instance.aim.club_menu.state != kClubMenuClosed) break;
      // Near the pin a map pixel is more than the cup; the turn's own aim at the pin then stays.
      int32_t map_x = 0;
      int32_t map_y = 0;
      if (game.shot.distance_to_pin > kMapAimMinimumDistance &&
          PinOnMap(game, instance.own.markers, map_x, map_y)) {
        Click(session, map_x, map_y);
      }
      const HitRect shot = ButtonHitRect(instance.hud, kHudShot);
      Click(session, shot.left + shot.width / 2, shot.top + shot.height / 2);
      phase_ = Phase::kGauge;
      break;
    }
    case Phase::kGauge:
      break;
  }
}

void AutoPlayer::ActOnGauge(GameSession& session, TimeStamp now) {
  const GameInstance& instance = session.Instance();
  const SwingState& swing = instance.own.swing;
  const double speed = std::max<uint32_t>(swing.gauge_speed, 1);
  const double first_value =
      FirstClickValue(instance.game.shot.club, instance.game.shot.distance_to_pin);
  if (instance.gauge.running) {
    if (ElapsedMs(now, swing.gauge_start) >= first_value * 1000.0 / speed) Click(session, 0, 0);
  } else if (ElapsedMs(now, swing.first_click) >=
             (first_value - kIdealReturn + second_click_error_) * 1000.0 / speed) {
    Click(session, 0, 0);
  }
}

}  // namespace wz::game
