// makekit: writes a complete install folder (settings, texts, courses, pictures, sounds) from
// nothing, or contact sheets of a written one.

#include <charconv>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "tools/kit/contact_sheets.h"
#include "tools/kit/kit_writer.h"

namespace wz::tools {
namespace {

int Usage(FILE* out, int code) {
  std::fprintf(out,
               "usage: makekit OUTDIR [--seed N] [--language ENG|KOR|JPN]\n"
               "       makekit --contact-sheets KITDIR SHEETDIR\n");
  return code;
}

// A refused command line: why, then the usage.
int Refuse(const std::string& why) {
  std::fprintf(stderr, "makekit: %s\n", why.c_str());
  return Usage(stderr, 2);
}

int WriteSheets(const std::filesystem::path& kit, const std::filesystem::path& sheets) {
  std::error_code ec;
  if (!std::filesystem::is_directory(kit, ec)) {
    std::fprintf(stderr, "makekit: the kit folder %s does not exist\n", kit.string().c_str());
    return 1;
  }
  const Status written = WriteContactSheets(kit, sheets);
  if (!written) {
    std::fprintf(stderr, "makekit: %s\n", written.Error().c_str());
    return 1;
  }
  return 0;
}

int WriteKitInto(const std::filesystem::path& folder, uint64_t seed, std::string_view language) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec || !std::filesystem::is_directory(folder)) {
    std::fprintf(stderr, "makekit: cannot make the output folder %s (%s)\n", folder.string().c_str(),
                 ec ? ec.message().c_str() : "a file of that name is in the way");
    return 1;
  }
  const Status written = WriteKit(folder, seed, {}, language);
  if (!written) {
    std::fprintf(stderr, "makekit: cannot write the kit into %s: %s\n", folder.string().c_str(),
                 written.Error().c_str());
    return 1;
  }
  return 0;
}

int MakekitMain(int argc, char** argv) {
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    return Usage(stdout, 0);
  }
  if (argc >= 2 && std::string_view(argv[1]) == "--contact-sheets") {
    if (argc != 4) return Refuse("--contact-sheets needs a kit folder and a folder for the sheets");
    return WriteSheets(argv[2], argv[3]);
  }
  if (argc < 2) return Refuse("no output folder given");
  // An output folder is never spelled like an option: a mistyped option must not become a kit.
  if (std::string_view(argv[1]).starts_with("-")) {
    return Refuse("unknown option " + std::string(argv[1]) + " (the output folder comes first)");
  }
  uint64_t seed = kDefaultKitSeed;
  std::string_view language = kDefaultKitLanguage;
  for (int i = 2; i < argc; i += 2) {
    const std::string_view option = argv[i];
    if (option == "--seed") {
      if (i + 1 >= argc) return Refuse("--seed needs a number");
      const std::string_view value = argv[i + 1];
      const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), seed);
      if (ec != std::errc() || end != value.data() + value.size()) {
        return Refuse("--seed needs a whole number from 0 to 18446744073709551615, not \"" +
                      std::string(value) + "\"");
      }
    } else if (option == "--language") {
      if (i + 1 >= argc) return Refuse("--language needs ENG, KOR or JPN");
      language = argv[i + 1];
      if (language != "ENG" && language != "KOR" && language != "JPN") {
        return Refuse("--language needs ENG, KOR or JPN, not \"" + std::string(language) + "\"");
      }
    } else {
      return Refuse("unknown option " + std::string(option));
    }
  }
  return WriteKitInto(argv[1], seed, language);
}

}  // namespace
}  // namespace wz::tools

int main(int argc, char** argv) { return wz::tools::MakekitMain(argc, argv); }
