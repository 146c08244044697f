#include "game/link/record_payloads.h"

#include <gtest/gtest.h>

namespace wz::game {
namespace {

TEST(RecordPayloads, LengthsOfTheRecordsTheGameSends) {
  const std::vector<uint8_t> snapshot(550, 0);
  struct Case {
    const char* what;
    std::vector<uint8_t> payload;
    size_t length;
  };
  const Case cases[] = {
      {"turn", ShotPayload(GM_TURN_BEGIN, {}), 107},
      {"snapshot", SnapshotPayload(snapshot), 555},
      {"pin", PinPayload({}), 18},
      {"wind", WindPayload({}), 13},
  };
  for (const Case& c : cases) EXPECT_EQ(c.payload.size(), c.length) << c.what;
}

}  // namespace
}  // namespace wz::game
