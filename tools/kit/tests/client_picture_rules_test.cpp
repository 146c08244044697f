// The client's pictures against what its screens need of them: the sizes the screens give them,
// transparent corners where they are rounded, the captions drawn beside the screens' boxes and a
// picture of its own for every club.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "platform/text/text_renderer.h"
#include "tools/kit/bmp_file.h"
#include "tools/kit/client_pictures.h"
#include "tools/kit/settings_and_texts.h"

namespace wz::tools {
namespace {

// Every picture of both folders of one language, by name, as the client reads it: a 24-bit
// bitmap whose transparent pixels carry the key colour.
class ClientPictureFiles {
 public:
  explicit ClientPictureFiles(const LanguageTexts& texts) : latin_("ENG"), text_(texts.language) {
    for (ClientPicture& p : ClientPublicPictures(latin_, 8)) Add("Public/" + p.name, std::move(p.canvas));
    for (ClientPicture& p : ClientLanguagePictures(texts, text_)) Add("Lang/" + p.name, std::move(p.canvas));
  }

  const std::map<std::string, Canvas>& All() const { return canvases_; }
  const Canvas& At(const std::string& name) const { return canvases_.at(name); }
  // The pixel as the bitmap file holds it.
  Rgba FilePixel(const std::string& name, int32_t x, int32_t y) const {
    const Canvas& c = canvases_.at(name);
    const std::vector<uint8_t>& bmp = files_.at(name);
    const size_t row = (static_cast<size_t>(c.width()) * 3 + 3) & ~size_t{3};
    const size_t at = 54 + static_cast<size_t>(c.height() - 1 - y) * row + static_cast<size_t>(x) * 3;
    return {bmp[at + 2], bmp[at + 1], bmp[at], 255};
  }

 private:
  void Add(std::string name, Canvas canvas) {
    files_[name] = WriteBmp24(canvas);
    canvases_.emplace(std::move(name), std::move(canvas));
  }

  TextRenderer latin_;
  TextRenderer text_;
  std::map<std::string, Canvas> canvases_;
  std::map<std::string, std::vector<uint8_t>> files_;
};

std::vector<std::string> States(const std::string& stem, bool disabled = false) {
  std::vector<std::string> names = {stem + "Up.bmp", stem + "Ov.bmp", stem + "Dn.bmp"};
  if (disabled) names.push_back(stem + "Di.bmp");
  return names;
}

TEST(ClientPictures, EveryPictureWhoseSizeTheScreensNameHasThatSize) {
  struct Size {
    std::vector<std::string> names;
    int32_t width;
    int32_t height;
  };
  std::vector<Size> sizes = {
      // The main frame's client area, which every full-window screen fills.
      {{"Lang/FChatBack.bmp", "Lang/PServerBack.bmp", "Lang/FLobby.bmp", "Lang/FChatRoom.bmp"}, 782, 542},
      // The room: golfer pictures, their buttons and the course buttons, team buttons and marks,
      // level buttons, start and ready, the list buttons, the small window buttons.
      {{"Public/M00.bmp", "Public/M07.bmp", "Public/W00.bmp", "Public/W07.bmp"}, 60, 45},
      {{}, 22, 22},
      {{"Lang/BTeamADi.bmp", "Lang/BTeamASe.bmp", "Lang/BTeamBDi.bmp", "Lang/BTeamBSe.bmp"}, 47, 21},
      {{}, 49, 21},
      {{}, 74, 98},
      {{}, 85, 26},
      {{}, 16, 16},
      // The user popup and its buttons; the information window's level icon; the dialogs'
      // buttons, all of one size so that a row of them reads as one.
      {{"Public/PUButton.bmp"}, 150, 274},
      {{}, 118, 23},
      {{}, 32, 16},
      {{}, 66, 28},
      {{}, 66, 28},
      {{}, 66, 28},
  };
  const auto add = [&](size_t row, const std::string& folder, const std::vector<std::string>& names) {
    for (const std::string& name : names) sizes[row].names.push_back(folder + name);
  };
  for (const char* stem : {"BOptUp", "BOptDn", "BOptLeft", "BOptRight"}) add(2, "Public/", States(stem, true));
  for (const char* stem : {"BTeamA", "BTeamB"}) add(3, "Lang/", States(stem));
  for (const char* stem : {"BGameLevel_0", "BGameLevel_1", "BGameLevel_2"}) add(4, "Lang/", States(stem));
  for (const char* stem : {"BTeeOff", "BReady"}) add(5, "Lang/", States(stem));
  for (const char* stem : {"BUserList", "BObsList"}) add(6, "Lang/", States(stem));
  for (const char* stem : {"BSmallHelp", "BSmallMini", "BSmallClose"}) add(7, "Public/", States(stem));
  for (const char* stem : {"BUMemo", "BUAddFr", "BUDelFr", "BUBallGive", "BUInvite", "BUGetout", "BUInfo"}) {
    add(9, "Lang/", States(stem));
  }
  for (int level = 0; level < 18; ++level) {
    sizes[10].names.push_back("Public/Le" + std::string(level < 10 ? "0" : "") + std::to_string(level) + ".bmp");
  }
  for (const char* stem : {"BPOk", "BPClose"}) add(11, "Lang/", States(stem));
  for (const char* stem : {"BPSend", "BPCancel"}) add(12, "Lang/", States(stem));
  add(13, "Lang/", States("BPUserInfo"));

  for (const LanguageTexts& texts : KitLanguages()) {
    const ClientPictureFiles files(texts);
    for (const Size& size : sizes) {
      for (const std::string& name : size.names) {
        const Canvas& c = files.At(name);
        EXPECT_EQ(c.width(), size.width) << texts.language << " " << name;
        EXPECT_EQ(c.height(), size.height) << texts.language << " " << name;
      }
    }
  }
}

// Pictures that fill their place to the edge: screen backdrops, the golfer pictures, the chat
// window's back. Every other picture is drawn with rounded corners or around a mark, and the
// client shows through its corners what lies behind it.
bool FullBleed(const std::string& name) {
  static const std::set<std::string> kNames = {"Lang/FChatBack.bmp", "Lang/PServerBack.bmp",
                                               "Lang/FLobby.bmp", "Lang/FChatRoom.bmp",
                                               "Public/PChatBack.bmp"};
  const bool golfer = name.starts_with("Public/M") || name.starts_with("Public/W");
  return kNames.count(name) > 0 || golfer;
}

TEST(ClientPictures, RoundedPicturesHaveTheirCornersInTheTransparentColour) {
  for (const LanguageTexts& texts : KitLanguages()) {
    const ClientPictureFiles files(texts);
    for (const auto& [name, canvas] : files.All()) {
      if (FullBleed(name)) continue;
      const int32_t right = canvas.width() - 1;
      const int32_t bottom = canvas.height() - 1;
      // The popup's lower edge continues its upper part: only its bottom corners are round.
      const bool edge_only = name == "Public/PUButtonBo.bmp";
      std::vector<std::pair<int32_t, int32_t>> corners = {{0, bottom}, {right, bottom}};
      if (!edge_only) corners.insert(corners.end(), {{0, 0}, {right, 0}});
      for (const auto& [x, y] : corners) {
        EXPECT_EQ(files.FilePixel(name, x, y), kClientKey) << texts.language << " " << name << " at " << x
                                                           << ", " << y;
      }
    }
  }
}

// Light caption ink inside a rectangle of a dark dialog background.
bool HasCaptionInk(const Canvas& c, int32_t left, int32_t top, int32_t right, int32_t bottom) {
  for (int32_t y = top; y < bottom; ++y) {
    for (int32_t x = left; x < right; ++x) {
      const Rgba p = c.At(x, y);
      if (p.a >= 128 && p.r > 180 && p.g > 180 && p.b > 180) return true;
    }
  }
  return false;
}

TEST(ClientPictures, DialogsCaptionTheirBoxesInEveryLanguage) {
  struct Box {
    std::string picture;
    std::string what;
    int32_t left, top, right, bottom;  // where the caption stands, before its box
  };
  std::vector<Box> boxes = {
      {"Lang/FCreateRoom.bmp", "room name", 8, 80, 97, 106},
      {"Lang/FCreateRoom.bmp", "places", 8, 116, 97, 142},
      {"Lang/FSendMemo.bmp", "addressee", 8, 60, 87, 84},
      {"Lang/FMemoBox.bmp", "sender", 8, 60, 89, 84},
      {"Lang/FMemoBox.bmp", "reply", 8, 230, 90, 247},
      {"Lang/FUserInfo.bmp", "balls", 8, 126, 86, 142},
      {"Lang/FUserInfo.bmp", "games", 162, 126, 234, 142},
      {"Lang/FUserInfo.bmp", "hard rank", 8, 150, 86, 166},
      {"Lang/FUserInfo.bmp", "hard average", 162, 152, 234, 168},
      {"Lang/FUserInfo.bmp", "easy rank", 8, 175, 86, 191},
      {"Lang/FUserInfo.bmp", "easy average", 162, 177, 232, 193},
  };
  for (int key = 0; key < 8; ++key) {
    const int32_t top = 82 + 24 * key;
    boxes.push_back({"Lang/FHotKey.bmp", "F" + std::to_string(key + 1), 8, top, 66, top + 21});
  }
  for (const LanguageTexts& texts : KitLanguages()) {
    const ClientPictureFiles files(texts);
    for (const Box& box : boxes) {
      EXPECT_TRUE(HasCaptionInk(files.At(box.picture), box.left, box.top, box.right, box.bottom))
          << texts.language << " " << box.picture << " " << box.what;
    }
    // Nothing is drawn where the new-room dialog's box and count's label sit.
    EXPECT_FALSE(HasCaptionInk(files.At("Lang/FCreateRoom.bmp"), 97, 80, 277, 142)) << texts.language;
  }
}

TEST(ClientPictures, EachClubShowsItsOwnPictureUnderItsName) {
  const LanguageTexts english = KitLanguages().front();
  const ClientPictureFiles files(english);
  std::vector<const Canvas*> seen;
  for (size_t club = 0; files.All().count("Lang/ClubLarge_0" + std::to_string(club) + ".bmp"); ++club) {
    const std::string name = "Lang/ClubLarge_0" + std::to_string(club) + ".bmp";
    const Canvas& c = files.At(name);
    EXPECT_TRUE(HasCaptionInk(c, 4, 4, c.width() - 4, 28)) << name << ": the club's name in its header";
    for (const Canvas* other : seen) EXPECT_NE(c.pixels(), other->pixels()) << name << " is another club's picture";
    seen.push_back(&c);
  }
  EXPECT_GE(seen.size(), 2u);
}

}  // namespace
}  // namespace wz::tools
