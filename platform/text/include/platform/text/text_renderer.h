#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/text/code_page.h"
#include "platform/text/font_matcher.h"

namespace wz {

// A font as the game asks for one: face name in the system code page, average character width
// (0: the face's own proportions) and cell height in pixels (ascent + descent, as the platform's
// font heights were), bold or not.
struct FontRequest {
  std::string face;
  int32_t width = 0;
  int32_t height = 16;
  bool bold = false;
};

// The ink of one line of text: `mask` holds width x height bytes, 1 where a pixel is inked,
// placed with its top-left corner at (offset_x, offset_y) from the reference point (the left end
// of the cell's top edge). `advance` is the pen movement of the whole line.
struct TextInk {
  int32_t advance = 0;
  int32_t cell_height = 0;
  int32_t offset_x = 0;
  int32_t offset_y = 0;
  int32_t width = 0;
  int32_t height = 0;
  std::vector<uint8_t> mask;
};

// Draws text like the platform's font engine did without smoothing: monochrome hinted glyphs,
// cell-height sizing, bold from a bold face or made bold where none exists, and glyphs a face
// lacks taken from the Korean face. Text arrives as bytes in the system code page.
class TextRenderer {
 public:
  // `language` ("KOR", "JPN", "ENG") picks the code page and the face used for an empty name.
  explicit TextRenderer(std::string_view language);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  // False when no font could be loaded at all; every text then measures 0 and draws nothing.
  bool IsReady();

  CodePage GetCodePage() const { return code_page_; }

  // The width of the line: the sum of its characters' advances.
  int32_t Measure(const FontRequest& font, std::string_view text);
  TextInk Render(const FontRequest& font, std::string_view text);

 private:
  struct Face;
  struct Glyph;
  struct SizedFace;

  Face* LoadFace(const std::string& family, bool bold);
  SizedFace Size(Face& face, const FontRequest& font);
  const Glyph* GlyphFor(Face& primary, const SizedFace& primary_size, const FontRequest& font,
                        char32_t code_point);
  std::u32string CodePoints(std::string_view text) const;
  template <typename Visit>
  int32_t Layout(const FontRequest& font, std::string_view text, Visit&& visit);

  CodePage code_page_;
  std::string default_family_;
  void* library_ = nullptr;  // FT_Library
  FontMatcher matcher_;
  std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces_;
  std::map<std::tuple<const Face*, int32_t, int32_t, bool, uint32_t>, std::unique_ptr<Glyph>>
      glyphs_;
};

}  // namespace wz
