#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "installer/timers.h"
#include "platform/net/job.h"

namespace wz::test {

class FakeTimers final : public Timers {
 public:
  void Start(int id, uint32_t interval_ms) override { running[id] = interval_ms; }
  void Stop(int id) override { running.erase(id); }
  bool IsRunning(int id) const { return running.contains(id); }

  std::map<int, uint32_t> running;
};

// A job whose end the test decides.
class FakeJob final : public Job {
 public:
  JobState Poll() override { return state; }
  JobProgress Progress() const override { return progress; }
  const std::string& Error() const override { return error; }
  void Cancel() override {
    cancelled = true;
    state = JobState::kCancelled;
  }

  JobState state = JobState::kRunning;
  JobProgress progress;
  std::string error;
  bool cancelled = false;
};

// Hands out fake jobs and keeps a pointer to each for the test. Jobs outlive their owner's
// reset because the owner holds a forwarding wrapper.
class FakeJobs {
 public:
  struct Forward final : Job {
    explicit Forward(std::shared_ptr<FakeJob> job) : job(std::move(job)) {}
    JobState Poll() override { return job->Poll(); }
    JobProgress Progress() const override { return job->Progress(); }
    const std::string& Error() const override { return job->Error(); }
    void Cancel() override { job->Cancel(); }
    std::shared_ptr<FakeJob> job;
  };

  std::unique_ptr<Job> Make() {
    jobs.push_back(std::make_shared<FakeJob>());
    return std::make_unique<Forward>(jobs.back());
  }
  FakeJob& Last() { return *jobs.back(); }

  std::vector<std::shared_ptr<FakeJob>> jobs;
};

class FakeDownloader final : public Downloader {
 public:
  std::unique_ptr<Job> Download(const std::string& url,
                                const std::filesystem::path& target) override {
    urls.push_back(url);
    targets.push_back(target);
    return jobs.Make();
  }
  std::vector<std::string> urls;
  std::vector<std::filesystem::path> targets;
  FakeJobs jobs;
};

class FakeUnpacker final : public Unpacker {
 public:
  std::unique_ptr<Job> Unpack(const std::filesystem::path& archive,
                              const std::filesystem::path& folder,
                              const std::string& write_last) override {
    archives.push_back(archive);
    folders.push_back(folder);
    last_names.push_back(write_last);
    return jobs.Make();
  }
  std::vector<std::filesystem::path> archives;
  std::vector<std::filesystem::path> folders;
  std::vector<std::string> last_names;
  FakeJobs jobs;
};

class FakeStarter final : public ProgramStarter {
 public:
  struct Start_ {
    std::filesystem::path program;
    std::vector<std::string> args;
    std::filesystem::path working_dir;
  };
  bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
             const std::filesystem::path& working_dir, std::string& error) override {
    starts.push_back({program, args, working_dir});
    if (!succeed) error = "cannot start " + program.string();
    return succeed;
  }
  std::vector<Start_> starts;
  bool succeed = true;
};

}  // namespace wz::test
