#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "game_message_input.h"
#include "game/shell/link_receive.h"
#include "shell_rig.h"

namespace {

using wz::fuzzing::Seat;

// The hole is only read; building it is most of the cost of a fresh rig.
std::shared_ptr<wz::game::TestHole> SharedTestHole() {
  static const std::shared_ptr<wz::game::TestHole> hole = wz::game::BuildTestHole();
  return hole;
}

void SeatGame(wz::game::testing::ShellRig& rig, uint8_t first) {
  wz::StartSettings& start = rig.G().config.start;
  switch (static_cast<Seat>(first & wz::fuzzing::kSeatMask)) {
    case Seat::kShooter: break;
    case Seat::kOtherPlayer: start.my_no = 1; break;
    case Seat::kJoiningObserver:
    case Seat::kObserver:
      start.my_observer = true;
      start.obs_game_join = (first & wz::fuzzing::kSeatMask) == 2;
      start.observer_id = "WATCHER";
      start.my_no = wz::kObserverNumber;
      break;
  }
  if (first & wz::fuzzing::kStartAimingBit) {
    rig.EnterMyTurn();
  } else {
    rig.G().match.game_state = wz::game::STATE_WAIT;
  }
}

}  // namespace

// What one game receives from the others through its client: every block goes through the
// window's copy-data handler (the envelope decoded, chat shown, the rest queued), then every
// queued game message is handled, and a frame runs when the step asks for one.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const std::span<const uint8_t> input(data, size);
  // Each input starts from a fresh game, so a finding reproduces from its own input.
  wz::game::testing::ShellRig rig(SharedTestHole());
  SeatGame(rig, input[0]);
  size_t pos = 1;
  while (pos + 3 <= input.size() && !rig.session.Closing()) {
    const uint8_t step = input[pos];
    const size_t length =
        std::min<size_t>(input[pos + 1] | (size_t{input[pos + 2]} << 8), input.size() - pos - 3);
    const std::span<const uint8_t> block = input.subspan(pos + 3, length);
    pos += 3 + length;
    rig.clock.Advance((step >> 1) * wz::fuzzing::kClockUnitMs);
    rig.session.CopyData(block);
    while (!rig.Instance().queues.game_messages.empty() && !rig.session.Closing()) {
      wz::game::ProcessGameMessage(rig.Instance(), rig.session.Services());
    }
    if ((step & wz::fuzzing::kRunFrameBit) && !rig.session.Closing()) rig.session.Frame();
  }
  return 0;
}
