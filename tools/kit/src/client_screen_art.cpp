// The backgrounds of the client's full-window screens. Each frames the places where its screen puts
// its controls, so the controls sit in panels and boxes made for them.

#include <array>

#include "client_art.h"
#include "platform/text/text_renderer.h"

namespace wz::tools {
namespace {

constexpr Rgba kDeepNavy = {12, 18, 48, 255};     // the lobby's even rows, the client's fields
constexpr Rgba kRowNavy = {23, 34, 82, 255};      // the lobby's odd rows

// A thin gold line across a panel, between its parts.
void Divider(Canvas& c, int32_t x, int32_t y, int32_t w) {
  c.FillRect(x, y, w, 1, Rgba{kHudGold.r, kHudGold.g, kHudGold.b, 110});
}

// What the marks of a room row mean, in the free place left of the list's paging (246 to 518,
// 96 to 118): the star of a premium club and the three level tags, smaller than in the rows. The
// lock of a secret room needs no word: the room's own option is called so.
void DrawRoomMarksLegend(Canvas& c, TextRenderer& text, const Say& say) {
  struct Entry {
    Canvas mark;
    std::string caption;
  };
  const auto level = [&](size_t n) {
    const GameLevelName& name = kGameLevelNames[n];
    return Entry{LevelPips(static_cast<int32_t>(kGameLevelNames.size() - n), FromHex(name.tag_colour), 26, 12),
                 say(name.english, name.korean, name.japanese)};
  };
  // Beginners first, as the room's level buttons stand.
  const std::array<Entry, 4> entries = {
      {{StarMark(kHudGold), say("Premium", "프리미엄", "プレミアム")}, level(2), level(1), level(0)}};
  constexpr int32_t kLeft = 248;
  constexpr int32_t kRight = 516;
  constexpr int32_t kGap = 8;
  CaptionStyle style = ClientCaption(12, kHudWhite);
  const auto width = [&](const CaptionStyle& s) {
    int32_t w = -kGap;
    for (const Entry& e : entries) w += e.mark.width() + 3 + text.Measure(s.font, e.caption) + kGap;
    return w;
  };
  while (style.font.height > 9 && width(style) > kRight - kLeft) --style.font.height;
  int32_t x = kLeft;
  for (const Entry& e : entries) {
    c.Draw(e.mark, x, 107 - e.mark.height() / 2);
    x += e.mark.width() + 3;
    DrawCaption(c, text, style, e.caption, x, 107 - style.font.height / 2 - 1);
    x += text.Measure(style.font, e.caption) + kGap;
  }
}

}  // namespace

Canvas TitledBackdrop(TextRenderer& text, const Say& say, uint32_t seed) {
  Canvas c = ClientBackdrop(782, 542, seed);
  DrawCaption(c, text, ClientCaption(16, kHudGold), say("Tarvel Golf", "타벨 골프", "タベルゴルフ"), 12, 9);
  return c;
}

Canvas ServerBackground(TextRenderer& text, const Say& say) {
  Canvas c = TitledBackdrop(text, say, 2);
  // The welcome lines (136 to 240 down) and the server buttons: two columns of 212 from 160 and
  // 410, rows 44 apart from 296, under the caption at 274.
  c.Draw(ClientPanel(530, 104), 126, 150);
  c.Draw(ClientPanel(530, 136), 126, 266);
  // Under the servers the fairway leads to a green with its flag, so the screen's lower part is a
  // view rather than an empty field.
  c.FillEllipse(391, 478, 150, 30, Rgba{0, 0, 0, 50});
  c.FillEllipse(391, 474, 146, 27, FromHex(0x7CC95E));
  c.FillEllipse(391, 472, 120, 20, FromHex(0x8ADC6E));
  c.FillEllipse(391, 476, 7, 3, FromHex(0x1E3A14));
  c.Line(391, 476, 391, 418, 2, kHudWhite);
  c.FillPolygon({392, 418, 426, 428, 392, 438}, FromHex(0xE03C32));
  c.FillCircle(352, 480, 3.5, kHudWhite);
  return c;
}

Canvas LobbyBackground(TextRenderer& text, const Say& say) {
  Canvas c = TitledBackdrop(text, say, 3);
  // The band at the top is deeper here: it holds the notice strip the client shows across the top
  // (192, 8; 517 x 41).
  c.VerticalGradient(1, 0, 780, 56, kHudNavyLight, kHudNavy);
  c.FillRect(1, 56, 780, 2, kHudGold);
  DrawCaption(c, text, ClientCaption(16, kHudGold), say("Tarvel Golf", "타벨 골프", "タベルゴルフ"), 12, 9);
  Inset(c, 190, 6, 521, 45, Shade(kHudNavy, 0.8));

  // The lobby chat: its lines (32, 374; 188 x 111) and its input (31, 488; 189 x 20), under the
  // user list (26, 66).
  c.Draw(ClientPanel(208, 170), 22, 350);
  FittedCaption(c, text, ClientCaption(12, kHudGold), say("Lobby chat", "대기실 채팅", "ロビーチャット"),
                34, 355, 180);

  // The room list: the server's name (252, 74), the server button (404, 69), the list kinds
  // (520, 69 ...), the pages (522 to 740, 96), the column captions and ten rows of 515 x 26 from
  // 248, 144.
  c.Draw(ClientPanel(534, 350), 238, 60);
  Inset(c, 246, 68, 152, 26, kDeepNavy);
  c.FillRect(246, 120, 520, 22, Shade(kHudNavyLight, 0.8));
  // Hairlines between the columns: number, marks and name, players, host, the buttons.
  for (const int32_t x : {282, 554, 595, 664}) c.FillRect(x, 123, 1, 16, Rgba{255, 255, 255, 70});
  const CaptionStyle column = ClientCaption(12, kHudWhite);
  // Each caption keeps 3 pixels clear of the hairlines on either side of its column.
  const struct {
    std::string_view english, korean, japanese;
    int32_t left, width;
    bool centred;  // the number, the players and the buttons are centred over their columns
  } columns[] = {{"No.", "번호", "番号", 248, 34, true},
                 {"Room", "방 제목", "部屋名", 360, 190, false},
                 {"Players", "인원", "人数", 557, 36, true},
                 {"Host", "방장", "ホスト", 600, 62, false},
                 {"Join / Watch", "참가 / 관전", "参加 / 観戦", 667, 94, true}};
  for (const auto& col : columns) {
    const std::string caption = say(col.english, col.korean, col.japanese);
    const CaptionStyle style = Fitted(text, column, caption, col.width);
    const int32_t w = text.Measure(style.font, caption);
    DrawCaption(c, text, style, caption, col.centred ? col.left + (col.width - w) / 2 : col.left, 124);
  }
  c.FillRect(247, 143, 517, 262, Shade(kHudGold, 0.7));
  for (int32_t row = 0; row < 10; ++row) {
    c.FillRect(248, 144 + 26 * row, 515, 26, row % 2 == 0 ? kDeepNavy : kRowNavy);
  }
  DrawRoomMarksLegend(c, text, say);
  return c;
}

Canvas RoomBackground(TextRenderer& text, const Say& say) {
  Canvas c = TitledBackdrop(text, say, 4);
  // The four players: golfer pictures (34, 73 / 171 / 269 / 367; 60 x 45), their buttons, marks,
  // IDs (36, 126 ...) and balls (35, 149 ...), one card each.
  c.Draw(ClientPanel(212, 410), 22, 62);
  constexpr std::array<int32_t, 4> kGolferTops = {73, 171, 269, 367};
  for (size_t k = 0; k < kGolferTops.size(); ++k) {
    if (k > 0) Divider(c, 32, kGolferTops[k] - 6, 192);
    c.FrameRect(33, kGolferTops[k] - 1, 62, 47, kHudGold);
  }
  // The watcher and user list buttons (43, 484 and 130, 484; 85 x 26).
  c.Draw(ClientPanel(196, 40), 38, 477);
  // The room's settings: the panels the client lays behind its captions and boxes sit on this.
  c.Draw(ClientPanel(524, 152), 238, 62);
  // The chat: its window (246, 225; 486 x 149), scroll bar (733) and macro box (245, 380).
  c.Draw(ClientPanel(524, 190), 238, 217);
  c.FillRect(245, 224, 506, 151, Shade(kHudGold, 0.7));
  return c;
}

}  // namespace wz::tools
