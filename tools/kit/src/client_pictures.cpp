#include "tools/kit/client_pictures.h"

#include <cmath>
#include <cstdio>
#include <functional>
#include <numbers>
#include <stdexcept>
#include <tuple>

#include "platform/text/text_renderer.h"
#include "tools/kit/bmp_file.h"
#include "tools/kit/course_catalog.h"
#include "tools/kit/golfer_strips.h"
#include "tools/kit/hud_style.h"
#include "tools/kit/kit_output.h"
#include "tools/kit/settings_and_texts.h"

namespace wz {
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

std::string Numbered(std::string_view stem, int32_t n, std::string_view tail = ".bmp") {
  char digits[8];
  std::snprintf(digits, sizeof digits, "%02d", n);
  return std::string(stem) + digits + std::string(tail);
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

// A small rounded tag with a short text (level icons, room marks).
Canvas Tag(TextRenderer& text, int32_t w, int32_t h, std::string_view caption, Rgba fill,
           Rgba ink = kHudWhite) {
  Canvas c(w, h);
  // Square corners: the client shows these pictures without a transparent colour.
  c.FillRect(0, 0, w, h, Shade(fill, 0.55));
  c.FillRect(1, 1, w - 2, h - 2, fill);
  DrawCaptionCentred(c, text, ClientCaption(h - 4, ink), caption, w / 2, h / 2 - 1);
  return c;
}

// The style made smaller, down to 9 pixels, until the caption is at most `width` wide.
CaptionStyle Fitted(TextRenderer& text, CaptionStyle style, std::string_view caption, int32_t width) {
  while (style.font.height > 9 && text.Measure(style.font, caption) > width) --style.font.height;
  return style;
}

// The level colours: green beginners, blue, purple, red and gold for the best.
Rgba LevelColour(int32_t level) {
  static constexpr std::array<uint32_t, 6> kTiers = {0x3C9A3C, 0x2F7FD0, 0x6A4FC8,
                                                     0xC8463C, 0xD8A030, 0x303030};
  return FromHex(kTiers[static_cast<size_t>(std::min(level / 3, 5))]);
}

Canvas Lock() {
  Canvas c(16, 16);
  c.Ring(8, 6, 4, 2, kHudGold);
  c.FillRoundRect(2, 7, 12, 8, 2, kHudGold);
  c.FillCircle(8, 10.5, 1.5, kHudNavy);
  return c;
}

Canvas Star(Rgba fill) {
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

// A golfer standing at address on a light stage, for the room's player rows.
Canvas GolferPortrait(int32_t sex, int32_t type) {
  Canvas c(76, 110);
  c.FillRoundRect(0, 0, 76, 110, 8, kHudGold);
  c.VerticalGradient(2, 2, 72, 106, FromHex(0xCFE3F2), FromHex(0x5FA845));
  const Canvas golfer = SmallGolfer(sex, type, 0);
  c.Draw(golfer, (76 - golfer.width()) / 2, 108 - golfer.height());
  return c;
}

}  // namespace

CaptionStyle ClientCaption(int32_t height, Rgba colour) {
  CaptionStyle style = HudCaption(height, colour);
  style.font.face = std::string(kLanguageFace);
  return style;
}

std::vector<ClientPicture> ClientPublicPictures(TextRenderer& latin, int32_t golfer_types) {
  std::vector<ClientPicture> out;
  // The server buttons carry no caption: the client draws each server's name on them.
  AddStates(out, "BServer", false, [&](ButtonLook look) { return HudButton(latin, 240, 44, "", look); });
  const auto marks = {std::pair{"BSmallClose", Mark::kClose}, std::pair{"BSmallMini", Mark::kMinimise},
                      std::pair{"BSmallHelp", Mark::kHelp}};
  for (const auto& [stem, mark] : marks) {
    AddStates(out, stem, false, [mark](ButtonLook look) { return MarkButton(18, 18, mark, look); });
  }
  AddStates(out, "BPrev", false, [](ButtonLook l) { return MarkButton(22, 20, Mark::kLeft, l); });
  AddStates(out, "BNext", false, [](ButtonLook l) { return MarkButton(22, 20, Mark::kRight, l); });
  AddStates(out, "BPrevPg", false, [](ButtonLook l) { return MarkButton(26, 20, Mark::kLeftPage, l); });
  AddStates(out, "BNextPg", false, [](ButtonLook l) { return MarkButton(26, 20, Mark::kRightPage, l); });
  AddStates(out, "BOptLeft", true, [](ButtonLook l) { return MarkButton(20, 20, Mark::kLeft, l); });
  AddStates(out, "BOptRight", true, [](ButtonLook l) { return MarkButton(20, 20, Mark::kRight, l); });
  AddStates(out, "BOptUp", true, [](ButtonLook l) { return MarkButton(20, 20, Mark::kUp, l); });
  AddStates(out, "BOptDn", true, [](ButtonLook l) { return MarkButton(20, 20, Mark::kDown, l); });
  AddStates(out, "BClubScL", false, [](ButtonLook l) { return MarkButton(44, 110, Mark::kLeft, l); });
  AddStates(out, "BClubScR", false, [](ButtonLook l) { return MarkButton(44, 110, Mark::kRight, l); });

  for (int32_t level = 0; level < 18; ++level) {
    out.push_back({Numbered("Le", level), Tag(latin, 34, 15, Join({"L", std::to_string(level + 1)}),
                                              LevelColour(level))});
  }
  for (int32_t champ = 0; champ < 6; ++champ) {
    out.push_back({Numbered("ChampLe", champ),
                   Tag(latin, 34, 15, Join({"C", std::to_string(champ + 1)}), kHudGold, kHudNavy)});
  }
  for (size_t i = 0; i < kGameLevelNames.size(); ++i) {
    out.push_back({Join({"PGameLevel_", std::to_string(i), ".bmp"}),
                   Tag(latin, 34, 16, kGameLevelNames[i].tag, FromHex(kGameLevelNames[i].tag_colour))});
  }
  out.push_back({"PRoomSecret.bmp", Lock()});
  out.push_back({"Pre.bmp", Star(kHudGold)});
  // As large as the room's chat window, so its frame is the window's edge.
  Canvas chat_back(483, 147);
  chat_back.FillRect(0, 0, 483, 147, FromHex(0xF4F6FA));
  chat_back.FrameRect(0, 0, 483, 147, kHudNavyLight);
  out.push_back({"PChatBack.bmp", chat_back});
  Canvas popup = ClientPanel(150, 274);
  out.push_back({"PUButton.bmp", popup});
  Canvas popup_bottom(150, 8);
  popup_bottom.FillRoundRect(0, -8, 150, 16, 6, kHudGold);
  out.push_back({"PUButtonBo.bmp", popup_bottom});
  for (int32_t type = 0; type < golfer_types; ++type) {
    out.push_back({Numbered("M", type), GolferPortrait(0, type)});
    out.push_back({Numbered("W", type), GolferPortrait(1, type)});
  }
  return out;
}

std::vector<ClientPicture> ClientLanguagePictures(const LanguageTexts& texts, TextRenderer& text) {
  const auto say = [&](std::string_view english, std::string_view korean, std::string_view japanese) {
    return ToLanguageCodePage(texts, std::string(InLanguage(texts, english, korean, japanese)));
  };
  std::vector<ClientPicture> out;
  for (const CaptionButton& b : ClientCaptionButtons()) {
    const std::string caption = say(b.english, b.korean, b.japanese);
    const int32_t font = std::min<int32_t>(b.height - 8, 14);
    AddStates(out, b.stem, b.disabled, [&](ButtonLook look) {
      return HudButton(text, b.width, b.height, caption, look, font, kLanguageFace);
    });
  }
  // The team buttons' marks: dim, and selected with a gold ring.
  for (const std::string_view team : {"A", "B"}) {
    out.push_back({Join({"BTeam", team, "Di.bmp"}),
                   HudButton(text, 40, 24, team, ButtonLook::kOff, 14, kLanguageFace)});
    Canvas selected = HudButton(text, 40, 24, team, ButtonLook::kHover, 14, kLanguageFace);
    selected.FrameRect(0, 0, 40, 24, kHudGold);
    out.push_back({Join({"BTeam", team, "Se.bmp"}), selected});
  }

  const CaptionStyle title = ClientCaption(20, kHudGold);
  const CaptionStyle band = ClientCaption(16, kHudGold);
  const auto backdrop = [&](uint32_t seed) {
    Canvas c = ClientBackdrop(782, 542, seed);
    DrawCaption(c, text, band, say("Tarvel Golf", "타벨 골프", "タベルゴルフ"), 12, 9);
    return c;
  };
  out.push_back({"FChatBack.bmp", backdrop(1)});
  // The server screen's welcome panel and the button area sit in its backdrop.
  Canvas server_back = backdrop(2);
  server_back.Draw(ClientPanel(526, 108), 120, 150);
  server_back.Draw(ClientPanel(520, 136), 131, 268);
  out.push_back({"PServerBack.bmp", std::move(server_back)});
  out.push_back({"FLobby.bmp", backdrop(3)});
  out.push_back({"FChatRoom.bmp", backdrop(4)});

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
    DrawCaption(login, text, Fitted(text, ClientCaption(13, kHudWhite), caption, 62), caption, 24, top);
  }
  out.push_back({"PLoginBack.bmp", std::move(login)});

  // Dialog backgrounds: a panel with its title.
  const struct {
    std::string_view name;
    int32_t w, h;
    std::string_view english, korean, japanese;
  } dialogs[] = {
      {"FInfo.bmp", 304, 240, "Notice", "알림", "お知らせ"},
      {"FGameSel.bmp", 394, 290, "Welcome", "환영합니다", "ようこそ"},
      {"FSetting.bmp", 296, 232, "Options", "설정", "設定"},
      {"FHotKey.bmp", 382, 340, "Chat hot keys", "채팅 단축키", "チャットホットキー"},
      {"FCreateRoom.bmp", 296, 220, "New room", "방 만들기", "部屋を作る"},
      {"FRoomPass.bmp", 296, 180, "Room password", "방 비밀번호", "部屋のパスワード"},
      {"FFriendList.bmp", 380, 380, "Friends", "친구 목록", "友だちリスト"},
      {"FAddFriend.bmp", 300, 180, "Add a friend", "친구 추가", "友だち追加"},
      {"FFriendKind.bmp", 300, 180, "Friend group", "친구 그룹", "友だちグループ"},
      {"FObserver.bmp", 201, 200, "", "", ""},  // its rows start at the top
      {"FSendMemo.bmp", 360, 300, "Write a memo", "쪽지 쓰기", "メモを書く"},
      {"FMemoBox.bmp", 360, 356, "Memos", "쪽지함", "メモ一覧"},  // room for the buttons at 314
      {"FUserInfo.bmp", 330, 250, "Player", "사용자 정보", "プレイヤー情報"},
      {"FUserList.bmp", 196, 280, "", "", ""},
  };
  for (const auto& d : dialogs) {
    Canvas c = ClientPanel(d.w, d.h);
    // Dialog backgrounds are drawn whole: the corners take the panel's trim, not the key.
    Canvas opaque(d.w, d.h, kHudNavy);
    opaque.Draw(c, 0, 0);
    if (!d.english.empty()) {
      DrawCaptionCentred(opaque, text, ClientCaption(16, kHudGold), say(d.english, d.korean, d.japanese), d.w / 2, 24);
      opaque.FillRect(16, 42, d.w - 32, 1, kHudGold);
    }
    if (d.name == "FCreateRoom.bmp") {
      // The dialog's name box and place count start 97 pixels in; their captions end before.
      for (const auto& [caption, top] : {std::pair{say("Room name", "방 제목", "部屋名"), 85},
                                         std::pair{say("Players", "인원", "人数"), 122}}) {
        DrawCaption(opaque, text, Fitted(text, ClientCaption(13, kHudWhite), caption, 72), caption,
                    20, top);
      }
    }
    out.push_back({std::string(d.name), std::move(opaque)});
  }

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

  // Club pictures: small and large, and the large one as a button of the club picker.
  const auto& clubs = KitClubs();
  for (size_t n = 0; n < clubs.size(); ++n) {
    const int32_t club = static_cast<int32_t>(n);
    const std::string name = say(clubs[n].name_english, clubs[n].name_korean, clubs[n].name_japanese);
    const auto picture = [&](int32_t w, int32_t h, ButtonLook look) {
      Canvas c = ClientBackdrop(w, h, 10 + static_cast<uint32_t>(club));
      if (look == ButtonLook::kHover) c.FrameRect(1, 1, w - 2, h - 2, kHudGold);
      if (look == ButtonLook::kPressed) c.FillRect(0, 0, w, h, Rgba{0, 0, 0, 60});
      c.FillRect(0, h - 26, w, 26, Rgba{19, 28, 70, 210});
      DrawCaptionCentred(c, text, Fitted(text, ClientCaption(13, kHudWhite), name, w - 4), name, w / 2,
                         h - 14);
      return c;
    };
    out.push_back({Numbered("ClubSmall_", club), picture(90, 30, ButtonLook::kNormal)});
    out.push_back({Numbered("ClubLarge_", club), picture(128, 230, ButtonLook::kNormal)});
    for (size_t i = 0; i < 3; ++i) {
      out.push_back({Numbered("ClubLarge_", club, Join({kStateSuffix[i], ".bmp"})),
                     picture(128, 230, kLooks[i])});
    }
  }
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

}  // namespace wz
