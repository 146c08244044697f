#pragma once

#include <string>
#include <string_view>

#include "platform/net/job.h"

namespace wz::installer {

// Why an install or an update failed, as the installer's windows say it to a user. The
// particulars (the library's words, the file, the address) go beside it, to a tool tip and the
// program's output.
enum class FailureReason : uint8_t {
  kCancelled,
  kNoServer,
  kNotFound,
  kServerError,
  kRefusedAddress,
  kStalled,
  kTooLarge,
  kCannotWrite,
  kDamaged,
  kRefusedArchive,
  kTransferFailed,
  kCannotStart,
  kNoVersion,
  kBadVersion,
  kCircle,
  kTooManyPackages,
  kNoTexts,
  kCount,
};

FailureReason ReasonOfJob(JobFailure failure);

// The reason as one short sentence in UTF-8, in the language of Option.ini ("KOR", "JPN",
// "ENG"); any other language reads Korean, the install's default.
std::string_view ReasonInWords(FailureReason reason, std::string_view language);

}  // namespace wz::installer
