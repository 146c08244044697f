// shotpath INSTALL CLUB HOLE SHOTRECORD_HEX [options]: prints a shot's ball path on a hole of an
// install as the game computes it (see kShotpathUsage), to look at a path where two games
// disagree.

#include <cstdio>
#include <string_view>
#include <vector>

#include "tools/shotpath/shot_hole.h"
#include "tools/shotpath/shotpath_request.h"

namespace wz::tools {
namespace {

int ShotpathMain(int argc, char** argv) {
  const std::vector<std::string_view> arguments(argv + 1, argv + argc);
  const Result<ShotpathRequest> request = ParseShotpathArguments(arguments);
  if (!request) {
    std::fprintf(stderr, "shotpath: %s\n(shotpath --help lists the arguments)\n",
                 request.Error().c_str());
    return 2;
  }
  if (request->help) {
    std::fputs(kShotpathUsage, stdout);
    return 0;
  }
  const Result<std::string> listing = RunShotpath(*request);
  if (!listing) {
    std::fprintf(stderr, "shotpath: %s\n", listing.Error().c_str());
    return 1;
  }
  std::fputs(listing->c_str(), stdout);
  return 0;
}

}  // namespace
}  // namespace wz::tools

int main(int argc, char** argv) { return wz::tools::ShotpathMain(argc, argv); }
