#include "game/shell/client_watch.h"

#include <utility>

namespace wz {

ClientWatch::ClientWatch(std::function<bool()> client_answers, TimeStamp start)
    : client_answers_(std::move(client_answers)), last_look_(start) {}

bool ClientWatch::ClientGone(TimeStamp now) {
  if (misses_ >= kMissesUntilGone) return true;
  if (!HasElapsed(now, last_look_, kLookIntervalMs)) return false;
  last_look_ = now;
  misses_ = client_answers_() ? 0 : misses_ + 1;
  return misses_ >= kMissesUntilGone;
}

}  // namespace wz
