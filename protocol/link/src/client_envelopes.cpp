#include "protocol/link/client_envelopes.h"

#include "protocol/link/message_payloads.h"

namespace wz {

LinkEnvelope NoticeEnvelope(bool sound, std::string_view sender, std::string_view own_id,
                            std::string_view text) {
  return LinkEnvelope{MakeEnvelopeId(sender), MakeEnvelopeId(own_id),
                      ClientNoticePayload(sound, text)};
}

LinkEnvelope PlayerLeftEnvelope(std::string_view leaver_id) {
  return LinkEnvelope{{}, MakeEnvelopeId(leaver_id), CodeOnlyPayload(GM_PLAYER_LEFT)};
}

LinkEnvelope ObserverJoinedEnvelope(std::string_view observer_id, std::string_view own_id) {
  return LinkEnvelope{MakeEnvelopeId(observer_id), MakeEnvelopeId(own_id),
                      CodeOnlyPayload(GM_OBSERVER_JOINED)};
}

LinkEnvelope ForcedEndEnvelope(std::string_view id) {
  return LinkEnvelope{{}, MakeEnvelopeId(id), CodeOnlyPayload(GM_FORCED_END)};
}

}  // namespace wz
