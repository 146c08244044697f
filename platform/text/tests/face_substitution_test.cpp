#include "platform/text/face_substitution.h"

#include <gtest/gtest.h>

namespace wz {
namespace {

TEST(FaceSubstitutionTest, DocumentedFacesMapToInstalledFamilies) {
  struct Case {
    const char* face;
    const char* family;
  } cases[] = {
      {"굴림체", "NanumGothicCoding"}, {"굴림", "NanumGothic"},
      {"Arial", "Liberation Sans"},    {"arial", "Liberation Sans"},
      {"MS Sans Serif", "Liberation Sans"}, {"Courier New", "Liberation Mono"},
      {"MS Gothic", "IPAGothic"},      {"MS UI Gothic", "IPAPGothic"},
      {"DejaVu Serif", "DejaVu Serif"},
  };
  for (const Case& c : cases) EXPECT_EQ(SubstituteFace(c.face), c.family) << c.face;
}

TEST(FaceSubstitutionTest, EmptyFaceUsesTheLanguagesFace) {
  EXPECT_EQ(DefaultFamilyOfLanguage("KOR"), "NanumGothic");
  EXPECT_EQ(DefaultFamilyOfLanguage("JPN"), "IPAGothic");
  EXPECT_EQ(DefaultFamilyOfLanguage("ENG"), "Liberation Sans");
  EXPECT_EQ(DefaultFamilyOfLanguage("XYZ"), "NanumGothic");
}

}  // namespace
}  // namespace wz
