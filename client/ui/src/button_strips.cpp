#include "client/ui/button_strips.h"

#include "client/core/client_core.h"
#include "client/core/social/client_social.h"
#include "client/ui/pictures.h"
#include "client/ui/stem_button.h"

namespace wz::client {

void AddSocialButtons(QWidget* screen, const Pictures& pictures, ClientCore& client,
                      QPoint settings_at) {
  auto social = [&](const char* stem, QPoint at, auto action) {
    TImageButton* button = StemButton(screen, pictures, PictureFolder::kLanguage, stem, at);
    QObject::connect(button, &TImageButton::clicked, screen,
                     [&client, action] { action(client.Social()); });
  };
  social("BSetting", settings_at, [](ClientSocial& s) { s.Settings().Open(); });
  social("BMessage", {248, 423}, [](ClientSocial& s) { s.Memos().OpenSendMemo({}); });
  social("BMsgBox", {337, 423}, [](ClientSocial& s) { s.Memos().ViewMsgClick(); });
  social("BFriend", {248, 473}, [](ClientSocial& s) { s.Friends().ShowFriends(); });
  social("BHotKey", {337, 473}, [](ClientSocial& s) { s.ChatHotKeys().Open(); });
}

void AddCornerButtons(QWidget* screen, const Pictures& pictures, ClientCore& client) {
  TImageButton* minimise =
      StemButton(screen, pictures, PictureFolder::kPublic, "BSmallMini", {740, 4});
  QObject::connect(minimise, &TImageButton::clicked, screen,
                   [screen] { screen->window()->showMinimized(); });
  auto* close = new TImageButton(screen);
  close->SetPictures(pictures.Public("BSmallCloseUp.bmp"), pictures.Public("BSmallCloseDn.bmp"),
                     pictures.Public("BSmallCloseOv.bmp"));
  close->move(760, 4);
  QObject::connect(close, &TImageButton::clicked, screen, [&client] { client.CloseMainForm(); });
}

}  // namespace wz::client
