#include "platform/text/font_matcher.h"

#include <fontconfig/fontconfig.h>

namespace wz {

FontMatcher::FontMatcher() : config_(FcInitLoadConfigAndFonts()) {}

FontMatcher::~FontMatcher() {
  if (config_ != nullptr) FcConfigDestroy(static_cast<FcConfig*>(config_));
}

std::optional<FontFile> FontMatcher::Match(const std::string& family, bool bold) {
  const auto key = std::make_pair(family, bold);
  if (auto cached = cache_.find(key); cached != cache_.end()) return cached->second;
  if (config_ == nullptr) return std::nullopt;

  auto* config = static_cast<FcConfig*>(config_);
  FcPattern* pattern = FcPatternCreate();
  FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
  FcPatternAddInteger(pattern, FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcPatternAddBool(pattern, FC_SCALABLE, FcTrue);
  FcConfigSubstitute(config, pattern, FcMatchPattern);
  FcDefaultSubstitute(pattern);
  FcResult result = FcResultNoMatch;
  FcPattern* match = FcFontMatch(config, pattern, &result);
  FcPatternDestroy(pattern);

  std::optional<FontFile> found;
  if (match != nullptr) {
    FcChar8* file = nullptr;
    int index = 0;
    int weight = FC_WEIGHT_REGULAR;
    FcBool embolden = FcFalse;
    if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch && file != nullptr) {
      FcPatternGetInteger(match, FC_INDEX, 0, &index);
      FcPatternGetInteger(match, FC_WEIGHT, 0, &weight);
      // For a family without a bold face, fontconfig answers a bold request with the regular face
      // marked bold and to be made bold by the renderer: that face is not bold itself.
      FcPatternGetBool(match, FC_EMBOLDEN, 0, &embolden);
      found = FontFile{reinterpret_cast<const char*>(file), index,
                       weight >= FC_WEIGHT_DEMIBOLD && embolden != FcTrue};
    }
    FcPatternDestroy(match);
  }
  cache_.emplace(key, found);
  return found;
}

}  // namespace wz
