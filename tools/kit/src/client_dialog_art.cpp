// The backgrounds of the client's dialogs: a rounded panel with its title, and the captions of the
// boxes the dialog puts on it, each ending before its box.

#include "client_art.h"
#include "platform/text/text_renderer.h"

namespace wz::tools {
namespace {

struct Caption {
  std::string_view english, korean, japanese;
  int32_t x, y, width;  // the caption fits between x and x + width
};

struct Dialog {
  std::string_view name;
  int32_t w, h;
  std::string_view english, korean, japanese;  // the title; none for a list without one
  std::vector<Caption> captions;
};

const std::vector<Dialog>& Dialogs() {
  static const std::vector<Dialog> kDialogs = {
      {"FInfo.bmp", 304, 240, "Notice", "알림", "お知らせ", {}},
      {"FGameSel.bmp", 394, 290, "Welcome", "환영합니다", "ようこそ", {}},
      {"FSetting.bmp", 296, 232, "Options", "설정", "設定", {}},
      {"FHotKey.bmp",
       382,
       340,
       "Chat hot keys",
       "채팅 단축키",
       "チャットホットキー",
       {{"F1", "F1", "F1", 30, 84, 32},
        {"F2", "F2", "F2", 30, 108, 32},
        {"F3", "F3", "F3", 30, 132, 32},
        {"F4", "F4", "F4", 30, 156, 32},
        {"F5", "F5", "F5", 30, 180, 32},
        {"F6", "F6", "F6", 30, 204, 32},
        {"F7", "F7", "F7", 30, 228, 32},
        {"F8", "F8", "F8", 30, 252, 32}}},
      // The name box and the place count start 97 pixels in.
      {"FCreateRoom.bmp",
       296,
       220,
       "New room",
       "방 만들기",
       "部屋を作る",
       {{"Room name", "방 제목", "部屋名", 20, 85, 72}, {"Players", "인원", "人数", 20, 122, 72}}},
      {"FRoomPass.bmp",
       296,
       180,
       "Room password",
       "방 비밀번호",
       "部屋のパスワード",
       {{"Password", "비밀번호", "パスワード", 20, 85, 76}}},
      {"FFriendList.bmp", 380, 380, "Friends", "친구 목록", "友だちリスト", {}},
      {"FAddFriend.bmp",
       300,
       180,
       "Add a friend",
       "친구 추가",
       "友だち追加",
       {{"ID", "아이디", "ID", 20, 77, 72}, {"Group", "그룹", "グループ", 20, 109, 72}}},
      {"FFriendKind.bmp",
       300,
       180,
       "Friend group",
       "친구 그룹",
       "友だちグループ",
       {{"ID", "아이디", "ID", 20, 77, 72}, {"Group", "그룹", "グループ", 20, 109, 72}}},
      // Its eight rows start under its title, 24 pixels apart.
      {"FObserver.bmp", 201, 248, "Watchers", "관전자", "観戦者", {}},
      // The addressee's box starts at 87, the text box at 20, 120.
      {"FSendMemo.bmp",
       360,
       300,
       "Write a memo",
       "쪽지 쓰기",
       "メモを書く",
       {{"To", "받는 사람", "宛先", 20, 64, 62}, {"Message", "내용", "本文", 20, 102, 120}}},
      // The sender's box starts at 89, the reply box at 20, 248 under its error line (92, 232).
      {"FMemoBox.bmp",
       360,
       356,
       "Memos",
       "쪽지함",
       "メモ一覧",
       {{"From", "보낸 사람", "差出人", 20, 64, 64}, {"Reply", "답장", "返信", 20, 232, 68}}},
      // The numbers stand right-aligned in 88 to 159 and 236 to 305.
      // The levels named as the room's level buttons name them (Easy is 중급 and 中級).
      {"FUserInfo.bmp",
       330,
       250,
       "Player",
       "사용자 정보",
       "プレイヤー情報",
       {{"Balls", "볼", "ボール", 20, 128, 64},
        {"Games", "게임 수", "ゲーム数", 166, 128, 66},
        {"Hard rank", "고급 순위", "上級順位", 20, 152, 64},
        {"Hard avg.", "고급 평균", "上級平均", 166, 154, 66},
        {"Easy rank", "중급 순위", "中級順位", 20, 177, 64},
        {"Easy avg.", "중급 평균", "中級平均", 166, 179, 64}}},
      {"FUserList.bmp", 196, 280, "", "", "", {}},
  };
  return kDialogs;
}

}  // namespace

std::vector<ClientPicture> DialogBackgrounds(TextRenderer& text, const Say& say) {
  std::vector<ClientPicture> out;
  for (const Dialog& d : Dialogs()) {
    // The corners stay transparent: the client draws the panel's rounded edge over what is
    // behind the dialog.
    Canvas c = ClientPanel(d.w, d.h);
    if (!d.english.empty()) {
      DrawCaptionCentred(c, text, ClientCaption(16, kHudGold), say(d.english, d.korean, d.japanese), d.w / 2, 24);
      c.FillRect(16, 42, d.w - 32, 1, kHudGold);
    }
    for (const Caption& caption : d.captions) {
      FittedCaption(c, text, ClientCaption(13, kHudWhite), say(caption.english, caption.korean, caption.japanese),
                    caption.x, caption.y, caption.width);
    }
    out.push_back({std::string(d.name), std::move(c)});
  }
  return out;
}

}  // namespace wz::tools
