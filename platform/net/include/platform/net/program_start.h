#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/base/result.h"
#include "platform/net/job.h"

namespace wz {

// Starts `program` with posix_spawn (never through a shell), `args` as its arguments after its
// own name, in `working_dir`, with this program's environment and the "NAME=value" entries of
// `environment` (each replacing a variable of that name). Its process id, or a failure that says
// why it cannot be started. The caller owns the child: it waits for it or hands it to
// ReapWhenEnded.
Result<pid_t> StartProgram(const std::filesystem::path& program,
                           const std::vector<std::string>& args,
                           const std::filesystem::path& working_dir,
                           const std::vector<std::string>& environment = {});

// Collects a started child's end on a thread of its own, so that a finished program never stays
// behind as a zombie and the caller never waits for it. Nobody else may wait for `pid`.
void ReapWhenEnded(pid_t pid);

// Starts a program that runs on its own: the caller neither waits for it nor leaves it a zombie.
Status StartDetachedProgram(const std::filesystem::path& program,
                            const std::vector<std::string>& args,
                            const std::filesystem::path& working_dir,
                            const std::vector<std::string>& environment = {});

// Adds the run bit for everyone who may read the file.
bool MakeRunnable(const std::filesystem::path& program);

class SpawnProgramStarter final : public ProgramStarter {
 public:
  Status Start(const std::filesystem::path& program, const std::vector<std::string>& args,
               const std::filesystem::path& working_dir) override {
    return StartDetachedProgram(program, args, working_dir);
  }
};

}  // namespace wz
