#include "platform/text/text_renderer.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_TRUETYPE_TABLES_H

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/text/face_substitution.h"

namespace wz {

namespace {

// Sizes beyond this are cut: no text of the game comes near it, and it bounds every glyph bitmap.
constexpr int32_t kMaxFontPixels = 256;
// The platform's default font height, used when a request gives none.
constexpr int32_t kDefaultCellHeight = 16;
// The glyph cache is emptied when it grows past this many glyphs.
constexpr size_t kMaxCachedGlyphs = 8192;

// Decodes UTF-8 produced by our own conversions; a malformed sequence gives U+FFFD.
std::u32string DecodeUtf8(std::string_view s) {
  std::u32string out;
  for (size_t i = 0; i < s.size();) {
    const auto b = static_cast<unsigned char>(s[i]);
    const size_t n = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    if (n == 0 || i + n > s.size()) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    char32_t cp = n == 1 ? b : (b & (0x7F >> n));
    for (size_t k = 1; k < n; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += n;
  }
  return out;
}

}  // namespace

struct TextRenderer::Face {
  FT_Face ft = nullptr;
  bool bold = false;
  int32_t units_per_em = 1000;
  int32_t ascent_units = 800;   // the platform sized fonts by these two (OS/2 win metrics)
  int32_t descent_units = 200;
  int32_t average_width_units = 500;
  ~Face() {
    if (ft != nullptr) FT_Done_Face(ft);
  }
};

struct TextRenderer::SizedFace {
  Face* face = nullptr;
  FT_F26Dot6 char_width = 0;
  FT_F26Dot6 char_height = 0;
  int32_t cell_height = 0;
  int32_t ascent = 0;
  bool synthetic_bold = false;
};

struct TextRenderer::Glyph {
  int32_t left = 0;  // bitmap position relative to the pen on the baseline, y up
  int32_t top = 0;
  int32_t width = 0;
  int32_t rows = 0;
  int32_t advance = 0;
  std::vector<uint8_t> bits;  // width x rows, 1 = ink
};

TextRenderer::TextRenderer(std::string_view language)
    : code_page_(CodePageOfLanguage(language)), default_family_(DefaultFamilyOfLanguage(language)) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) == 0) library_ = library;
}

TextRenderer::~TextRenderer() {
  glyphs_.clear();
  faces_.clear();
  if (library_ != nullptr) FT_Done_FreeType(static_cast<FT_Library>(library_));
}

bool TextRenderer::IsReady() { return LoadFace(default_family_, false) != nullptr; }

TextRenderer::Face* TextRenderer::LoadFace(const std::string& family, bool bold) {
  if (library_ == nullptr) return nullptr;
  const std::optional<FontFile> file = matcher_.Match(family, bold);
  if (!file) return nullptr;
  auto& slot = faces_[{file->path, file->index}];
  if (!slot) {
    auto face = std::make_unique<Face>();
    if (FT_New_Face(static_cast<FT_Library>(library_), file->path.c_str(), file->index,
                    &face->ft) != 0 ||
        !FT_IS_SCALABLE(face->ft)) {
      faces_.erase({file->path, file->index});
      return nullptr;
    }
    face->bold = file->bold;
    face->units_per_em = std::max<int32_t>(face->ft->units_per_EM, 1);
    face->ascent_units = face->ft->ascender;
    face->descent_units = -face->ft->descender;
    if (const auto* os2 = static_cast<const TT_OS2*>(FT_Get_Sfnt_Table(face->ft, FT_SFNT_OS2))) {
      if (os2->usWinAscent + os2->usWinDescent > 0) {
        face->ascent_units = os2->usWinAscent;
        face->descent_units = os2->usWinDescent;
      }
      if (os2->xAvgCharWidth > 0) face->average_width_units = os2->xAvgCharWidth;
    } else {
      face->average_width_units = face->units_per_em / 2;
    }
    if (face->ascent_units + face->descent_units <= 0) {
      face->ascent_units = face->units_per_em * 4 / 5;
      face->descent_units = face->units_per_em / 5;
    }
    slot = std::move(face);
  }
  return slot.get();
}

TextRenderer::SizedFace TextRenderer::Size(Face& face, const FontRequest& font) {
  const double upem = face.units_per_em;
  const double cell_units = double(face.ascent_units) + face.descent_units;
  SizedFace sized;
  sized.face = &face;
  // A positive height is the cell height, a negative one the em height, as the platform had it.
  double em_y = 0;
  if (font.height < 0) {
    em_y = std::min<double>(-double(font.height), kMaxFontPixels);
    sized.cell_height = int32_t(std::lround(em_y * cell_units / upem));
  } else {
    sized.cell_height = font.height == 0 ? kDefaultCellHeight : std::min(font.height, kMaxFontPixels);
    em_y = sized.cell_height * upem / cell_units;
  }
  // A width scales the face so that its average character is that wide.
  const double em_x = font.width > 0
                          ? std::min<int32_t>(font.width, kMaxFontPixels) * upem /
                                std::max(face.average_width_units, 1)
                          : em_y;
  sized.char_width = std::max<FT_F26Dot6>(64, std::lround(std::min(em_x, 4.0 * kMaxFontPixels) * 64));
  sized.char_height = std::max<FT_F26Dot6>(64, std::lround(em_y * 64));
  sized.ascent = int32_t(std::lround(face.ascent_units * em_y / upem));
  sized.synthetic_bold = font.bold && !face.bold;
  return sized;
}

const TextRenderer::Glyph* TextRenderer::GlyphFor(Face& primary, const SizedFace& primary_size,
                                                  const FontRequest& font, char32_t code_point) {
  Face* face = &primary;
  SizedFace sized = primary_size;
  FT_UInt index = FT_Get_Char_Index(primary.ft, code_point);
  if (index == 0 && code_point >= 0x20) {
    if (Face* fallback = LoadFace(std::string(kFallbackFamily), font.bold)) {
      if (const FT_UInt other = FT_Get_Char_Index(fallback->ft, code_point); other != 0) {
        face = fallback;
        sized = Size(*fallback, font);
        index = other;
      }
    }
  }
  const auto key = std::make_tuple(static_cast<const Face*>(face), int32_t(sized.char_width),
                                   int32_t(sized.char_height), sized.synthetic_bold, uint32_t(index));
  if (auto found = glyphs_.find(key); found != glyphs_.end()) return found->second.get();
  if (glyphs_.size() >= kMaxCachedGlyphs) glyphs_.clear();

  auto glyph = std::make_unique<Glyph>();
  FT_Face ft = face->ft;
  if (FT_Set_Char_Size(ft, sized.char_width, sized.char_height, 72, 72) == 0 &&
      FT_Load_Glyph(ft, index, FT_LOAD_TARGET_MONO) == 0 &&
      FT_Render_Glyph(ft->glyph, FT_RENDER_MODE_MONO) == 0) {
    const FT_Bitmap& bitmap = ft->glyph->bitmap;
    glyph->left = ft->glyph->bitmap_left;
    glyph->top = ft->glyph->bitmap_top;
    glyph->width = int32_t(bitmap.width);
    glyph->rows = int32_t(bitmap.rows);
    glyph->advance = int32_t((ft->glyph->advance.x + 32) >> 6);
    glyph->bits.assign(size_t(glyph->width) * glyph->rows, 0);
    for (int32_t y = 0; y < glyph->rows; ++y) {
      const uint8_t* row = bitmap.buffer + ptrdiff_t(y) * bitmap.pitch;
      for (int32_t x = 0; x < glyph->width; ++x) {
        glyph->bits[size_t(y) * glyph->width + x] = (row[x >> 3] >> (7 - (x & 7))) & 1;
      }
    }
    if (sized.synthetic_bold) {
      // Made bold the way the platform did, the glyph overstruck one pixel to the right, except
      // that a gap of one pixel between two inked ones stays open: in a small cell (a capital M
      // of five pixels) the overstrike would fill the letter into a block.
      Glyph bold = *glyph;
      bold.width = glyph->width + 1;
      bold.advance = glyph->advance + 1;
      bold.bits.assign(size_t(bold.width) * bold.rows, 0);
      for (int32_t y = 0; y < glyph->rows; ++y) {
        const uint8_t* row = glyph->bits.data() + size_t(y) * glyph->width;
        auto inked = [&](int32_t x) { return x >= 0 && x < glyph->width && row[x] != 0; };
        for (int32_t x = 0; x < glyph->width; ++x) {
          if (!inked(x)) continue;
          bold.bits[size_t(y) * bold.width + x] = 1;
          const bool closes_gap = !inked(x + 1) && inked(x + 2);
          if (!closes_gap) bold.bits[size_t(y) * bold.width + x + 1] = 1;
        }
      }
      *glyph = std::move(bold);
    }
  }
  return glyphs_.emplace(key, std::move(glyph)).first->second.get();
}

std::u32string TextRenderer::CodePoints(std::string_view text) const {
  text = UpToNul(text);
  if (const std::optional<std::string> utf8 = ToUtf8(code_page_, text)) return DecodeUtf8(*utf8);
  // Text with bytes the code page does not define: convert what can be, '?' for the rest.
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const size_t n = CharLengthAt(code_page_, text, i);
    const std::optional<std::string> piece = ToUtf8(code_page_, text.substr(i, n));
    const std::u32string decoded = piece ? DecodeUtf8(*piece) : std::u32string();
    out += decoded.empty() ? std::u32string(U"?") : decoded;
    i += n;
  }
  return out;
}

template <typename Visit>
int32_t TextRenderer::Layout(const FontRequest& font, std::string_view text, Visit&& visit) {
  std::string family = default_family_;
  if (const std::string_view face_name = UpToNul(font.face); !face_name.empty()) {
    if (const std::optional<std::string> utf8 = ToUtf8(code_page_, face_name)) {
      family = SubstituteFace(*utf8);
    }
  }
  Face* face = LoadFace(family, font.bold);
  if (face == nullptr) face = LoadFace(default_family_, font.bold);
  if (face == nullptr) return 0;
  const SizedFace sized = Size(*face, font);
  int64_t pen = 0;
  for (const char32_t code_point : CodePoints(text)) {
    const Glyph* glyph = GlyphFor(*face, sized, font, code_point);
    visit(*glyph, pen, sized);
    pen = std::min<int64_t>(pen + glyph->advance, INT32_MAX / 2);
  }
  return int32_t(pen);
}

int32_t TextRenderer::Measure(const FontRequest& font, std::string_view text) {
  return Layout(font, text, [](const Glyph&, int64_t, const SizedFace&) {});
}

TextInk TextRenderer::Render(const FontRequest& font, std::string_view text) {
  TextInk ink;
  int64_t min_x = INT64_MAX, min_y = INT64_MAX, max_x = INT64_MIN, max_y = INT64_MIN;
  int32_t cell_height = 0;
  ink.advance = Layout(font, text, [&](const Glyph& g, int64_t pen, const SizedFace& sized) {
    cell_height = sized.cell_height;
    if (g.width == 0 || g.rows == 0) return;
    min_x = std::min(min_x, pen + g.left);
    max_x = std::max(max_x, pen + g.left + g.width);
    min_y = std::min<int64_t>(min_y, sized.ascent - g.top);
    max_y = std::max<int64_t>(max_y, sized.ascent - g.top + g.rows);
  });
  ink.cell_height = cell_height;
  if (min_x >= max_x || min_y >= max_y) return ink;
  ink.offset_x = int32_t(min_x);
  ink.offset_y = int32_t(min_y);
  ink.width = int32_t(max_x - min_x);
  ink.height = int32_t(max_y - min_y);
  ink.mask.assign(size_t(ink.width) * ink.height, 0);
  Layout(font, text, [&](const Glyph& g, int64_t pen, const SizedFace& sized) {
    const int64_t gx = pen + g.left - min_x;
    const int64_t gy = sized.ascent - g.top - min_y;
    for (int32_t y = 0; y < g.rows; ++y) {
      for (int32_t x = 0; x < g.width; ++x) {
        if (g.bits[size_t(y) * g.width + x] != 0) ink.mask[size_t(gy + y) * ink.width + size_t(gx + x)] = 1;
      }
    }
  });
  return ink;
}

}  // namespace wz
