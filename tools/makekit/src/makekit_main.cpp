// makekit: writes a complete install folder (settings, texts, courses, pictures, sounds) from
// nothing, or contact sheets of a written one.

#include <charconv>
#include <cstdio>
#include <string>
#include <string_view>

#include "tools/kit/contact_sheets.h"
#include "tools/kit/kit_writer.h"

namespace {

int Usage(FILE* out, int code) {
  std::fprintf(out,
               "usage: makekit OUTDIR [--seed N] [--language ENG|KOR|JPN]\n"
               "       makekit --contact-sheets KITDIR SHEETDIR\n");
  return code;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    return Usage(stdout, 0);
  }
  if (argc == 4 && std::string_view(argv[1]) == "--contact-sheets") {
    const std::string error = wz::WriteContactSheets(argv[2], argv[3]);
    if (!error.empty()) {
      std::fprintf(stderr, "makekit: %s\n", error.c_str());
      return 1;
    }
    return 0;
  }
  // An output folder is never spelled like an option: a mistyped option must not become a kit.
  if (argc < 2 || argc % 2 != 0 || std::string_view(argv[1]).starts_with("-")) {
    return Usage(stderr, 2);
  }
  uint64_t seed = wz::kDefaultKitSeed;
  std::string_view language = wz::kDefaultKitLanguage;
  for (int i = 2; i + 1 < argc; i += 2) {
    const std::string_view option = argv[i];
    const std::string_view value = argv[i + 1];
    if (option == "--seed") {
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size()) return Usage(stderr, 2);
    } else if (option == "--language" && (value == "ENG" || value == "KOR" || value == "JPN")) {
      language = value;
    } else {
      return Usage(stderr, 2);
    }
  }
  const std::string error = wz::WriteKit(argv[1], seed, {}, language);
  if (!error.empty()) {
    std::fprintf(stderr, "makekit: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
