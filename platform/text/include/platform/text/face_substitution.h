#pragma once

#include <string>
#include <string_view>

namespace wz {

// The installed family that stands in for a face name of the game's data (UTF-8), e.g. "굴림체"
// -> "NanumGothicCoding", "Arial" -> "Liberation Sans". Latin names match without regard to case.
// A name with no stand-in is returned unchanged (the font matcher then picks the closest face).
std::string SubstituteFace(std::string_view face_utf8);

// The family used for an empty face name: the language's own ("KOR", "JPN", "ENG"); Korean for
// any other language.
std::string DefaultFamilyOfLanguage(std::string_view language);

// Glyphs a face lacks are taken from this family.
inline constexpr std::string_view kFallbackFamily = "NanumGothic";

}  // namespace wz
