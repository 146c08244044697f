#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace wz {

// A font file found for a family: which file, which face in it, and whether it is bold itself.
struct FontFile {
  std::string path;
  int index = 0;
  bool bold = false;
};

// Finds installed font files by family through fontconfig, with its own configuration (no
// process-wide state) and a cache of answers.
class FontMatcher {
 public:
  FontMatcher();
  ~FontMatcher();
  FontMatcher(const FontMatcher&) = delete;
  FontMatcher& operator=(const FontMatcher&) = delete;

  // False when fontconfig could not load its configuration.
  bool IsReady() const { return config_ != nullptr; }

  // The closest installed face to the family and weight; empty when there is none at all.
  std::optional<FontFile> Match(const std::string& family, bool bold);

 private:
  void* config_ = nullptr;  // FcConfig*, kept opaque so users need no fontconfig headers
  std::map<std::pair<std::string, bool>, std::optional<FontFile>> cache_;
};

}  // namespace wz
