#include "client/core/game/game_router.h"

#include "client/core/game/game_reports.h"
#include "client/core/game/room_game.h"
#include "protocol/game_setup/game_level.h"
#include "protocol/link/client_envelopes.h"
#include "protocol/link/message_payloads.h"
#include "protocol/room/game_payloads.h"

namespace wz::client {
namespace {

GameReportContext ReportContextOf(const RoomSession& room) {
  return GameReportContextOf(room.Room(), room.My(), room.Config().game_info);
}

}  // namespace

void GameMessageRouter::BeginGame() {
  running_ = true;
  ended_ = false;
  holes_reported_.reset();
}

void GameMessageRouter::FromGame(std::span<const uint8_t> block) {
  const std::optional<LinkEnvelope> envelope = DecodeEnvelope(block);
  if (!envelope) return;
  switch (envelope->Code()) {
    case GM_RESULT:
      ReportResult(envelope->Body());
      return;
    case GM_HOLE_SCORE:
      ReportHoleScore(envelope->Body());
      return;
    case GM_GAME_END:
      output_.GameClosedItself();
      return;
    case GM_BALL_TRANSFER:
      ReportTransfer(envelope->Body());
      return;
    case GM_OBSERVER_LIST:
      SendObserverList();
      return;
    case GM_CHAT_REPORT:
      if (std::optional<std::vector<std::string>> lines = ReadChatReportBody(envelope->Body())) {
        output_.ChatReport(std::move(*lines));
      }
      return;
    case GM_PLAYER_LEFT:
    case GM_OBSERVER_JOINED:
    case GM_FORCED_END:
      return;  // only a client writes these, and only into its own game
    default:
      Relay(*envelope, block);
      return;
  }
}

void GameMessageRouter::Relay(const LinkEnvelope& envelope, std::span<const uint8_t> block) {
  const TRoomState& room = room_.Room();
  const std::vector<uint8_t> payload = EncodeGameMessagePayload(room_.RoomNo16(), block);
  const std::string_view target = envelope.TargetText();
  if (target.empty()) {
    for (size_t i = 0; i < room.PlayerCount && i < kRoomPlayers; ++i) {
      output_.SendRelay(room.Players[i].Key.ConnNo, payload);
    }
    if (room.ObserversAllowed != 0) {
      for (size_t i = 0; i < room.ObserverCount && i < kRoomObservers; ++i) {
        output_.SendRelay(room.Observers[i].ConnNo, payload);
      }
    }
    return;
  }
  const std::string id(target);
  if (const std::optional<size_t> slot = room_.FindPlayer(id)) {
    output_.SendRelay(room.Players[*slot].Key.ConnNo, payload);
  } else if (const std::optional<size_t> entry = room_.FindObserver(id)) {
    output_.SendRelay(room.Observers[*entry].ConnNo, payload);
  }
}

void GameMessageRouter::ReportResult(std::span<const uint8_t> body) {
  const std::optional<GameResult> result = ReadResultBody(body);
  if (!result || !running_) return;
  ended_ = true;
  running_ = false;
  if (room_.IsHost() && room_.Room().GameLevel != GameLevel::kBeginner) {
    output_.SendToService(EncodeGameResult(MakeGameResult(ReportContextOf(room_), *result)));
  }
  output_.GameFinished();
}

void GameMessageRouter::ReportHoleScore(std::span<const uint8_t> body) {
  const std::optional<HoleScoreBody> score = ReadHoleScoreBody(body);
  if (!score || room_.My().IsObserver != 0 || holes_reported_.test(score->hole)) return;
  holes_reported_.set(score->hole);
  output_.SendToService(EncodeHoleScore(MakeHoleScore(ReportContextOf(room_), *score)));
}

void GameMessageRouter::ReportTransfer(std::span<const uint8_t> body) {
  const std::optional<BallTransferBody> transfer = ReadBallTransferBody(body);
  if (!transfer || room_.My().IsObserver != 0) return;
  output_.SendToService(EncodeBallTransfer(MakeBallTransfer(Own(), *transfer)));
}

void GameMessageRouter::SendObserverList() {
  const TRoomState& room = room_.Room();
  SendNoticeToGame(false, Own().UserID, observer_list_title_);
  for (size_t i = 0; i < room.ObserverCount && i < kRoomObservers; ++i) {
    SendNoticeToGame(false, Own().UserID, room.Observers[i].UserID);
  }
}

bool GameMessageRouter::FromMember(int32_t sender_conn, std::span<const uint8_t> payload) {
  const std::optional<GameMessagePayload> message = ReadGameMessagePayload(payload);
  if (!message || message->room_number != room_.RoomNo16()) return false;
  const TUserKey* member = room_.MemberOnConnection(sender_conn);
  if (member == nullptr) return false;
  const std::optional<LinkEnvelope> envelope = DecodeEnvelope(message->envelope);
  if (!envelope) return false;
  const int32_t code = envelope->Code();
  if (IsClientAnsweredCode(code) || IsClientMadeCode(code)) return false;
  // A game names itself as the sender; only a snapshot may come from a player's game unnamed.
  const std::string_view sender = envelope->SenderText();
  const bool sender_ok = sender == member->UserID || (sender.empty() && code == GM_SNAPSHOT);
  if (!sender_ok) return false;
  const std::string_view target = envelope->TargetText();
  if (!target.empty() && target != Own().UserID) return false;
  ToGame(*envelope, true);
  return true;
}

void GameMessageRouter::ToGame(const LinkEnvelope& envelope, bool wait_for_window) {
  output_.DeliverToGame(EncodeEnvelope(envelope), wait_for_window);
}

void GameMessageRouter::SendNoticeToGame(bool sound, const std::string& sender,
                                         const std::string& text) {
  ToGame(NoticeEnvelope(sound, sender, Own().UserID, text), true);
}

void GameMessageRouter::SendPlayerLeftToGame(const std::string& leaver_id) {
  if (!running_ || ended_) return;
  ToGame(PlayerLeftEnvelope(leaver_id), false);
}

void GameMessageRouter::SendObserverJoinedToGame(const std::string& observer_id) {
  ToGame(ObserverJoinedEnvelope(observer_id, Own().UserID), true);
}

void GameMessageRouter::SendForcedEndToGame(const std::string& id) {
  if (!running_ || ended_) return;
  ToGame(ForcedEndEnvelope(id), false);
}

}  // namespace wz::client
