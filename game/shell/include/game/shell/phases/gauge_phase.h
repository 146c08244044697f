#pragma once

#include "game/shell/phases/phase.h"

namespace wz::game {

// The shooter's power gauge: it rises until the first click (or its top), falls back until the
// second (which comes by itself after as long again), and the shot goes out.
extern const Phase kGaugePhase;

}  // namespace wz::game
