#include "platform/text/face_substitution.h"

#include <array>
#include <utility>

#include "platform/base/ascii_case.h"

namespace wz {

namespace {

struct Substitution {
  std::string_view face;
  std::string_view family;
};

// Faces of the original platform and the installed families of the same style and metrics.
constexpr std::array<Substitution, 7> kSubstitutions = {{
    {"굴림체", "NanumGothicCoding"},
    {"굴림", "NanumGothic"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier New", "Liberation Mono"},
    {"MS Gothic", "IPAGothic"},
    {"MS UI Gothic", "IPAPGothic"},
}};

}  // namespace

std::string SubstituteFace(std::string_view face_utf8) {
  for (const Substitution& s : kSubstitutions) {
    if (EqualsIgnoringAsciiCase(face_utf8, s.face)) return std::string(s.family);
  }
  return std::string(face_utf8);
}

std::string DefaultFamilyOfLanguage(std::string_view language) {
  if (language == "JPN") return SubstituteFace("MS Gothic");
  if (language == "ENG") return SubstituteFace("Arial");
  return SubstituteFace("굴림");
}

}  // namespace wz
