#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wz::link {

// The codes of the messages between the client and its game: the first int32 of a payload.
enum GameCode : int32_t {
  GM_CHAT = 0,
  GM_TURN_BEGIN = 1,
  GM_READY = 2,
  GM_AIM = 5,
  GM_SHOT = 7,
  GM_BALL_STOPPED = 8,
  GM_GIVE_VOTE = 9,
  GM_NEXT_HOLE = 11,
  GM_TIME_OUT = 15,
  GM_HOLE_SCORE = 16,
  GM_SNAPSHOT = 17,
  GM_CHAT_REPORT = 18,
  GM_PIN = 30,
  GM_WIND = 31,
  GM_NOTICE_SOUND = 80,
  GM_NOTICE = 81,
  GM_WARNING = 82,
  GM_PLAYER_LEFT = 91,
  GM_RESULT = 92,
  GM_BALL_TRANSFER = 93,
  GM_GAME_END = 94,
  GM_OBSERVER_JOINED = 95,
  GM_OBSERVER_LIST = 96,
  GM_FORCED_END = 97,
};

// Codes the client answers itself when its own game sends them: they are never relayed.
constexpr bool IsAnsweredByClient(int32_t code) {
  return code == GM_HOLE_SCORE || code == GM_CHAT_REPORT || code == GM_RESULT ||
         code == GM_BALL_TRANSFER || code == GM_GAME_END || code == GM_OBSERVER_LIST;
}

// Codes only a client writes into its own game.
constexpr bool IsMadeByClient(int32_t code) {
  return code == GM_PLAYER_LEFT || code == GM_OBSERVER_JOINED || code == GM_FORCED_END;
}

// One link message: sender char[20] at 0, target char[20] at 20 (empty: every member), int32
// payload length L at 40, the payload at 44 (its first four bytes the code), one spare byte 0.
struct LinkEnvelope {
  static constexpr size_t kIdWidth = 20;
  static constexpr size_t kHeadSize = 44;
  static constexpr size_t kOverhead = 45;
  static constexpr size_t kCodeSize = 4;
  // No message of the game comes near this; a longer one is refused before anything is copied.
  static constexpr size_t kMaxPayload = 64 * 1024;

  std::string Sender;
  std::string Target;
  std::vector<uint8_t> Payload;

  // The payload's code; -1 when the payload is shorter than a code.
  int32_t Code() const;
  // The payload after the code.
  std::span<const uint8_t> Body() const;

  bool operator==(const LinkEnvelope&) const = default;
};
static_assert(2 * LinkEnvelope::kIdWidth + 4 == LinkEnvelope::kHeadSize);

// The block of L + 45 bytes.
std::vector<uint8_t> EncodeEnvelope(const LinkEnvelope& envelope);

// The envelope of a block that is exactly L + 45 bytes long with L from 4 up to kMaxPayload;
// empty otherwise. The ID fields are read up to their NUL, at most 19 bytes.
std::optional<LinkEnvelope> DecodeEnvelope(std::span<const uint8_t> block);

// The envelopes the client writes into its own game.
// GM_NOTICE_SOUND (with sound) or GM_NOTICE: the code, the text and its NUL.
LinkEnvelope NoticeEnvelope(bool sound, std::string_view sender, std::string_view own_id,
                            std::string_view text);
// GM_PLAYER_LEFT: the leaver's ID as target, no sender.
LinkEnvelope PlayerLeftEnvelope(std::string_view leaver_id);
// GM_OBSERVER_JOINED: the observer's ID as sender, the own ID as target.
LinkEnvelope ObserverJoinedEnvelope(std::string_view observer_id, std::string_view own_id);
// GM_FORCED_END: the given ID as target, no sender.
LinkEnvelope ForcedEndEnvelope(std::string_view id);

}  // namespace wz::link
