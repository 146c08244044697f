#pragma once

#include <memory>
#include <string>

#include "game/flight/ball_flight.h"
#include "platform/base/result.h"
#include "tools/shotpath/shotpath_request.h"

namespace wz::tools {

// A hole of an install loaded as the game loads it: the course model with its textures (the
// trees' pictures decide where a ball passes through them), the terrain grid and the obstacles,
// and the hole's Hole.ini.
class ShotHole {
 public:
  virtual ~ShotHole() = default;

  // Turns the trees to the camera of the request (as the game does at turn start) and flies its
  // shot with the request's pin, level, strokes and par, each defaulting as the usage says.
  virtual ShotFlight Fly(const ShotpathRequest& request) = 0;
};

Result<std::unique_ptr<ShotHole>> LoadShotHole(const std::string& install, int32_t club,
                                               int32_t hole);

// The whole program after its arguments were read: the listing, or what went wrong.
Result<std::string> RunShotpath(const ShotpathRequest& request);

}  // namespace wz::tools
