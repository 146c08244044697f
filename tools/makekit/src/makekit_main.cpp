// makekit: writes a complete install folder (settings, texts, courses, pictures, sounds) from
// nothing, or contact sheets of a written one.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/kit/contact_sheets.h"
#include "tools/kit/kit_writer.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: makekit OUTDIR [--seed N]\n"
               "       makekit --contact-sheets KITDIR SHEETDIR\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 4 && std::string_view(argv[1]) == "--contact-sheets") {
    const std::string error = wz::WriteContactSheets(argv[2], argv[3]);
    if (!error.empty()) {
      std::fprintf(stderr, "makekit: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  if (argc != 2 && argc != 4) return Usage();
  uint64_t seed = wz::kDefaultKitSeed;
  if (argc == 4) {
    const std::string_view option = argv[2];
    const std::string_view value = argv[3];
    const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
    if (option != "--seed" || ec != std::errc() || end != value.data() + value.size()) {
      return Usage();
    }
  }
  const std::string error = wz::WriteKit(argv[1], seed);
  if (!error.empty()) {
    std::fprintf(stderr, "makekit: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
