#include "protocol/game_info/game_info_file.h"

#include "platform/base/byte_codec.h"
#include "platform/base/char_field.h"

namespace wz {

namespace {
constexpr size_t kKeyBytes = 16;
constexpr size_t kTextBytes = 32;
}  // namespace

std::optional<std::vector<GameInfoRecord>> ReadGameInfoRecords(std::span<const uint8_t> bytes) {
  ByteReader header(bytes);
  const auto title = ReadCharField<kGameInfoHeaderBytes>(header.At(0));
  if (!header.Ok() || FieldText(title) != kGameInfoTitle) return std::nullopt;

  std::vector<GameInfoRecord> records;
  for (size_t at = kGameInfoHeaderBytes; bytes.size() - at >= kGameInfoRecordBytes;
       at += kGameInfoRecordBytes) {
    ByteReader reader(bytes.subspan(at, kGameInfoRecordBytes));
    GameInfoRecord record;
    record.key = std::string(FieldText(ReadCharField<kKeyBytes>(reader)));
    record.a = reader.I32();
    record.b = reader.I32();
    record.c = reader.I32();
    record.d = reader.I32();
    record.text = std::string(FieldText(ReadCharField<kTextBytes>(reader)));
    records.push_back(std::move(record));
  }
  return records;
}

std::vector<uint8_t> WriteGameInfo(const std::vector<GameInfoRecord>& records) {
  ByteWriter writer(kGameInfoHeaderBytes + records.size() * kGameInfoRecordBytes);
  writer.Zeros(kGameInfoHeaderBytes + records.size() * kGameInfoRecordBytes);
  WriteCharField(writer.At(0), MakeField<kGameInfoTitle.size() + 1>(kGameInfoTitle));
  size_t at = kGameInfoHeaderBytes;
  for (const GameInfoRecord& record : records) {
    WriteCharField(writer.At(at), MakeField<kKeyBytes>(record.key));
    writer.I32(record.a).I32(record.b).I32(record.c).I32(record.d);
    WriteCharField(writer, MakeField<kTextBytes>(record.text));
    at += kGameInfoRecordBytes;
  }
  return writer.Take();
}

}  // namespace wz
