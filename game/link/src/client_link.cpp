#include "game/link/client_link.h"

#include "game/link/record_payloads.h"
#include "protocol/link/message_payloads.h"

namespace wz::game {

namespace {

constexpr size_t kObserverChatRefusedText = 10;

bool IsObserver(const Game& game) { return game.config.start.my_observer; }

EnvelopeId PlayerEnvelopeId(const Game& game, int32_t player) {
  if (player < 0 || player >= kMaxPlayers) return {};
  return MakeEnvelopeId(FieldText(game.players[static_cast<size_t>(player)].id));
}

}  // namespace

EnvelopeId OwnEnvelopeId(const Game& game) {
  if (IsObserver(game)) return MakeEnvelopeId(game.config.start.observer_id);
  return PlayerEnvelopeId(game, game.MyNumber());
}

std::string OwnIdText(const Game& game) {
  LinkEnvelope envelope;
  envelope.sender = OwnEnvelopeId(game);
  return std::string(envelope.SenderText());
}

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

void ClientLink::SendPlay(std::vector<uint8_t> payload, const EnvelopeId& target) {
  if (IsObserver(game_)) return;
  SendToClient(OwnEnvelopeId(game_), target, std::move(payload));
}

void ClientLink::SendChat(std::string_view text, bool to_everybody, int32_t target_player) {
  const EnvelopeId target = to_everybody ? EnvelopeId{} : PlayerEnvelopeId(game_, target_player);
  if (!IsObserver(game_)) {
    SendToClient(OwnEnvelopeId(game_), target, TextPayload(GM_CHAT, text));
    return;
  }
  if (game_.config.start.ob_chat) {
    SendToClient(OwnEnvelopeId(game_), target, TextPayload(GM_CHAT, text));
    return;
  }
  // Without observer chat the observer only hears from the client that it may not talk.
  SendToClient(OwnEnvelopeId(game_), OwnEnvelopeId(game_),
               TextPayload(GM_CHAT, game_.config.strings[kObserverChatRefusedText]));
}

void ClientLink::SendNotice(std::string_view text, bool to_everybody, int32_t target_player,
                            bool with_sound) {
  const EnvelopeId target = to_everybody ? EnvelopeId{} : PlayerEnvelopeId(game_, target_player);
  SendPlay(TextPayload(with_sound ? GM_NOTICE_SOUND : GM_NOTICE, text), target);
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
void ClientLink::SendBallTransfer(const PlayerId& id, int32_t amount, BallTransferKind kind) {
  SendPlay(BallTransferPayload(id, amount, static_cast<uint8_t>(kind)));
}

void ClientLink::SendSnapshot(const EnvelopeId& observer_id, std::span<const uint8_t> snapshot) {
  // The sender is this game's observer ID, which a player's game does not have.
  const EnvelopeId sender =
      IsObserver(game_) ? MakeEnvelopeId(game_.config.start.observer_id) : EnvelopeId{};
  SendToClient(sender, observer_id, SnapshotPayload(snapshot));
}

void ClientLink::SendResult(const GameResult& result) {
  SendToClient(OwnEnvelopeId(game_), {}, ResultPayload(result));
}
void ClientLink::SendGameEnd() { SendToClient(OwnEnvelopeId(game_), {}, GameEndPayload()); }
void ClientLink::SendObserverListRequest() {
  SendToClient(OwnEnvelopeId(game_), {}, CodeOnlyPayload(GM_OBSERVER_LIST));
}
void ClientLink::SendChatReport(std::span<const std::string> lines) {
  SendToClient(OwnEnvelopeId(game_), {}, ChatReportPayload(lines));
}

}  // namespace wz::game
