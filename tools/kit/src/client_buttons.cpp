#include <cmath>
#include <numbers>

#include "client_art.h"
#include "platform/text/text_renderer.h"

namespace wz::tools {
namespace {

template <size_t kLevel>
constexpr CaptionButton LevelButton() {
  constexpr std::string_view kStems[] = {"BGameLevel_0", "BGameLevel_1", "BGameLevel_2"};
  static_assert(std::size(kStems) == kGameLevelNames.size());
  const GameLevelName& level = kGameLevelNames[kLevel];
  return {kStems[kLevel], 49, 21, OffPicture::kNone, level.english, level.korean, level.japanese};
}

}  // namespace

// Every captioned button the client's screens name, with the size its screen gives it: the size
// the screen names, or else what fits between it and its neighbours.
const std::vector<CaptionButton>& ClientCaptionButtons() {
  static const std::vector<CaptionButton> kButtons = {
      // Dialog buttons, all of one size (66 x 28) so that a row of them reads as one.
      {"BPOk", 66, 28, OffPicture::kNone, "OK", "확인", "OK"},
      {"BPCancel", 66, 28, OffPicture::kNone, "Cancel", "취소", "取消"},
      {"BPClose", 66, 28, OffPicture::kNone, "Close", "닫기", "閉じる"},
      {"BPSave", 66, 28, OffPicture::kNone, "Save", "저장", "保存"},
      {"BPSend", 66, 28, OffPicture::kNone, "Send", "보내기", "送信"},
      {"BPUserInfo", 66, 28, OffPicture::kNone, "Info", "정보", "情報"},
      {"BPGame", 170, 40, OffPicture::kNone, "Play now", "바로 게임", "すぐにプレイ"},
      {"BPQuick", 170, 40, OffPicture::kNone, "Make a room", "방 만들기", "部屋を作る"},
      {"BGCancel", 96, 28, OffPicture::kNone, "Back", "이전", "戻る"},
      // Lobby: the list kinds 80 apart; join and watch in a row's 98 pixels from 417.
      {"BRListAll", 76, 24, OffPicture::kSelected, "All", "전체", "すべて"},
      {"BRListWait", 76, 24, OffPicture::kSelected, "Waiting", "대기", "待機中"},
      {"BRListObs", 76, 24, OffPicture::kSelected, "Watch", "관전", "観戦"},
      {"BMessage", 86, 46, OffPicture::kNone, "Write memo", "쪽지 쓰기", "メモを書く"},
      {"BMsgBox", 86, 46, OffPicture::kNone, "Memo box", "쪽지함", "メモ一覧"},
      {"BFriend", 86, 46, OffPicture::kNone, "Friends", "친구", "友だち"},
      {"BHotKey", 86, 46, OffPicture::kNone, "Hot keys", "단축키", "ホットキー"},
      {"BCServer", 100, 24, OffPicture::kNone, "Server", "서버변경", "サーバー変更"},
      {"BJoin", 43, 24, OffPicture::kDimmed, "Join", "참가", "参加"},
      {"BJoinObserver", 52, 24, OffPicture::kNone, "Watch", "관전", "観戦"},
      // Room.
      LevelButton<0>(),
      LevelButton<1>(),
      LevelButton<2>(),
      {"BTeamA", 47, 21, OffPicture::kNone, "A", "A", "A"},
      {"BTeamB", 47, 21, OffPicture::kNone, "B", "B", "B"},
      {"BUserList", 85, 26, OffPicture::kNone, "Users", "사용자", "ユーザー"},
      {"BObsList", 85, 26, OffPicture::kNone, "Watchers", "관전자", "観戦者"},
      // User list views, 49 apart.
      {"BUListWait", 48, 24, OffPicture::kSelected, "Wait", "대기", "待機"},
      {"BUListChat", 48, 24, OffPicture::kSelected, "Chat", "채팅", "チャット"},
      {"BUListGame", 48, 24, OffPicture::kSelected, "Game", "게임", "ゲーム"},
      {"BUListObs", 48, 24, OffPicture::kSelected, "Watch", "관전", "観戦"},
      // User popup.
      {"BUMemo", 118, 23, OffPicture::kNone, "Send a memo", "쪽지 보내기", "メモを送る"},
      {"BUAddFr", 118, 23, OffPicture::kNone, "Add friend", "친구 추가", "友だち追加"},
      {"BUDelFr", 118, 23, OffPicture::kNone, "Remove friend", "친구 삭제", "友だち削除"},
      {"BUBallGive", 118, 23, OffPicture::kNone, "Give balls", "볼 선물", "ボールを贈る"},
      {"BUInvite", 118, 23, OffPicture::kNone, "Invite", "초대하기", "招待する"},
      {"BUGetout", 118, 23, OffPicture::kNone, "Send out", "강제 퇴장", "強制退室"},
      {"BUInfo", 118, 23, OffPicture::kNone, "Information", "정보 보기", "情報を見る"},
  };
  return kButtons;
}

int32_t CaptionButtonFont(TextRenderer& text, const CaptionButton& button, std::string_view caption) {
  return Fitted(text, ClientCaption(std::min<int32_t>(button.height - 8, 14)), caption, button.width - 4)
      .font.height;
}

const std::vector<TileButton>& ClientTileButtons() {
  static const std::vector<TileButton> kTiles = {
      {"BQuick", TileMark::kQuick, "Quick", "빠른시작", "クイック"},
      {"BCreate", TileMark::kCreate, "Create", "방만들기", "部屋作成"},
      {"BSetting", TileMark::kOptions, "Options", "설정", "設定"},
      {"BExit", TileMark::kQuit, "Quit", "종료", "終了"},
      {"BTeeOff", TileMark::kTeeOff, "Tee off", "시작", "スタート"},
      {"BReady", TileMark::kReady, "Ready", "준비", "準備"},
      {"BRoomClose", TileMark::kLeave, "Leave", "나가기", "退室"},
  };
  return kTiles;
}

namespace {

void DrawTileMark(Canvas& c, TileMark mark, double cx, double cy, Rgba ink) {
  switch (mark) {
    case TileMark::kQuick:  // a lightning bolt
      c.FillPolygon({cx + 3, cy - 15, cx - 9, cy + 2, cx - 1, cy + 2, cx - 4, cy + 15, cx + 9, cy - 3,
                     cx + 1, cy - 3},
                    ink);
      break;
    case TileMark::kCreate:  // a plus
      c.FillRoundRect(cx - 3, cy - 13, 6, 26, 2, ink);
      c.FillRoundRect(cx - 13, cy - 3, 26, 6, 2, ink);
      break;
    case TileMark::kOptions: {  // a gear
      for (int i = 0; i < 8; ++i) {
        const double a = i * std::numbers::pi / 4;
        c.Line(cx + std::cos(a) * 8, cy + std::sin(a) * 8, cx + std::cos(a) * 14, cy + std::sin(a) * 14, 5, ink);
      }
      c.Ring(cx, cy, 9, 5, ink);
      break;
    }
    case TileMark::kQuit:  // the power sign: an open ring and a bar
      for (int i = 0; i < 28; ++i) {
        const double a0 = -std::numbers::pi / 2 + 0.55 + i * (2 * std::numbers::pi - 1.1) / 28;
        const double a1 = a0 + (2 * std::numbers::pi - 1.1) / 28;
        c.Line(cx + std::cos(a0) * 12, cy + 2 + std::sin(a0) * 12, cx + std::cos(a1) * 12,
               cy + 2 + std::sin(a1) * 12, 3.5, ink);
      }
      c.Line(cx, cy - 14, cx, cy, 3.5, ink);
      break;
    case TileMark::kTeeOff:  // a flag on a green with the ball
      c.FillEllipse(cx, cy + 11, 15, 4, FromHex(0x8ADC6E));
      c.Line(cx - 4, cy + 11, cx - 4, cy - 15, 2, ink);
      c.FillPolygon({cx - 4, cy - 15, cx + 11, cy - 10, cx - 4, cy - 5}, FromHex(0xE03C32));
      c.FillCircle(cx + 8, cy + 8, 3, ink);
      break;
    case TileMark::kReady:  // a tick
      c.Line(cx - 12, cy, cx - 3, cy + 10, 5, ink);
      c.Line(cx - 3, cy + 10, cx + 13, cy - 11, 5, ink);
      break;
    case TileMark::kLeave:  // a door and an arrow out of it
      c.FrameRect(static_cast<int32_t>(cx - 13), static_cast<int32_t>(cy - 14), 16, 28, ink);
      c.FrameRect(static_cast<int32_t>(cx - 12), static_cast<int32_t>(cy - 13), 14, 26, ink);
      c.Line(cx - 4, cy, cx + 12, cy, 3, ink);
      c.FillPolygon({cx + 15, cy, cx + 8, cy - 6, cx + 8, cy + 6}, ink);
      break;
  }
}

}  // namespace

Canvas PaintTile(TextRenderer& text, TileMark mark, std::string_view caption, ButtonLook look) {
  Canvas c(kTileWidth, kTileHeight);
  HudPanel(c, 0, 0, kTileWidth, kTileHeight, 12, look);
  const int32_t shift = look == ButtonLook::kPressed ? 1 : 0;
  const Rgba ink = look == ButtonLook::kHover ? Rgba{255, 236, 160, 255} : kHudWhite;
  // The mark on a round badge in the upper part, the caption under it.
  c.FillCircle(kTileWidth / 2.0 + shift, 36 + shift, 22, Rgba{255, 255, 255, 26});
  DrawTileMark(c, mark, kTileWidth / 2.0 + shift, 36 + shift, ink);
  CaptionStyle style = Fitted(text, ClientCaption(14, ink), caption, kTileWidth - 8);
  DrawCaptionCentred(c, text, style, caption, kTileWidth / 2 + shift, 78 + shift);
  return c;
}

}  // namespace wz::tools
