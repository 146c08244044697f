#include "tools/kit/client_pictures.h"

namespace wz {
namespace {

template <size_t kLevel>
constexpr CaptionButton LevelButton() {
  constexpr std::string_view kStems[] = {"BGameLevel_0", "BGameLevel_1", "BGameLevel_2"};
  static_assert(std::size(kStems) == kGameLevelNames.size());
  const GameLevelName& level = kGameLevelNames[kLevel];
  return {kStems[kLevel], 60, 24, false, level.english, level.korean, level.japanese};
}

}  // namespace

// Every captioned button the client's screens name, with the size its screen leaves it.
const std::vector<CaptionButton>& ClientCaptionButtons() {
  static const std::vector<CaptionButton> kButtons = {
      // Dialog buttons.
      {"BPOk", 64, 24, false, "OK", "확인", "OK"},
      {"BPCancel", 64, 24, false, "Cancel", "취소", "取消"},
      {"BPClose", 64, 24, false, "Close", "닫기", "閉じる"},
      {"BPSave", 64, 24, false, "Save", "저장", "保存"},
      {"BPSend", 64, 24, false, "Send", "보내기", "送信"},
      {"BPUserInfo", 64, 24, false, "Info", "정보", "情報"},
      {"BPGame", 170, 40, false, "Play now", "바로 게임", "すぐにプレイ"},
      {"BPQuick", 170, 40, false, "Make a room", "방 만들기", "部屋を作る"},
      {"BGCancel", 96, 28, false, "Back", "이전", "戻る"},
      // Lobby.
      {"BRListAll", 76, 24, true, "All", "전체", "すべて"},
      {"BRListWait", 76, 24, true, "Waiting", "대기", "待機中"},
      {"BRListObs", 76, 24, true, "Watch", "관전", "観戦"},
      {"BCreate", 72, 40, false, "Create", "방만들기", "部屋作成"},
      {"BQuick", 72, 40, false, "Quick", "빠른시작", "クイック"},
      {"BSetting", 72, 40, false, "Options", "설정", "設定"},
      {"BExit", 72, 40, false, "Quit", "종료", "終了"},
      {"BMessage", 86, 46, false, "Memo", "쪽지", "メモ"},
      {"BMsgBox", 86, 46, false, "Memos", "쪽지함", "メモ一覧"},
      {"BFriend", 86, 46, false, "Friends", "친구", "友だち"},
      {"BHotKey", 86, 46, false, "Hot keys", "단축키", "ホットキー"},
      {"BCServer", 100, 24, false, "Server", "서버변경", "サーバー変更"},
      {"BJoin", 56, 24, true, "Join", "참가", "参加"},
      {"BJoinObserver", 56, 24, false, "Watch", "관전", "観戦"},
      // Room.
      LevelButton<0>(),
      LevelButton<1>(),
      LevelButton<2>(),
      {"BTeamA", 40, 24, false, "A", "A", "A"},
      {"BTeamB", 40, 24, false, "B", "B", "B"},
      {"BReady", 86, 40, false, "Ready", "준비", "準備"},
      {"BTeeOff", 86, 40, false, "Tee off", "시작", "スタート"},
      {"BRoomClose", 86, 40, false, "Leave", "나가기", "退室"},
      {"BUserList", 72, 24, false, "Users", "사용자", "ユーザー"},
      {"BObsList", 72, 24, false, "Watchers", "관전자", "観戦者"},
      // User list views.
      {"BUListWait", 48, 24, true, "Wait", "대기", "待機"},
      {"BUListChat", 48, 24, true, "Chat", "채팅", "ﾁｬｯﾄ"},
      {"BUListGame", 48, 24, true, "Game", "게임", "ゲーム"},
      {"BUListObs", 48, 24, true, "Watch", "관전", "観戦"},
      // User popup.
      {"BUMemo", 118, 30, false, "Send a memo", "쪽지 보내기", "メモを送る"},
      {"BUAddFr", 118, 30, false, "Add friend", "친구 추가", "友だち追加"},
      {"BUDelFr", 118, 30, false, "Remove friend", "친구 삭제", "友だち削除"},
      {"BUBallGive", 118, 30, false, "Give balls", "볼 선물", "ボールを贈る"},
      {"BUInvite", 118, 30, false, "Invite", "초대하기", "招待する"},
      {"BUGetout", 118, 30, false, "Send out", "강제 퇴장", "強制退室"},
      {"BUInfo", 118, 30, false, "Information", "정보 보기", "情報を見る"},
  };
  return kButtons;
}

}  // namespace wz
