#include "tools/kit/client_pictures.h"

namespace wz {

// Every captioned button the client's screens name, with the size its screen leaves it.
const std::vector<CaptionButton>& ClientCaptionButtons() {
  static const std::vector<CaptionButton> kButtons = {
      // Dialog buttons.
      {"BPOk", 64, 24, false, "OK", "확인"},
      {"BPCancel", 64, 24, false, "Cancel", "취소"},
      {"BPClose", 64, 24, false, "Close", "닫기"},
      {"BPSave", 64, 24, false, "Save", "저장"},
      {"BPSend", 64, 24, false, "Send", "보내기"},
      {"BPUserInfo", 64, 24, false, "Info", "정보"},
      {"BPGame", 170, 40, false, "Play now", "바로 게임"},
      {"BPQuick", 170, 40, false, "Make a room", "방 만들기"},
      {"BGCancel", 96, 28, false, "Back", "이전"},
      // Lobby.
      {"BRListAll", 76, 24, true, "All", "전체"},
      {"BRListWait", 76, 24, true, "Waiting", "대기"},
      {"BRListObs", 76, 24, true, "Watch", "관전"},
      {"BCreate", 72, 40, false, "Create", "방만들기"},
      {"BQuick", 72, 40, false, "Quick", "빠른시작"},
      {"BSetting", 72, 40, false, "Options", "설정"},
      {"BExit", 72, 40, false, "Quit", "종료"},
      {"BMessage", 86, 46, false, "Memo", "쪽지"},
      {"BMsgBox", 86, 46, false, "Memos", "쪽지함"},
      {"BFriend", 86, 46, false, "Friends", "친구"},
      {"BHotKey", 86, 46, false, "Hot keys", "단축키"},
      {"BCServer", 100, 24, false, "Server", "서버변경"},
      {"BJoin", 56, 24, true, "Join", "참가"},
      {"BJoinObserver", 56, 24, false, "Watch", "관전"},
      // Room.
      {"BGameLevel_0", 60, 24, false, "Easy", "초급"},
      {"BGameLevel_1", 60, 24, false, "Middle", "중급"},
      {"BGameLevel_2", 60, 24, false, "Hard", "고급"},
      {"BTeamA", 40, 24, false, "A", "A"},
      {"BTeamB", 40, 24, false, "B", "B"},
      {"BReady", 86, 40, false, "Ready", "준비"},
      {"BTeeOff", 86, 40, false, "Tee off", "시작"},
      {"BRoomClose", 86, 40, false, "Leave", "나가기"},
      {"BUserList", 72, 24, false, "Users", "사용자"},
      {"BObsList", 72, 24, false, "Watchers", "관전자"},
      // User list views.
      {"BUListWait", 48, 24, true, "Wait", "대기"},
      {"BUListChat", 48, 24, true, "Chat", "채팅"},
      {"BUListGame", 48, 24, true, "Game", "게임"},
      {"BUListObs", 48, 24, true, "Watch", "관전"},
      // User popup.
      {"BUMemo", 140, 30, false, "Send a memo", "쪽지 보내기"},
      {"BUAddFr", 140, 30, false, "Add friend", "친구 추가"},
      {"BUDelFr", 140, 30, false, "Remove friend", "친구 삭제"},
      {"BUBallGive", 140, 30, false, "Give balls", "볼 선물"},
      {"BUInvite", 140, 30, false, "Invite", "초대하기"},
      {"BUGetout", 140, 30, false, "Send out", "강제 퇴장"},
      {"BUInfo", 140, 30, false, "Information", "정보 보기"},
  };
  return kButtons;
}

}  // namespace wz
