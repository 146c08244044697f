#include "protocol/lobby/user_records.h"

#include <cmath>

namespace wz {

void WriteUserKey(ByteWriter& out, const TUserKey& key) {
  out.U8(key.Level).Chars(key.UserID, TUserKey::kUserIdWidth).I32(key.ConnNo);
}

TUserKey ReadUserKey(ByteReader& in) {
  TUserKey key;
  key.Level = in.U8();
  key.UserID = in.Chars(TUserKey::kUserIdWidth);
  key.ConnNo = in.I32();
  return key;
}

void WritePlayerSlot(ByteWriter& out, const TPlayerSlot& slot) {
  WriteUserKey(out, slot.Key);
  out.U8(static_cast<uint8_t>(slot.Sex)).U16(slot.GolferType).I32(slot.Balls).U8(slot.Ready).U16(
      slot.Team);
}

TPlayerSlot ReadPlayerSlot(ByteReader& in) {
  TPlayerSlot slot;
  slot.Key = ReadUserKey(in);
  slot.Sex = static_cast<char>(in.U8());
  slot.GolferType = in.U16();
  slot.Balls = in.I32();
  slot.Ready = in.U8();
  slot.Team = in.U16();
  return slot;
}

std::vector<uint8_t> EncodeUserInfo(const TUserInfoRec& info) {
  ByteWriter out(TUserInfoRec::kSize);
  out.I32(info.Code);
  WriteUserKey(out, info.Key);
  out.U8(info.Age).U8(static_cast<uint8_t>(info.Sex)).U8(info.Location);
  out.I32(info.HardRank).I32(info.EasyRank).F32(info.HardAverage).F32(info.EasyAverage);
  out.I32(info.GamesPlayed).I32(info.Balls).I32(info.RoomNo).U8(info.CommissionPercent).Zeros(2);
  return out.Take();
}

std::optional<TUserInfoRec> DecodeUserInfo(std::span<const uint8_t> body) {
  ByteReader in(body);
  TUserInfoRec info;
  info.Code = in.I32();
  info.Key = ReadUserKey(in);
  info.Age = in.U8();
  info.Sex = static_cast<char>(in.U8());
  info.Location = in.U8();
  info.HardRank = in.I32();
  info.EasyRank = in.I32();
  info.HardAverage = in.F32();
  info.EasyAverage = in.F32();
  info.GamesPlayed = in.I32();
  info.Balls = in.I32();
  info.RoomNo = in.I32();
  info.CommissionPercent = in.U8();
  in.Skip(2);
  if (!in.Ok() || !std::isfinite(info.HardAverage) || !std::isfinite(info.EasyAverage)) {
    return std::nullopt;
  }
  return info;
}

}  // namespace wz
