#include "tools/kit/kit_writer.h"

#include <exception>
#include <stdexcept>

#include "platform/text/text_renderer.h"
#include "tools/kit/client_pictures.h"
#include "tools/kit/golfer_strips.h"
#include "platform/sound/wave_file.h"
#include "tools/kit/hud_pictures.h"
#include "tools/kit/kit_sounds.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/palette_quantizer.h"
#include "tools/kit/kit_random.h"
#include "tools/kit/settings_and_texts.h"

namespace wz::tools {

namespace {

void WritePictures(KitOutput& out, const std::string& folder, const std::vector<NamedPicture>& pictures) {
  for (const auto& [name, canvas] : pictures) {
    out.WriteImage(folder + name + ".qli", ToPaletteImage(canvas));
  }
}

// Every HUD picture of Image\, and the beginner guides of each language folder.
void WriteHud(KitOutput& out, const KitRandom& random) {
  TextRenderer text("ENG");
  if (!text.IsReady()) throw std::runtime_error("no font for the HUD captions");
  WritePictures(out, "Image/", HudControls(text));
  WritePictures(out, "Image/", HudStrips(text, random.Fork(1)));
  WritePictures(out, "Image/", HudScreens(text, random.Fork(2)));
  for (const LanguageTexts& texts : KitLanguages()) {
    WritePictures(out, "Image/" + std::string(texts.language) + "/", BeginnerGuides(texts));
  }
}

void WriteSounds(KitOutput& out, const KitRandom& random) {
  const WaveFormat format = MakePcmFormat(1, kKitSampleRate, 16);
  for (auto sounds : {&SoundEffects, &MusicLoops}) {
    for (const KitSound& s : (*sounds)(random)) {
      out.WriteBytes(s.path, WriteWave(format, s.sound.ToPcm16(s.peak)));
    }
  }
}

}  // namespace

Status WriteKit(const std::filesystem::path& root, uint64_t seed, const KitScope& scope,
                std::string_view language) {
  try {
    KitOutput out(root);
    const KitRandom random(seed);
    // Each stage stops the kit at the first file that cannot be written.
    WriteSettingsAndTexts(out, language);
    if (out.ok()) WriteCourseArt(out, random.Fork(1));
    if (out.ok()) WriteCourses(out, random.Fork(2), scope);
    if (out.ok()) WriteHud(out, random.Fork(3));
    if (out.ok()) WritePictures(out, "", GolferPictures(scope.golfer_types));
    if (out.ok()) WriteSounds(out, random.Fork(4));
    if (out.ok()) WriteClientPictures(out, scope.golfer_types);
    return out.ok() ? Status::Success() : Status::Failure(out.error());
  } catch (const std::exception& e) {
    return Status::Failure(e.what());
  }
}

}  // namespace wz::tools
