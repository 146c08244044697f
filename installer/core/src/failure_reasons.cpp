#include "installer/failure_reasons.h"

#include <array>

namespace wz::installer {

namespace {

struct ReasonWords {
  FailureReason reason;
  std::string_view korean;
  std::string_view japanese;
  std::string_view english;
};

constexpr std::array<ReasonWords, static_cast<size_t>(FailureReason::kCount)> kWords = {{
    {FailureReason::kCancelled, "취소되었습니다.", "キャンセルされました。", "Cancelled."},
    {FailureReason::kNoServer, "서버에 연결할 수 없습니다.", "サーバーに接続できません。",
     "The server cannot be reached."},
    {FailureReason::kNotFound, "서버에 파일이 없습니다.", "サーバーにファイルがありません。",
     "The file is not on the server."},
    {FailureReason::kServerError, "서버가 요청을 거절했습니다.", "サーバーが要求を拒否しました。",
     "The server refused the request."},
    {FailureReason::kRefusedAddress, "허용되지 않는 주소입니다.", "許可されていないアドレスです。",
     "The address is not allowed (http and https only)."},
    {FailureReason::kStalled, "전송이 멈췄습니다. 잠시 후 다시 시도하세요.",
     "転送が止まりました。しばらくしてからやり直してください。",
     "The transfer stopped. Please try again later."},
    {FailureReason::kTooLarge, "파일이 너무 큽니다.", "ファイルが大きすぎます。",
     "The file is too large."},
    {FailureReason::kCannotWrite, "파일을 디스크에 쓸 수 없습니다.",
     "ファイルをディスクに書き込めません。", "A file could not be written to the disk."},
    {FailureReason::kDamaged, "파일이 손상되었습니다.", "ファイルが壊れています。",
     "The archive is damaged."},
    {FailureReason::kRefusedArchive, "설치할 수 없는 파일이 들어 있습니다.",
     "インストールできないファイルが含まれています。",
     "The archive holds files that may not be installed."},
    {FailureReason::kTransferFailed, "전송에 실패했습니다.", "転送に失敗しました。",
     "The transfer failed."},
    {FailureReason::kCannotStart, "프로그램을 시작할 수 없습니다.", "プログラムを起動できません。",
     "The program could not be started."},
    {FailureReason::kNoVersion, "Version.ini를 읽을 수 없습니다.", "Version.ini を読み込めません。",
     "Version.ini cannot be read."},
    {FailureReason::kBadVersion, "Version.ini의 버전이 올바르지 않습니다.",
     "Version.ini のバージョンが正しくありません。", "The version in Version.ini is not valid."},
    {FailureReason::kCircle, "같은 업데이트가 반복되어 중단했습니다.",
     "同じアップデートが繰り返されるため中止しました。",
     "The updates went round in a circle, so they were stopped."},
    {FailureReason::kTooManyPackages, "업데이트가 너무 많아 중단했습니다.",
     "アップデートが多すぎるため中止しました。", "Too many updates in a row, so they were stopped."},
    {FailureReason::kNoTexts, "업데이트 설정 파일을 읽을 수 없습니다.",
     "アップデートの設定ファイルを読み込めません。", "The updater's settings cannot be read."},
}};

constexpr bool InReasonOrder() {
  for (size_t i = 0; i < kWords.size(); ++i) {
    if (static_cast<size_t>(kWords[i].reason) != i) return false;
  }
  return true;
}
static_assert(InReasonOrder(), "one row per reason, in the enumeration's order");

}  // namespace

FailureReason ReasonOfJob(JobFailure failure) {
  switch (failure) {
    case JobFailure::kCancelled:
      return FailureReason::kCancelled;
    case JobFailure::kNoServer:
      return FailureReason::kNoServer;
    case JobFailure::kNotFound:
      return FailureReason::kNotFound;
    case JobFailure::kServerError:
      return FailureReason::kServerError;
    case JobFailure::kRefusedAddress:
      return FailureReason::kRefusedAddress;
    case JobFailure::kStalled:
      return FailureReason::kStalled;
    case JobFailure::kTooLarge:
      return FailureReason::kTooLarge;
    case JobFailure::kCannotWrite:
      return FailureReason::kCannotWrite;
    case JobFailure::kDamaged:
      return FailureReason::kDamaged;
    case JobFailure::kRefusedArchive:
      return FailureReason::kRefusedArchive;
    case JobFailure::kNone:
    case JobFailure::kOther:
      break;
  }
  return FailureReason::kTransferFailed;
}

std::string_view ReasonInWords(FailureReason reason, std::string_view language) {
  const size_t index = static_cast<size_t>(reason);
  if (index >= kWords.size()) return {};
  const ReasonWords& words = kWords[index];
  if (language == "ENG") return words.english;
  if (language == "JPN") return words.japanese;
  return words.korean;
}

}  // namespace wz::installer
