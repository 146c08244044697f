#include "game/config/game_info.h"

#include "game/records/game_limits.h"
#include "game/records/record_codec.h"

namespace wz {

namespace {
constexpr size_t kKeyBytes = 16;
constexpr size_t kTextBytes = 32;
}  // namespace

void ParseGameInfo(std::span<const uint8_t> bytes, SwingImpactFrames& frames) {
  RecordReader header(bytes);
  const auto title = header.CharsAt<kGameInfoHeaderBytes>(0);
  if (header.Failed() || FieldText(title) != kGameInfoTitle) return;

  for (size_t at = kGameInfoHeaderBytes; bytes.size() - at >= kGameInfoRecordBytes;
       at += kGameInfoRecordBytes) {
    RecordReader record(bytes.subspan(at, kGameInfoRecordBytes));
    const auto key = record.CharsAt<kKeyBytes>(0);
    if (FieldText(key) != "FRAMECNT") continue;
    const int32_t sex = record.I32At(16);
    const int32_t golfer = record.I32At(20);
    const int32_t swing = record.I32At(24);
    const int32_t frame = record.I32At(28);
    const bool in_table = sex >= 0 && sex < static_cast<int32_t>(kSexCount) && golfer >= 0 &&
                          golfer < static_cast<int32_t>(kGolferTypes) && swing >= 0 &&
                          swing < kSwingKindCount;
    if (!in_table) continue;
    frames[static_cast<size_t>(sex)][static_cast<size_t>(golfer)][static_cast<size_t>(swing)] =
        frame;
  }
}

std::vector<uint8_t> WriteGameInfo(const std::vector<GameInfoRecord>& records) {
  RecordWriter writer(kGameInfoHeaderBytes + records.size() * kGameInfoRecordBytes);
  writer.CharsAt(0, MakeField<kGameInfoTitle.size() + 1>(kGameInfoTitle));
  size_t at = kGameInfoHeaderBytes;
  for (const GameInfoRecord& record : records) {
    writer.CharsAt(at, MakeField<kKeyBytes>(record.key));
    writer.I32At(at + 16, record.a);
    writer.I32At(at + 20, record.b);
    writer.I32At(at + 24, record.c);
    writer.I32At(at + 28, record.d);
    writer.CharsAt(at + 32, MakeField<kTextBytes>(record.text));
    at += kGameInfoRecordBytes;
  }
  return writer.Take();
}

}  // namespace wz
