#pragma once

// The painters of the lobby client's pictures, shared by the files that draw them.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text/text_renderer.h"
#include "tools/kit/canvas.h"
#include "tools/kit/client_pictures.h"
#include "tools/kit/hud_style.h"

namespace wz::tools {

// A text of the pictures from its three spellings, in the language's code page.
using Say = std::function<std::string(std::string_view english, std::string_view korean,
                                      std::string_view japanese)>;

// The style made smaller, down to 9 pixels, until the caption is at most `width` wide.
CaptionStyle Fitted(TextRenderer& text, CaptionStyle style, std::string_view caption, int32_t width);

// A caption drawn at (x, y), shrunk to fit `width`.
void FittedCaption(Canvas& c, TextRenderer& text, const CaptionStyle& style, std::string_view caption,
                   int32_t x, int32_t y, int32_t width);

// A sunken box with a thin gold rim, where the client puts a control of its own.
void Inset(Canvas& c, int32_t x, int32_t y, int32_t w, int32_t h, Rgba fill);

// The area (x, y, w, h) of `source` shrunk to out_w x out_h, each pixel the average of those it
// covers (transparent ones counted as such).
Canvas Shrunk(const Canvas& source, int32_t x, int32_t y, int32_t w, int32_t h, int32_t out_w,
              int32_t out_h);

// The marks of a room row (client_pictures.cpp): the lock of a secret room, the star of a premium
// club, and a level's tag (width x height) with `lit` of its three pips lit.
Canvas LockMark();
Canvas StarMark(Rgba fill);
Canvas LevelPips(int32_t lit, Rgba fill, int32_t width, int32_t height);

// The three full-window screen backgrounds with the places of their screens' controls framed
// (client_screen_art.cpp), and the backdrop with the game's name that the others start from.
Canvas TitledBackdrop(TextRenderer& text, const Say& say, uint32_t seed);
Canvas ServerBackground(TextRenderer& text, const Say& say);
Canvas LobbyBackground(TextRenderer& text, const Say& say);
Canvas RoomBackground(TextRenderer& text, const Say& say);

// The dialog backgrounds with the captions of their boxes (client_dialog_art.cpp).
std::vector<ClientPicture> DialogBackgrounds(TextRenderer& text, const Say& say);

// Each club's pictures: the small one of the room, the large one and its button states for the
// club choice, showing one of its holes as the kit lays it out (client_club_art.cpp).
std::vector<ClientPicture> ClubPictures(TextRenderer& text, const Say& say);

// The tall buttons of the lobby and the room: a mark over the caption (client_buttons.cpp).
enum class TileMark { kQuick, kCreate, kOptions, kQuit, kTeeOff, kReady, kLeave };
struct TileButton {
  std::string_view stem;
  TileMark mark;
  std::string_view english;
  std::string_view korean;
  std::string_view japanese;
};
inline constexpr int32_t kTileWidth = 74;
inline constexpr int32_t kTileHeight = 98;
const std::vector<TileButton>& ClientTileButtons();
Canvas PaintTile(TextRenderer& text, TileMark mark, std::string_view caption, ButtonLook look);

}  // namespace wz::tools
