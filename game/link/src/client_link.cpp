#include "game/link/client_link.h"

#include "game/link/record_payloads.h"
#include "protocol/link/message_payloads.h"

namespace wz {

namespace {

constexpr size_t kObserverChatRefusedText = 10;

}  // namespace

void ClientLink::SendToClient(const EnvelopeId& sender, const EnvelopeId& target,
                              std::vector<uint8_t> payload) {
  if (transport_ == nullptr) return;
  LinkEnvelope envelope;
  envelope.sender = sender;
  envelope.target = target;
  envelope.payload = std::move(payload);
  const std::vector<uint8_t> block = EncodeEnvelope(envelope);
  transport_->SendToClientWindow(block);
}

EnvelopeId ClientLink::OwnId() const {
  if (IsObserver()) return MakeEnvelopeId(game_.config.start.observer_id);
  return PlayerEnvelopeId(game_.MyNumber());
}

std::string ClientLink::OwnIdText() const {
  LinkEnvelope envelope;
  envelope.sender = OwnId();
  return std::string(envelope.SenderText());
}

EnvelopeId ClientLink::PlayerEnvelopeId(int32_t player) const {
  if (player < 0 || player >= kMaxPlayers) return {};
  return MakeEnvelopeId(FieldText(game_.players[static_cast<size_t>(player)].id));
}

void ClientLink::SendPlay(std::vector<uint8_t> payload, const EnvelopeId& target) {
  if (IsObserver()) return;
  SendToClient(OwnId(), target, std::move(payload));
}

void ClientLink::SendChat(std::string_view text, bool to_everybody, int32_t target_player) {
  const EnvelopeId target = to_everybody ? EnvelopeId{} : PlayerEnvelopeId(target_player);
  if (!IsObserver()) {
    SendToClient(OwnId(), target, TextPayload(GM_CHAT, text));
    return;
  }
  if (game_.config.start.ob_chat) {
    SendToClient(OwnId(), target, TextPayload(GM_CHAT, text));
    return;
  }
  // Without observer chat the observer only hears from the client that it may not talk.
  SendToClient(OwnId(), OwnId(),
               TextPayload(GM_CHAT, game_.config.strings[kObserverChatRefusedText]));
}

void ClientLink::SendNotice(std::string_view text, bool to_everybody, int32_t target_player,
                            bool with_sound) {
  const EnvelopeId target = to_everybody ? EnvelopeId{} : PlayerEnvelopeId(target_player);
  SendPlay(TextPayload(with_sound ? GM_NOTICE_SOUND : GM_NOTICE, text), target);
}

void ClientLink::SendNoticeToSelf(std::string_view text, bool with_sound) {
  SendNotice(text, false, game_.MyNumber(), with_sound);
}

void ClientLink::SendPin(const PinRecord& pin) { SendPlay(PinPayload(pin)); }
void ClientLink::SendWind(const WindState& wind) { SendPlay(WindPayload(wind)); }
void ClientLink::SendTurnBegin(const ShotRecord& shot) {
  SendPlay(ShotPayload(GM_TURN_BEGIN, shot));
}
void ClientLink::SendNextHole() {
  SendPlay(PlayerNumberPayload(GM_NEXT_HOLE, static_cast<uint8_t>(game_.MyNumber())));
}
void ClientLink::SendShot(const ShotRecord& shot, uint8_t spare_byte) {
  SendPlay(ShotPayload(GM_SHOT, shot, spare_byte));
}
void ClientLink::SendReady() {
  SendPlay(PlayerNumberPayload(GM_READY, static_cast<uint8_t>(game_.MyNumber())));
}
void ClientLink::SendAim(const ShotRecord& shot) { SendPlay(ShotPayload(GM_AIM, shot)); }
void ClientLink::SendBallStopped(const ShotRecord& shot) {
  SendPlay(ShotPayload(GM_BALL_STOPPED, shot));
}
void ClientLink::SendGiveVote() { SendPlay(CodeOnlyPayload(GM_GIVE_VOTE)); }
void ClientLink::SendTimeOut() {
  SendPlay(PlayerNumberPayload(GM_TIME_OUT, static_cast<uint8_t>(game_.MyNumber())));
}
void ClientLink::SendHoleScore(uint8_t hole, uint8_t strokes) {
  SendPlay(HoleScorePayload(hole, strokes));
}
void ClientLink::SendBallTransfer(const PlayerId& id, int32_t amount, uint8_t kind) {
  SendPlay(BallTransferPayload(id, amount, kind));
}

void ClientLink::SendSnapshot(const EnvelopeId& observer_id, std::span<const uint8_t> snapshot) {
  // The sender is this game's observer ID, which a player's game does not have.
  const EnvelopeId sender =
      IsObserver() ? MakeEnvelopeId(game_.config.start.observer_id) : EnvelopeId{};
  SendToClient(sender, observer_id, SnapshotPayload(snapshot));
}

void ClientLink::SendResultPayload(std::vector<uint8_t> payload) {
  SendToClient(OwnId(), {}, std::move(payload));
}
void ClientLink::SendGameEnd() { SendToClient(OwnId(), {}, GameEndPayload()); }
void ClientLink::SendObserverListRequest() {
  SendToClient(OwnId(), {}, CodeOnlyPayload(GM_OBSERVER_LIST));
}
void ClientLink::SendChatReport(std::span<const std::string> lines) {
  SendToClient(OwnId(), {}, ChatReportPayload(lines));
}

}  // namespace wz
