#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/text/text_renderer.h"
#include "tools/kit/canvas.h"
#include "tools/kit/kit_random.h"
#include "tools/kit/language_texts.h"

namespace wz::tools {

// A picture of the kit and its path below Image\ without the extension.
using NamedPicture = std::pair<std::string, Canvas>;

// The aiming panel's buttons, toggles, selectors, the shot dial with its gauge frames
// (Shot\AShot000 .. 120) and the club menu with its animation.
std::vector<NamedPicture> HudControls(TextRenderer& text);

// Strips and markers: wind, level icons, ball sizes, map markers, splash, aim pole, lie pictures,
// divot and the lie effects thrown up by the club.
std::vector<NamedPicture> HudStrips(TextRenderer& text, const KitRandom& random);

// Whole screens and signs: the cursor, the loading pictures, the score-card header, the waiting
// sign and the beginner arrows.
std::vector<NamedPicture> HudScreens(TextRenderer& text, const KitRandom& random);

// The beginner guides of a language folder (Image\<L>\BeginerGuide0 .. 2).
std::vector<NamedPicture> BeginnerGuides(const LanguageTexts& texts);

}  // namespace wz::tools
