#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/state/game_services.h"
#include "game/testing/recording_outbox.h"
#include "game/testing/temp_install.h"
#include "test_support/scripted_random.h"

namespace wz::game::testing {

// A course of axis-aligned patches, each one surface kind on a plane y = base + slope_x * x +
// slope_z * z. The first patch holding a point answers for it; its index is the group number.
class FakeCourse final : public CourseTerrain {
 public:
  struct Patch {
    float x0, z0, x1, z1;
    SurfaceKind kind;
    float base = 0.0f;
    float slope_x = 0.0f;
    float slope_z = 0.0f;
  };

  void Add(const Patch& patch) { patches_.push_back(patch); }

  void Build() override { ++builds; built = true; }
  void Free() override {
    if (built) ++frees;
    built = false;
  }
  bool QueryTerrain(Vector3& point, Vector3& normal, uint16_t& group) override {
    ++queries;
    for (size_t i = 0; i < patches_.size(); ++i) {
      const Patch& p = patches_[i];
      if (point.x >= p.x0 && point.x < p.x1 && point.z >= p.z0 && point.z < p.z1) {
        point.y = static_cast<float>(p.base + double{p.slope_x} * point.x +
                                     double{p.slope_z} * point.z);
        normal = {0.0f, 1.0f, 0.0f};
        group = static_cast<uint16_t>(i);
        return true;
      }
    }
    return false;
  }
  bool DropToTerrain(Vector3& point) override {
    Vector3 normal;
    uint16_t group = 0;
    return QueryTerrain(point, normal, group);
  }
  SurfaceKind SurfaceKindOfGroup(uint16_t group) const override {
    return group < patches_.size() ? patches_[group].kind : SURFACE_NONE;
  }

  int builds = 0;
  int frees = 0;
  int queries = 0;
  bool built = false;

 private:
  std::vector<Patch> patches_;
};

class RecordingChat final : public GameChat {
 public:
  void ClearChatLog() override { ++clears; }
  void AddChatLine(std::string_view text, ChatColour colour) override {
    lines.emplace_back(text);
    colours.push_back(colour);
  }
  int clears = 0;
  std::vector<std::string> lines;
  std::vector<ChatColour> colours;
};

class RecordingMusic final : public BackgroundMusic {
 public:
  bool SoundOn() const override { return sound_on; }
  void ChangeBackgroundMusic(std::string_view wave) override { loops.emplace_back(wave); }
  bool sound_on = true;
  std::vector<std::string> loops;
};

class RecordingHooks final : public TurnHooks {
 public:
  void FindNearestToPin() override { log.push_back("nearest"); }
  void FindLongestDrive() override { log.push_back("longest"); }
  void PresentFrame() override { log.push_back("present"); }
  std::vector<std::string> log;
};

class FixedCalendar final : public Calendar {
 public:
  uint32_t SecondsNow() override { return 1234567; }
};

// Every service of a game, faked, over a scratch install folder.
struct FakeServices {
  TempInstall install;
  InstallPaths paths = install.Paths();
  VirtualClock clock{100000};
  wz::testing::ScriptedRandom random;
  FixedCalendar calendar;
  FakeCourse course;
  RecordingOutbox outbox;
  RecordingChat chat;
  RecordingMusic music;
  RecordingHooks hooks;
  GameServices services{clock, random, calendar, paths, course, outbox, chat, music, hooks};
};

}  // namespace wz::game::testing
