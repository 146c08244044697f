#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/base/clock.h"
#include "platform/net/job.h"
#include "platform/net/speed_floor.h"

namespace wz {

struct DownloadOptions {
  long connect_timeout_s = 20;
  // A transfer that moves less than one byte a second for this long has stalled and fails.
  long stall_timeout_s = 30;
  // A transfer that sends, but too slowly to ever end, fails after a window or two.
  SpeedMinimum speed_minimum;
  // No package or installer comes near this; a larger body fails instead of filling the disk.
  uint64_t max_bytes = uint64_t{1} << 30;
  long max_redirects = 5;
  // The time the speed is measured in; the system's clock when none is given.
  Clock* clock = nullptr;
};

// True for an http:// or https:// address (scheme without regard to case).
bool IsHttpUrl(const std::string& url);

// An HTTP GET through libcurl. Only http and https, also after redirects; a non-2xx answer, a
// body shorter than announced, a stall, a speed below the minimum, a body above the cap or a
// cancel fail and leave neither the target nor its ".part" file behind. The speed is checked at
// every Poll.
std::unique_ptr<Job> StartDownload(const std::string& url, const std::filesystem::path& target,
                                   const DownloadOptions& options);

class CurlDownloader final : public Downloader {
 public:
  explicit CurlDownloader(DownloadOptions options = {}) : options_(options) {}
  std::unique_ptr<Job> Download(const std::string& url,
                                const std::filesystem::path& target) override {
    return StartDownload(url, target, options_);
  }

 private:
  DownloadOptions options_;
};

}  // namespace wz
