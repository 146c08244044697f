#pragma once

#include <string_view>

#include "protocol/link/link_envelope.h"

namespace wz {

// The envelopes a lobby client writes into its own game; no game builds them.

// GM_NOTICE_SOUND (with sound) or GM_NOTICE from `sender` to the own ID: the code, the text and its
// NUL, without a spare byte.
LinkEnvelope NoticeEnvelope(bool sound, std::string_view sender, std::string_view own_id,
                            std::string_view text);
// GM_PLAYER_LEFT: the leaver's ID as target, no sender.
LinkEnvelope PlayerLeftEnvelope(std::string_view leaver_id);
// GM_OBSERVER_JOINED: the observer's ID as sender, the own ID as target.
LinkEnvelope ObserverJoinedEnvelope(std::string_view observer_id, std::string_view own_id);
// GM_FORCED_END: the given ID as target, no sender.
LinkEnvelope ForcedEndEnvelope(std::string_view id);

}  // namespace wz
