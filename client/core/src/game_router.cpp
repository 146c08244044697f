#include "client/core/game_router.h"

#include "platform/base/byte_codec.h"

namespace wz {
namespace {

using link::LinkEnvelope;

constexpr uint8_t kBeginnerLevel = 2;
constexpr size_t kChatReportLines = 15;
constexpr size_t kChatReportLineWidth = 81;

const TUserKey* FindById(const std::vector<TUserKey>& keys, const std::string& id) {
  for (const TUserKey& key : keys) {
    if (!id.empty() && key.UserID == id) return &key;
  }
  return nullptr;
}

}  // namespace

std::vector<uint8_t> EncodeGameMessagePayload(uint16_t room_number,
                                              std::span<const uint8_t> envelope) {
  ByteWriter out(kRoomHeadSize + envelope.size() + 1);
  out.I32(kRoomGameMessage).U16(room_number).Bytes(envelope).U8(0);
  return out.Take();
}

void GameMessageRouter::BeginGame() {
  running_ = true;
  ended_ = false;
  holes_reported_.reset();
}

void GameMessageRouter::FromGame(std::span<const uint8_t> block) {
  const std::optional<LinkEnvelope> envelope = link::DecodeEnvelope(block);
  if (!envelope) return;
  switch (envelope->Code()) {
    case link::GM_RESULT:
      ReportResult(envelope->Body());
      return;
    case link::GM_HOLE_SCORE:
      ReportHoleScore(envelope->Body());
      return;
    case link::GM_GAME_END:
      output_.GameClosedItself();
      return;
    case link::GM_BALL_TRANSFER:
      ReportTransfer(envelope->Body());
      return;
    case link::GM_OBSERVER_LIST:
      SendObserverList();
      return;
    case link::GM_CHAT_REPORT: {
      ByteReader in(envelope->Body());
      std::vector<std::string> lines;
      for (size_t i = 0; i < kChatReportLines; ++i) lines.push_back(in.Chars(kChatReportLineWidth));
      if (in.Ok()) output_.ChatReport(std::move(lines));
      return;
    }
    case link::GM_PLAYER_LEFT:
    case link::GM_OBSERVER_JOINED:
    case link::GM_FORCED_END:
      return;  // only a client writes these, and only into its own game
    default:
      Relay(*envelope, block);
      return;
  }
}

void GameMessageRouter::Relay(const LinkEnvelope& envelope, std::span<const uint8_t> block) {
  const std::vector<uint8_t> payload = EncodeGameMessagePayload(room_.RoomNumber, block);
  if (envelope.Target.empty()) {
    for (const TUserKey& player : room_.Players) output_.SendRelay(player.ConnNo, payload);
    if (room_.ObserversAllowed) {
      for (const TUserKey& observer : room_.Observers) output_.SendRelay(observer.ConnNo, payload);
    }
    return;
  }
  if (const TUserKey* player = FindById(room_.Players, envelope.Target)) {
    output_.SendRelay(player->ConnNo, payload);
  } else if (const TUserKey* observer = FindById(room_.Observers, envelope.Target)) {
    output_.SendRelay(observer->ConnNo, payload);
  }
}

void GameMessageRouter::ReportResult(std::span<const uint8_t> body) {
  const std::optional<link::GameResultBody> result = link::ReadGameResultBody(body);
  if (!result || !running_) return;
  ended_ = true;
  running_ = false;
  if (room_.IsHost && room_.Report.GameLevel != kBeginnerLevel) {
    output_.SendToService(EncodeGameResult(MakeGameResult(room_.Report, *result)));
  }
  output_.GameFinished();
}

void GameMessageRouter::ReportHoleScore(std::span<const uint8_t> body) {
  const std::optional<link::HoleScoreBody> score = link::ReadHoleScoreBody(body);
  if (!score || room_.IsObserver || holes_reported_.test(score->Hole)) return;
  holes_reported_.set(score->Hole);
  output_.SendToService(EncodeHoleScore(MakeHoleScore(room_.Report, *score)));
}

void GameMessageRouter::ReportTransfer(std::span<const uint8_t> body) {
  const std::optional<link::BallTransferBody> transfer = link::ReadBallTransferBody(body);
  if (!transfer || room_.IsObserver) return;
  output_.SendToService(EncodeBallTransfer(MakeBallTransfer(room_.Report.Own, *transfer)));
}

void GameMessageRouter::SendObserverList() {
  SendNoticeToGame(false, room_.Own.UserID, observer_list_title_);
  for (const TUserKey& observer : room_.Observers) {
    SendNoticeToGame(false, room_.Own.UserID, observer.UserID);
  }
}

const TUserKey* GameMessageRouter::MemberOnConnection(int32_t conn_no) const {
  for (const std::vector<TUserKey>* members : {&room_.Players, &room_.Observers}) {
    for (const TUserKey& key : *members) {
      if (key.ConnNo == conn_no) return &key;
    }
  }
  return nullptr;
}

bool GameMessageRouter::FromMember(int32_t sender_conn, std::span<const uint8_t> payload) {
  ByteReader head(payload);
  const int32_t sub_code = head.I32();
  const uint16_t room_number = head.U16();
  if (!head.Ok() || sub_code != kRoomGameMessage || room_number != room_.RoomNumber ||
      payload.size() < kRoomHeadSize + LinkEnvelope::kOverhead + LinkEnvelope::kCodeSize + 1) {
    return false;
  }
  const TUserKey* member = MemberOnConnection(sender_conn);
  if (member == nullptr) return false;
  const std::span<const uint8_t> block =
      payload.subspan(kRoomHeadSize, payload.size() - kRoomHeadSize - 1);
  const std::optional<LinkEnvelope> envelope = link::DecodeEnvelope(block);
  if (!envelope) return false;
  const int32_t code = envelope->Code();
  if (link::IsAnsweredByClient(code) || link::IsMadeByClient(code)) return false;
  // A game names itself as the sender; only a snapshot may come from a player's game unnamed.
  const bool sender_ok =
      envelope->Sender == member->UserID || (envelope->Sender.empty() && code == link::GM_SNAPSHOT);
  if (!sender_ok) return false;
  if (!envelope->Target.empty() && envelope->Target != room_.Own.UserID) return false;
  ToGame(*envelope, true);
  return true;
}

void GameMessageRouter::ToGame(const LinkEnvelope& envelope, bool wait_for_window) {
  output_.DeliverToGame(link::EncodeEnvelope(envelope), wait_for_window);
}

void GameMessageRouter::SendNoticeToGame(bool sound, const std::string& sender,
                                         const std::string& text) {
  ToGame(link::NoticeEnvelope(sound, sender, room_.Own.UserID, text), true);
}

void GameMessageRouter::SendPlayerLeftToGame(const std::string& leaver_id) {
  if (!running_ || ended_) return;
  ToGame(link::PlayerLeftEnvelope(leaver_id), false);
}

void GameMessageRouter::SendObserverJoinedToGame(const std::string& observer_id) {
  ToGame(link::ObserverJoinedEnvelope(observer_id, room_.Own.UserID), true);
}

void GameMessageRouter::SendForcedEndToGame(const std::string& id) {
  if (!running_ || ended_) return;
  ToGame(link::ForcedEndEnvelope(id), false);
}

}  // namespace wz
