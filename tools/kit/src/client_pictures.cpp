#include "tools/kit/client_pictures.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "client_art.h"
#include "platform/text/text_renderer.h"
#include "tools/kit/bmp_file.h"
#include "tools/kit/golfer_strips.h"
#include "tools/kit/hud_style.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/numbered_name.h"
#include "tools/kit/settings_and_texts.h"

namespace wz::tools {
namespace {

constexpr std::array<ButtonLook, 4> kLooks = {ButtonLook::kNormal, ButtonLook::kHover,
                                              ButtonLook::kPressed, ButtonLook::kOff};
constexpr std::array<std::string_view, 4> kStateSuffix = {"Up", "Ov", "Dn", "Di"};
// An empty face: the renderer's language's own (MS Gothic for JPN, Gulim for KOR, Arial for ENG).
constexpr std::string_view kLanguageFace = "";

// Names are joined piece by piece: GCC 12 warns wrongly about "literal" + std::string at -O3.
std::string Join(std::initializer_list<std::string_view> parts) {
  std::string joined;
  for (std::string_view part : parts) joined += part;
  return joined;
}

// A symbol button: a small HUD face with a drawn mark instead of a caption.
enum class Mark { kClose, kMinimise, kHelp, kLeft, kRight, kUp, kDown, kLeftPage, kRightPage };

void DrawMark(Canvas& c, Mark mark, Rgba ink) {
  const double w = c.width();
  const double h = c.height();
  const double cx = w / 2;
  const double cy = h / 2;
  const double s = std::min(w, h) * 0.26;
  const auto triangle = [&](double dx, double dy, double ox) {
    // A triangle pointing along (dx, dy) centred at (cx + ox, cy).
    const double px = -dy;
    const double py = dx;
    c.FillPolygon({cx + ox + dx * s, cy + dy * s, cx + ox - dx * s + px * s, cy - dy * s + py * s,
                   cx + ox - dx * s - px * s, cy - dy * s - py * s},
                  ink);
  };
  switch (mark) {
    case Mark::kClose:
      c.Line(cx - s, cy - s, cx + s, cy + s, 2, ink);
      c.Line(cx - s, cy + s, cx + s, cy - s, 2, ink);
      break;
    case Mark::kMinimise: c.Line(cx - s, cy + s * 0.6, cx + s, cy + s * 0.6, 2, ink); break;
    case Mark::kHelp:
      c.Ring(cx, cy - s * 0.35, s * 0.55, 1.6, ink);
      c.FillCircle(cx, cy + s * 0.95, 1.3, ink);
      break;
    case Mark::kLeft: triangle(-1, 0, 0); break;
    case Mark::kRight: triangle(1, 0, 0); break;
    case Mark::kUp: triangle(0, -1, 0); break;
    case Mark::kDown: triangle(0, 1, 0); break;
    case Mark::kLeftPage:
      triangle(-1, 0, -s * 0.6);
      triangle(-1, 0, s * 0.6);
      break;
    case Mark::kRightPage:
      triangle(1, 0, -s * 0.6);
      triangle(1, 0, s * 0.6);
      break;
  }
}

Canvas MarkButton(int32_t w, int32_t h, Mark mark, ButtonLook look) {
  Canvas c(w, h);
  HudPanel(c, 0, 0, w, h, std::min(w, h) * 0.3, look);
  const Rgba ink = look == ButtonLook::kHover ? Rgba{255, 236, 160, 255}
                   : look == ButtonLook::kOff ? Rgba{150, 150, 150, 255}
                                              : kHudWhite;
  DrawMark(c, mark, ink);
  return c;
}

void AddStates(std::vector<ClientPicture>& out, std::string_view stem, bool disabled,
               const std::function<Canvas(ButtonLook)>& paint) {
  for (size_t i = 0; i < kLooks.size(); ++i) {
    if (i == 3 && !disabled) break;
    out.push_back({Join({stem, kStateSuffix[i], ".bmp"}), paint(kLooks[i])});
  }
}

// The chosen tab of a row: lit gold with a navy caption, unlike the grey of a button that cannot
// be used.
Canvas SelectedButton(TextRenderer& text, int32_t w, int32_t h, std::string_view caption, int32_t font) {
  Canvas c(w, h);
  const double radius = std::min(w, h) * 0.3;
  c.FillRoundRect(1, 2, w - 1, h - 1, radius, kHudShadow);
  c.FillRoundRect(0, 0, w - 1, h - 1, radius, Rgba{255, 244, 208, 255});
  c.FillRoundRect(1.5, 1.5, w - 4, h - 4, std::max(1.0, radius - 1.5), kHudGold);
  c.FillRoundRect(2.5, 2.5, w - 6, (h - 5) / 2.0, std::max(1.0, radius - 2.5), Rgba{255, 255, 255, 70});
  CaptionStyle style = HudCaption(font, kHudNavy);
  style.font.face = std::string(kLanguageFace);
  style.shadow = kClear;
  DrawCaptionCentred(c, text, style, caption, w / 2, h / 2 - 1);
  return c;
}

// A small rounded tag with a short text (level icons, room marks); its corners are transparent.
Canvas Tag(TextRenderer& text, int32_t w, int32_t h, std::string_view caption, Rgba fill,
           Rgba ink = kHudWhite) {
  Canvas c(w, h);
  c.FillRoundRect(0, 0, w, h, 4, Shade(fill, 0.55));
  c.FillRoundRect(1, 1, w - 2, h - 2, 3, fill);
  const CaptionStyle style = Fitted(text, ClientCaption(h - 4, ink), caption, w - 4);
  DrawCaptionCentred(c, text, style, caption, w / 2, h / 2 - 1);
  return c;
}

// The level colours: green beginners, blue, purple, red and gold for the best.
Rgba LevelColour(int32_t level) {
  static constexpr std::array<uint32_t, 6> kTiers = {0x3C9A3C, 0x2F7FD0, 0x6A4FC8,
                                                     0xC8463C, 0xD8A030, 0x303030};
  return FromHex(kTiers[static_cast<size_t>(std::min(level / 3, 5))]);
}

// The room's golfer picture (60 x 45): the golfer at address from the head to the knees, against
// the sky over a fairway, in a gold frame.
Canvas GolferPortrait(int32_t sex, int32_t type) {
  constexpr int32_t kWidth = 60;
  constexpr int32_t kHeight = 45;
  const Canvas golfer = SmallGolfer(sex, type, 0);
  // The golfer's extent in its frame.
  int32_t left = golfer.width(), right = 0, top = golfer.height(), bottom = 0;
  for (int32_t y = 0; y < golfer.height(); ++y) {
    for (int32_t x = 0; x < golfer.width(); ++x) {
      if (golfer.At(x, y).a < 128) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  Canvas c(kWidth, kHeight);
  c.VerticalGradient(0, 0, kWidth, kHeight * 2 / 3, FromHex(0x7FAEE0), FromHex(0xCFE3F2));
  c.VerticalGradient(0, kHeight * 2 / 3, kWidth, kHeight - kHeight * 2 / 3, FromHex(0x6FB852),
                     FromHex(0x4E9A3A));
  // Three quarters of the golfer from the top of the head, as high as the picture less a margin.
  const int32_t shown = std::max(1, (bottom - top) * 3 / 4);
  const int32_t out_height = kHeight - 3;
  const int32_t span = std::max(1, right - left + 1);
  const int32_t out_width = std::min(kWidth - 4, std::max(1, span * out_height / shown));
  const int32_t source_width = out_width * shown / out_height;
  const int32_t centre = (left + right) / 2;
  c.Draw(Shrunk(golfer, centre - source_width / 2, top, source_width, shown, out_width, out_height),
         (kWidth - out_width) / 2, 3);
  c.FrameRect(0, 0, kWidth, kHeight, kHudGold);
  return c;
}

}  // namespace

// A room's level in any language: a tag of the level's colour with as many of its three pips lit
// as the level is hard (one for beginners, three for the hard level).
Canvas LevelPips(int32_t lit, Rgba fill, int32_t width, int32_t height) {
  Canvas c(width, height);
  c.FillRoundRect(0, 0, width, height, 4, Shade(fill, 0.55));
  c.FillRoundRect(1, 1, width - 2, height - 2, 3, fill);
  const double pitch = width / 4.0;
  const double radius = height * 0.2;
  for (int32_t pip = 0; pip < 3; ++pip) {
    const double x = pitch * (pip + 1);
    if (pip < lit) {
      c.FillCircle(x, height / 2.0, radius, kHudWhite);
    } else {
      c.Ring(x, height / 2.0, radius * 0.8, 1.1, Rgba{255, 255, 255, 150});
    }
  }
  return c;
}

Canvas LockMark() {
  Canvas c(16, 16);
  c.Ring(8, 6, 4, 2, kHudGold);
  c.FillRoundRect(2, 7, 12, 8, 2, kHudGold);
  c.FillCircle(8, 10.5, 1.5, kHudNavy);
  return c;
}

Canvas StarMark(Rgba fill) {
  Canvas c(16, 16);
  std::vector<double> points;
  for (int i = 0; i < 10; ++i) {
    const double r = i % 2 == 0 ? 7.5 : 3.2;
    const double a = -std::numbers::pi / 2 + i * std::numbers::pi / 5;
    points.push_back(8 + r * std::cos(a));
    points.push_back(8.5 + r * std::sin(a));
  }
  c.FillPolygon(points, fill);
  return c;
}

CaptionStyle ClientCaption(int32_t height, Rgba colour) {
  CaptionStyle style = HudCaption(height, colour);
  style.font.face = std::string(kLanguageFace);
  return style;
}

std::vector<ClientPicture> ClientPublicPictures(TextRenderer& latin, int32_t golfer_types) {
  std::vector<ClientPicture> out;
  // The server buttons carry no caption: the client draws each server's name on them. Two columns
  // from 160 and 410 leave them 212 wide, centred on the screen.
  AddStates(out, "BServer", false, [&](ButtonLook look) { return HudButton(latin, 212, 40, "", look); });
  const auto marks = {std::pair{"BSmallClose", Mark::kClose}, std::pair{"BSmallMini", Mark::kMinimise},
                      std::pair{"BSmallHelp", Mark::kHelp}};
  for (const auto& [stem, mark] : marks) {
    AddStates(out, stem, false, [mark](ButtonLook look) { return MarkButton(16, 16, mark, look); });
  }
  AddStates(out, "BPrev", false, [](ButtonLook l) { return MarkButton(22, 20, Mark::kLeft, l); });
  AddStates(out, "BNext", false, [](ButtonLook l) { return MarkButton(22, 20, Mark::kRight, l); });
  AddStates(out, "BPrevPg", false, [](ButtonLook l) { return MarkButton(26, 20, Mark::kLeftPage, l); });
  AddStates(out, "BNextPg", false, [](ButtonLook l) { return MarkButton(26, 20, Mark::kRightPage, l); });
  AddStates(out, "BOptLeft", true, [](ButtonLook l) { return MarkButton(22, 22, Mark::kLeft, l); });
  AddStates(out, "BOptRight", true, [](ButtonLook l) { return MarkButton(22, 22, Mark::kRight, l); });
  AddStates(out, "BOptUp", true, [](ButtonLook l) { return MarkButton(22, 22, Mark::kUp, l); });
  AddStates(out, "BOptDn", true, [](ButtonLook l) { return MarkButton(22, 22, Mark::kDown, l); });
  AddStates(out, "BClubScL", false, [](ButtonLook l) { return MarkButton(44, 110, Mark::kLeft, l); });
  AddStates(out, "BClubScR", false, [](ButtonLook l) { return MarkButton(44, 110, Mark::kRight, l); });

  // Level icons as the information window's 32 x 16.
  for (int32_t level = 0; level < 18; ++level) {
    out.push_back({NumberedName("Le", level, ".bmp"), Tag(latin, 32, 16, Join({"L", std::to_string(level + 1)}),
                                              LevelColour(level))});
  }
  for (int32_t champ = 0; champ < 6; ++champ) {
    out.push_back({NumberedName("ChampLe", champ, ".bmp"),
                   Tag(latin, 32, 16, Join({"C", std::to_string(champ + 1)}), kHudGold, kHudNavy)});
  }
  for (size_t i = 0; i < kGameLevelNames.size(); ++i) {
    out.push_back({Join({"PGameLevel_", std::to_string(i), ".bmp"}),
                   LevelPips(static_cast<int32_t>(kGameLevelNames.size() - i),
                             FromHex(kGameLevelNames[i].tag_colour), 34, 16)});
  }
  out.push_back({"PRoomSecret.bmp", LockMark()});
  out.push_back({"Pre.bmp", StarMark(kHudGold)});
  // As large as the room's chat window, so its frame is the window's edge.
  Canvas chat_back(483, 147);
  chat_back.FillRect(0, 0, 483, 147, FromHex(0x0C1230));  // the dark field of the client's text boxes
  chat_back.FrameRect(0, 0, 483, 147, kHudNavyLight);
  out.push_back({"PChatBack.bmp", chat_back});
  // The popup's top part, cut where its buttons end, and its rounded lower edge.
  Canvas popup = ClientPanel(150, 274);
  popup.FillRect(16, 52, 118, 1, kHudGold);  // under the user's ID
  out.push_back({"PUButton.bmp", std::move(popup)});
  const Canvas edge = ClientPanel(150, 40);
  Canvas popup_bottom(150, 14);
  for (int32_t y = 0; y < 14; ++y) {
    for (int32_t x = 0; x < 150; ++x) popup_bottom.Set(x, y, edge.At(x, 26 + y));
  }
  out.push_back({"PUButtonBo.bmp", popup_bottom});
  for (int32_t type = 0; type < golfer_types; ++type) {
    out.push_back({NumberedName("M", type, ".bmp"), GolferPortrait(0, type)});
    out.push_back({NumberedName("W", type, ".bmp"), GolferPortrait(1, type)});
  }
  return out;
}

std::vector<ClientPicture> ClientLanguagePictures(const LanguageTexts& texts, TextRenderer& text) {
  const Say say = [&](std::string_view english, std::string_view korean, std::string_view japanese) {
    return ToLanguageCodePage(texts, std::string(InLanguage(texts, english, korean, japanese)));
  };
  std::vector<ClientPicture> out;
  for (const CaptionButton& b : ClientCaptionButtons()) {
    const std::string caption = say(b.english, b.korean, b.japanese);
    const int32_t font = CaptionButtonFont(text, b, caption);
    AddStates(out, b.stem, b.off == OffPicture::kDimmed, [&](ButtonLook look) {
      return HudButton(text, b.width, b.height, caption, look, font, kLanguageFace);
    });
    if (b.off == OffPicture::kSelected) {
      out.push_back({Join({b.stem, "Di.bmp"}), SelectedButton(text, b.width, b.height, caption, font)});
    }
  }
  for (const TileButton& tile : ClientTileButtons()) {
    const std::string caption = say(tile.english, tile.korean, tile.japanese);
    AddStates(out, tile.stem, false, [&](ButtonLook look) { return PaintTile(text, tile.mark, caption, look); });
  }
  // The team marks of the player rows and the team buttons' disabled pictures (47 x 21): dim, and
  // selected with a gold ring.
  for (const std::string_view team : {"A", "B"}) {
    out.push_back({Join({"BTeam", team, "Di.bmp"}),
                   HudButton(text, 47, 21, team, ButtonLook::kOff, 13, kLanguageFace)});
    Canvas selected(47, 21);
    selected.FillRoundRect(0, 0, 47, 21, 7, kHudGold);
    selected.Draw(HudButton(text, 43, 17, team, ButtonLook::kHover, 12, kLanguageFace), 2, 2);
    out.push_back({Join({"BTeam", team, "Se.bmp"}), selected});
  }

  out.push_back({"FChatBack.bmp", TitledBackdrop(text, say, 1)});
  out.push_back({"PServerBack.bmp", ServerBackground(text, say)});
  out.push_back({"FLobby.bmp", LobbyBackground(text, say)});
  out.push_back({"FChatRoom.bmp", RoomBackground(text, say)});

  const CaptionStyle title = ClientCaption(20, kHudGold);
  const auto titled = [&](std::string_view name, int32_t w, int32_t h, std::string_view english,
                          std::string_view korean, std::string_view japanese) {
    Canvas c(w, h);
    c.FillRoundRect(0, 0, w, h, h * 0.3, kHudNavy);
    c.FillRect(8, h - 3, w - 16, 2, kHudGold);
    DrawCaptionCentred(c, text, title, say(english, korean, japanese), w / 2, h / 2 - 1);
    out.push_back({std::string(name), std::move(c)});
  };
  titled("PServerTitle.bmp", 510, 44, "Choose a server", "서버 선택", "サーバー選択");
  titled("PLoginTitle.bmp", 445, 34, "Log in", "로그인", "ログイン");
  titled("PClubTitle.bmp", 308, 40, "Choose a club", "골프장 선택", "クラブ選択");

  Canvas login = ClientPanel(475, 358);
  // The labels end before the client's boxes, 89 pixels into the panel.
  for (const auto& [caption, top] : {std::pair{say("ID", "아이디", "ID"), 230},
                                     std::pair{say("Password", "비밀번호", "パスワード"), 255}}) {
    FittedCaption(login, text, ClientCaption(13, kHudWhite), caption, 24, top, 62);
  }
  out.push_back({"PLoginBack.bmp", std::move(login)});

  for (ClientPicture& dialog : DialogBackgrounds(text, say)) out.push_back(std::move(dialog));

  const std::array<std::tuple<std::string_view, std::string_view, std::string_view, std::string_view,
                              uint32_t>,
                   5>
      marks = {{{"PRoomMain.bmp", "HOST", "방장", "ホスト", 0xD8A030},
                {"PReady.bmp", "READY", "준비", "準備", 0x3C9A3C},
                {"PPayment.bmp", "PAY", "유료", "有料", 0xC8463C},
                {"PNotUse.bmp", "N/A", "불가", "不可", 0x606060},
                {"PFree.bmp", "FREE", "무료", "無料", 0x2F7FD0}}};
  for (const auto& [name, english, korean, japanese, colour] : marks) {
    out.push_back({std::string(name), Tag(text, 48, 18, say(english, korean, japanese), FromHex(colour))});
  }
  for (ClientPicture& club : ClubPictures(text, say)) out.push_back(std::move(club));
  return out;
}

void WriteClientPictures(KitOutput& out, int32_t golfer_types) {
  TextRenderer latin("ENG");
  if (!latin.IsReady()) throw std::runtime_error("no font for the client's pictures");
  for (const ClientPicture& p : ClientPublicPictures(latin, golfer_types)) {
    out.WriteBytes("ChatImg/Public/" + p.name, WriteBmp24(p.canvas));
  }
  for (const LanguageTexts& texts : KitLanguages()) {
    TextRenderer text(texts.language);
    if (!text.IsReady()) throw std::runtime_error("no font for the client's captions");
    for (const ClientPicture& p : ClientLanguagePictures(texts, text)) {
      out.WriteBytes("ChatImg/" + std::string(texts.language) + "/" + p.name, WriteBmp24(p.canvas));
    }
  }
}

}  // namespace wz::tools
