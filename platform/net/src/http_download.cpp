#include "platform/net/http_download.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace wz {

bool IsHttpUrl(const std::string& url) {
  auto starts = [&](std::string_view scheme) {
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i) {
      char c = url[i];
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
      if (c != scheme[i]) return false;
    }
    return true;
  };
  return starts("http://") || starts("https://");
}

namespace {

JobFailure KindOf(CURLcode result) {
  switch (result) {
    case CURLE_COULDNT_RESOLVE_HOST:
    case CURLE_COULDNT_RESOLVE_PROXY:
    case CURLE_COULDNT_CONNECT:
      return JobFailure::kNoServer;
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_TOO_MANY_REDIRECTS:
    case CURLE_URL_MALFORMAT:
      return JobFailure::kRefusedAddress;
    case CURLE_OPERATION_TIMEDOUT:
    case CURLE_PARTIAL_FILE:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
      return JobFailure::kStalled;
    case CURLE_WRITE_ERROR:
      return JobFailure::kCannotWrite;
    default:
      return JobFailure::kOther;
  }
}

class HttpDownload final : public Job {
 public:
  HttpDownload(const std::string& url, const std::filesystem::path& target,
               const DownloadOptions& options)
      : target_(target),
        part_(target.string() + ".part"),
        max_bytes_(options.max_bytes),
        clock_(options.clock != nullptr ? options.clock : &system_clock_),
        speed_(options.speed_minimum, clock_->TimeMs()) {
    if (!IsHttpUrl(url)) {
      Fail(JobFailure::kRefusedAddress, "only http and https addresses can be fetched: " + url);
      return;
    }
    fd_ = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
      Fail(JobFailure::kCannotWrite,
           "cannot write " + part_.string() + ": " + std::strerror(errno));
      return;
    }
    multi_ = curl_multi_init();
    easy_ = curl_easy_init();
    if (multi_ == nullptr || easy_ == nullptr) {
      Fail(JobFailure::kOther, "cannot start the download");
      return;
    }
    curl_easy_setopt(easy_, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy_, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy_, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy_, CURLOPT_MAXREDIRS, options.max_redirects);
    curl_easy_setopt(easy_, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy_, CURLOPT_CONNECTTIMEOUT, options.connect_timeout_s);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_LIMIT, 1L);
    curl_easy_setopt(easy_, CURLOPT_LOW_SPEED_TIME, options.stall_timeout_s);
    curl_easy_setopt(easy_, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.max_bytes));
    curl_easy_setopt(easy_, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy_, CURLOPT_WRITEFUNCTION, &HttpDownload::OnBody);
    curl_easy_setopt(easy_, CURLOPT_WRITEDATA, this);
    curl_easy_setopt(easy_, CURLOPT_ERRORBUFFER, error_buffer_);
    curl_multi_add_handle(multi_, easy_);
  }

  ~HttpDownload() override {
    Release();
    if (state_ != JobState::kDone) ::unlink(part_.c_str());
  }

  JobState Poll() override {
    if (state_ != JobState::kRunning) return state_;
    int running = 0;
    if (curl_multi_perform(multi_, &running) != CURLM_OK) {
      Fail(JobFailure::kOther, "the download stopped");
      return state_;
    }
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg == CURLMSG_DONE) Finish(message->data.result);
    }
    if (state_ == JobState::kRunning) {
      std::string too_slow = speed_.Check(clock_->TimeMs(), progress_.done);
      if (!too_slow.empty()) Fail(JobFailure::kStalled, std::move(too_slow));
    }
    return state_;
  }

  JobProgress Progress() const override { return progress_; }
  const std::string& Error() const override { return error_; }
  JobFailure Failure() const override { return failure_; }

  void Cancel() override {
    if (state_ != JobState::kRunning) return;
    Release();
    ::unlink(part_.c_str());
    state_ = JobState::kCancelled;
    failure_ = JobFailure::kCancelled;
    error_ = "cancelled";
  }

 private:
  static size_t OnBody(char* data, size_t size, size_t count, void* self_pointer) {
    auto* self = static_cast<HttpDownload*>(self_pointer);
    const size_t bytes = size * count;
    if (self->progress_.done + bytes > self->max_bytes_) {
      self->too_large_ = true;
      return 0;
    }
    size_t written = 0;
    while (written < bytes) {
      const ssize_t n = ::write(self->fd_, data + written, bytes - written);
      if (n < 0) {
        if (errno == EINTR) continue;
        self->write_failed_ = true;
        return 0;
      }
      written += static_cast<size_t>(n);
    }
    self->progress_.done += bytes;
    curl_off_t length = -1;
    if (curl_easy_getinfo(self->easy_, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length) == CURLE_OK &&
        length > 0) {
      self->progress_.total = static_cast<uint64_t>(length);
    }
    return bytes;
  }

  void Finish(CURLcode result) {
    long code = 0;
    curl_easy_getinfo(easy_, CURLINFO_RESPONSE_CODE, &code);
    if (result == CURLE_HTTP_RETURNED_ERROR) {
      Fail(code == 404 || code == 410 ? JobFailure::kNotFound : JobFailure::kServerError,
           "the server answered " + std::to_string(code));
      return;
    }
    if (result != CURLE_OK) {
      std::string reason = error_buffer_[0] != '\0' ? error_buffer_ : curl_easy_strerror(result);
      JobFailure kind = KindOf(result);
      if (write_failed_) {
        kind = JobFailure::kCannotWrite;
        reason = "cannot write " + part_.string();
      }
      if (too_large_ || result == CURLE_FILESIZE_EXCEEDED) {
        kind = JobFailure::kTooLarge;
        reason = "the file is larger than " + std::to_string(max_bytes_) + " bytes";
      }
      if (result == CURLE_OPERATION_TIMEDOUT) reason = "the server stopped sending: " + reason;
      Fail(kind, reason);
      return;
    }
    if (code < 200 || code > 299) {
      Fail(JobFailure::kServerError, "the server answered " + std::to_string(code));
      return;
    }
    const bool closed = ::fsync(fd_) == 0 && ::close(fd_) == 0;
    fd_ = -1;
    Release();
    if (!closed || std::rename(part_.c_str(), target_.c_str()) != 0) {
      Fail(JobFailure::kCannotWrite, "cannot write " + target_.string());
      return;
    }
    state_ = JobState::kDone;
  }

  void Fail(JobFailure kind, std::string reason) {
    failure_ = kind;
    Release();
    ::unlink(part_.c_str());
    error_ = std::move(reason);
    state_ = JobState::kFailed;
  }

  void Release() {
    if (easy_ != nullptr) {
      if (multi_ != nullptr) curl_multi_remove_handle(multi_, easy_);
      curl_easy_cleanup(easy_);
      easy_ = nullptr;
    }
    if (multi_ != nullptr) {
      curl_multi_cleanup(multi_);
      multi_ = nullptr;
    }
    if (fd_ >= 0) {
      ::close(fd_);
      fd_ = -1;
    }
  }

  std::filesystem::path target_;
  std::filesystem::path part_;
  uint64_t max_bytes_;
  SystemClock system_clock_;
  Clock* clock_;
  SpeedFloor speed_;
  int fd_ = -1;
  CURLM* multi_ = nullptr;
  CURL* easy_ = nullptr;
  char error_buffer_[CURL_ERROR_SIZE] = {};
  bool write_failed_ = false;
  bool too_large_ = false;
  JobFailure failure_ = JobFailure::kNone;
  JobProgress progress_;
  JobState state_ = JobState::kRunning;
  std::string error_;
};

}  // namespace

std::unique_ptr<Job> StartDownload(const std::string& url, const std::filesystem::path& target,
                                   const DownloadOptions& options) {
  return std::make_unique<HttpDownload>(url, target, options);
}

}  // namespace wz
