#include "tools/kit/kit_writer.h"

#include <exception>

#include "tools/kit/kit_output.h"
#include "tools/kit/kit_random.h"
#include "tools/kit/settings_and_texts.h"

namespace wz {

std::string WriteKit(const std::filesystem::path& root, uint64_t seed, const KitScope& scope) {
  try {
    KitOutput out(root);
    const KitRandom random(seed);
    WriteSettingsAndTexts(out);
    WriteCourseArt(out, random.Fork(1));
    WriteCourses(out, random.Fork(2), scope);
    return out.error();
  } catch (const std::exception& e) {
    return e.what();
  }
}

}  // namespace wz
