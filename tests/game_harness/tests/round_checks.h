#pragma once

#include <gtest/gtest.h>

#include <bit>
#include <map>
#include <set>

#include "game/state/snapshot.h"
#include "game_harness/game_harness.h"
#include "protocol/link/message_payloads.h"

namespace wz::game::testing {

// Every field of two paths, floats compared bit for bit.
inline bool SamePathBits(const Trajectory& a, const Trajectory& b) {
  if (a.last_index != b.last_index) return false;
  for (int32_t i = 0; i <= a.last_index; ++i) {
    const TrajectoryPoint& p = a.points[static_cast<size_t>(i)];
    const TrajectoryPoint& q = b.points[static_cast<size_t>(i)];
    const auto bits = [](float f) { return std::bit_cast<uint32_t>(f); };
    if (bits(p.position.x) != bits(q.position.x) || bits(p.position.y) != bits(q.position.y) ||
        bits(p.position.z) != bits(q.position.z) || bits(p.depth) != bits(q.depth) ||
        p.screen_x != q.screen_x || p.screen_y != q.screen_y || p.visible != q.visible ||
        p.bounce != q.bounce || p.impact != q.impact || p.impact_letter != q.impact_letter ||
        p.surface != q.surface) {
      return false;
    }
  }
  return true;
}

// The paths of `member` equal, bit for bit, the last `count` paths of every other listed member.
inline void ExpectSamePaths(GameHarness& harness, const std::vector<size_t>& members) {
  ASSERT_FALSE(members.empty());
  const auto& reference = harness.Paths(members.front());
  EXPECT_FALSE(reference.empty());
  for (size_t member : members) {
    const auto& paths = harness.Paths(member);
    ASSERT_EQ(paths.size(), reference.size()) << "member " << member;
    for (size_t i = 0; i < paths.size(); ++i) {
      EXPECT_EQ(paths[i].hole, reference[i].hole);
      EXPECT_EQ(paths[i].shooter, reference[i].shooter);
      EXPECT_TRUE(SamePathBits(paths[i].path, reference[i].path))
          << "member " << member << " shot " << i;
    }
  }
}

inline std::vector<const LedgerEntry*> LedgerOf(const GameHarness& harness, GameMessageCode code) {
  std::vector<const LedgerEntry*> entries;
  for (const LedgerEntry& entry : const_cast<GameHarness&>(harness).Relay().Ledger()) {
    if (entry.code == code) entries.push_back(&entry);
  }
  return entries;
}

}  // namespace wz::game::testing
