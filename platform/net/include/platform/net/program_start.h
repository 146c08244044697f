#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/net/job.h"

namespace wz {

// Starts `program` with posix_spawn (never through a shell), `args` as its arguments after its
// own name, in `working_dir`. False with a reason when it cannot be started.
bool StartProgram(const std::filesystem::path& program, const std::vector<std::string>& args,
                  const std::filesystem::path& working_dir, std::string& error);

// Adds the run bit for everyone who may read the file.
bool MakeRunnable(const std::filesystem::path& program);

class SpawnProgramStarter final : public ProgramStarter {
 public:
  bool Start(const std::filesystem::path& program, const std::vector<std::string>& args,
             const std::filesystem::path& working_dir, std::string& error) override {
    return StartProgram(program, args, working_dir, error);
  }
};

}  // namespace wz
