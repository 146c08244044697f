#include "engine/math/angles.h"
#include "engine/math/arithmetic.h"
#include "game/turn/turn_control.h"
#include "platform/base/rand15.h"

namespace wz::game {

namespace {

constexpr float kMaxSpeed = 3.0f;
constexpr uint32_t kWindWalkPeriodMs = 4000;

}  // namespace

void ChangeWind(Game& game, RandomSource& random, bool full) {
  WindState& wind = game.wind;
  if (full) {
    wind.speed = RoundToFloat(random.Rand15() * 3.0 / kRand15Max);
    wind.direction = RoundToFloat(random.Rand15() * double{kPi} * 2.0 / kRand15Max);
  } else {
    wind.speed = RoundToFloat(wind.speed + (random.Rand15() * 2.0 / kRand15Max - 1.0) * 0.25);
    wind.direction = RoundToFloat(
        wind.direction + (random.Rand15() * double{kTwoPi / 10} / kRand15Max - double{kPi / 10}) * 0.5);
  }
  if (wind.speed < 0.0f) wind.speed = 0.0f;
  if (wind.speed > kMaxSpeed) wind.speed = kMaxSpeed;
  if (wind.direction < 0.0f) {
    wind.direction = RoundToFloat(double{wind.direction} + kTwoPi);
  } else if (wind.direction >= kTwoPi) {
    wind.direction = RoundToFloat(double{wind.direction} - kTwoPi);
  }
}

void TickWind(Game& game, GameServices& services) {
  if (!game.IsMaster()) return;
  const TimeStamp now = services.clock.TimeMs();
  if (ElapsedMs(now, game.last_wind_change) <= kWindWalkPeriodMs) return;
  game.last_wind_change = now;
  ChangeWind(game, services.random, false);
  services.outbox.SendWind(game.wind);
}

}  // namespace wz::game
