#include "game/config/game_info.h"

#include "game/records/game_limits.h"
#include "game/records/record_codec.h"

namespace wz {

namespace {
constexpr size_t kKeyBytes = 16;
constexpr size_t kTextBytes = 32;
}  // namespace

void ParseGameInfo(std::span<const uint8_t> bytes, SwingImpactFrames& frames) {
  ByteReader header(bytes);
  const auto title = ReadCharField<kGameInfoHeaderBytes>(header.At(0));
  if (!header.Ok() || FieldText(title) != kGameInfoTitle) return;

  for (size_t at = kGameInfoHeaderBytes; bytes.size() - at >= kGameInfoRecordBytes;
       at += kGameInfoRecordBytes) {
    ByteReader record(bytes.subspan(at, kGameInfoRecordBytes));
    const auto key = ReadCharField<kKeyBytes>(record.At(0));
    if (FieldText(key) != "FRAMECNT") continue;
    const int32_t sex = record.At(16).I32();
    const int32_t golfer = record.At(20).I32();
    const int32_t swing = record.At(24).I32();
    const int32_t frame = record.At(28).I32();
    const bool in_table = sex >= 0 && sex < static_cast<int32_t>(kSexCount) && golfer >= 0 &&
                          golfer < static_cast<int32_t>(kGolferTypes) && swing >= 0 &&
                          swing < kSwingKindCount;
    if (!in_table) continue;
    frames[static_cast<size_t>(sex)][static_cast<size_t>(golfer)][static_cast<size_t>(swing)] =
        frame;
  }
}

std::vector<uint8_t> WriteGameInfo(const std::vector<GameInfoRecord>& records) {
  ByteWriter writer =
      FixedRecordWriter(kGameInfoHeaderBytes + records.size() * kGameInfoRecordBytes);
  WriteCharField(writer.At(0), MakeField<kGameInfoTitle.size() + 1>(kGameInfoTitle));
  size_t at = kGameInfoHeaderBytes;
  for (const GameInfoRecord& record : records) {
    WriteCharField(writer.At(at), MakeField<kKeyBytes>(record.key));
    writer.At(at + 16).I32(record.a);
    writer.At(at + 20).I32(record.b);
    writer.At(at + 24).I32(record.c);
    writer.At(at + 28).I32(record.d);
    WriteCharField(writer.At(at + 32), MakeField<kTextBytes>(record.text));
    at += kGameInfoRecordBytes;
  }
  return writer.Take();
}

}  // namespace wz
