#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/text/text_renderer.h"
#include "tools/kit/canvas.h"
#include "tools/kit/hud_style.h"
#include "tools/kit/language_texts.h"

namespace wz::tools {

class KitOutput;

// A picture of the lobby client and its file name inside its folder.
struct ClientPicture {
  std::string name;
  Canvas canvas;
};

// ChatImg\Public: the server, arrow, paging and small window buttons, level and champion icons,
// room marks, golfer pictures, the chat back and the user popup's frame.
std::vector<ClientPicture> ClientPublicPictures(TextRenderer& latin, int32_t golfer_types);

// ChatImg\<L>: screen and dialog backgrounds, captioned buttons in their states (Up, Ov, Dn and
// Di where a screen disables them), titles, the club pictures and the language's marks. Captions
// are drawn with the language's renderer, texts in its code page. Every picture with rounded
// corners has them in the transparent colour.
std::vector<ClientPicture> ClientLanguagePictures(const LanguageTexts& texts, TextRenderer& text);

// The caption buttons (stem, size, whether a disabled state exists, captions): shared by the
// writer and its tests.
// What a button's "Di" picture shows: it has none, it cannot be used now (dimmed), or it is the
// chosen one of a row of tabs (lit in gold), which its screen shows as its disabled picture.
enum class OffPicture { kNone, kDimmed, kSelected };

struct CaptionButton {
  std::string_view stem;
  int32_t width;
  int32_t height;
  OffPicture off;
  std::string_view english;
  std::string_view korean;
  std::string_view japanese;
};
const std::vector<CaptionButton>& ClientCaptionButtons();
// The caption's font height on its button: up to 14 pixels, smaller until it fits with 2 pixels
// to spare on each side (not below 9).
int32_t CaptionButtonFont(TextRenderer& text, const CaptionButton& button, std::string_view caption);

// The room's game levels as the room's level buttons (BGameLevel_<level>) and the level tags of
// the room and the lobby (PGameLevel_<level>) name them. The level numbers are the game's: 0 the
// hard level, 1 the easy one, 2 the beginners' (stroke play, no bet).
struct GameLevelName {
  std::string_view english;
  std::string_view korean;
  std::string_view japanese;
  uint32_t tag_colour;
};
inline constexpr std::array<GameLevelName, 3> kGameLevelNames = {{
    {"Hard", "고급", "上級", 0xC8463C},
    {"Easy", "중급", "中級", 0x2F7FD0},
    {"Novice", "초급", "初級", 0x3C9A3C},
}};

// Writes both folders for every language of the kit.
void WriteClientPictures(KitOutput& out, int32_t golfer_types);

// The captions of the client's pictures: the HUD's look in the language's own face (the face of
// the renderer's language).
CaptionStyle ClientCaption(int32_t height, Rgba colour = kHudWhite);

// Shared painting of the client's pictures (client_picture_style.cpp).
// A full-window backdrop: sky, distant hills and a fairway, with the name of the game in a band.
Canvas ClientBackdrop(int32_t w, int32_t h, uint32_t seed);
// A navy glass panel of the HUD's look with gold trim, corners transparent.
Canvas ClientPanel(int32_t w, int32_t h);

}  // namespace wz::tools
