#pragma once

#include <cstdint>
#include <string_view>

#include "engine/geometry/surface_kind.h"
#include "engine/math/vector3.h"
#include "game/records/shot_record.h"
#include "game/state/game_outbox.h"
#include "game/records/wind_and_pin.h"
#include "platform/base/clock.h"
#include "platform/base/install_paths.h"
#include "platform/base/rand15.h"

namespace wz::game {

// The terrain queries of the current hole's course.
class CourseTerrain {
 public:
  virtual ~CourseTerrain() = default;
  // Builds the terrain grid and the obstacle bounds from the loaded course model.
  virtual void Build() = 0;
  // Frees them; nothing happens when there are none.
  virtual void Free() = 0;
  // True with point.y set to the course height, the surface normal and the model group.
  virtual bool QueryTerrain(Vector3& point, Vector3& normal, uint16_t& group) = 0;
  virtual bool DropToTerrain(Vector3& point) = 0;
  virtual SurfaceKind SurfaceKindOfGroup(uint16_t group) const = 0;
};

enum class ChatColour { kWhite = 0, kRed = 1, kYellow = 2 };

// The chat log of the game screen.
class GameChat {
 public:
  virtual ~GameChat() = default;
  virtual void ClearChatLog() = 0;
  virtual void AddChatLine(std::string_view text, ChatColour colour) = 0;
};

// The background music loop.
class BackgroundMusic {
 public:
  virtual ~BackgroundMusic() = default;
  virtual bool SoundOn() const = 0;
  // Loads another wave as the loop; it starts with the next play of the loop.
  virtual void ChangeBackgroundMusic(std::string_view wave_path) = 0;
};

// Steps of the turn preparation that other areas of the game carry out.
class TurnHooks {
 public:
  virtual ~TurnHooks() = default;
  virtual void FindNearestToPin() = 0;
  virtual void FindLongestDrive() = 0;
  virtual void PresentFrame() = 0;
};

// The calendar time; it only seeds the random generator.
class Calendar {
 public:
  virtual ~Calendar() = default;
  virtual uint32_t SecondsNow() = 0;
};

// What a game's logic reaches outside its own record.
struct GameServices {
  Clock& clock;
  RandomSource& random;
  Calendar& calendar;
  const InstallPaths& files;
  CourseTerrain& course;
  GameOutbox& outbox;
  GameChat& chat;
  BackgroundMusic& music;
  TurnHooks& hooks;
};

}  // namespace wz::game
