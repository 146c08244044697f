#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "installer/window_timers.h"
#include "platform/net/job.h"

namespace wz::test {

class FakeTimers final : public installer::WindowTimers {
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
  JobFailure Failure() const override { return failure; }
  void Cancel() override {
    cancelled = true;
    state = JobState::kCancelled;
    failure = JobFailure::kCancelled;
  }
  // Ends the job as failed, of the given kind.
  void FailWith(JobFailure kind, std::string reason) {
    state = JobState::kFailed;
    failure = kind;
    error = std::move(reason);
  }

  JobState state = JobState::kRunning;
  JobProgress progress;
  std::string error;
  JobFailure failure = JobFailure::kNone;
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
    JobFailure Failure() const override { return job->Failure(); }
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

// The files of an install the updater runs in: English texts whose package base is
// `package_base`, the installed version 1.0.0 and a client program to start.
inline void WriteUpdaterInstall(const std::filesystem::path& root,
                                const std::string& package_base) {
  std::filesystem::create_directories(root / "Info" / "ENG");
  const auto write = [&root](const char* name, const std::string& text) {
    std::ofstream(root / name, std::ios::binary) << text;
  };
  write("Option.ini", "HELPMODE 0\r\nLANGUAGE ENG\r\n");
  write("Info/ENG/ATString.ini", "00 127.0.0.1\r\n01 " + package_base +
                                     "\r\n02 Received.\r\n03 Updated.\r\n04 Up to date.\r\n"
                                     "05 Looking...\r\n06 Receiving...\r\n07 Tarvel Update\r\n"
                                     "08 Update failed.\r\n");
  write("Version.ini", "1.0.0\r\n");
  write("WZChat", "#!/bin/sh\n");
}

}  // namespace wz::test
