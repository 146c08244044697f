#include "installer/page_parameters.h"

#include <gtest/gtest.h>

#include "test_support/zip_maker.h"

namespace wz::installer {
namespace {

TEST(PageParameters, ProgramsAndInstallFilesAreBareFileNames) {
  for (std::string_view good : {"WZChat", "setup.exe", "Tarvel.zip", "a b"}) {
    EXPECT_TRUE(IsBareFileName(good)) << good;
  }
  for (std::string_view bad :
       {"", ".", "..", "..\\WZChat", "bin/sh", "/bin/sh", "C:WZChat", "a\nb", "Games\\WZChat"}) {
    EXPECT_FALSE(IsBareFileName(bad)) << bad;
  }
}

TEST(PageParameters, InstallFoldersStayBelowTheDriveRoot) {
  test::TempFolder drive;
  std::filesystem::create_directories(drive.Path() / "Games" / "Tarvel");
  std::filesystem::create_directories(drive.Path() / "Outside");
  std::filesystem::create_directory_symlink("/tmp", drive.Path() / "Games" / "Link");
  const auto root = std::filesystem::weakly_canonical(drive.Path());
  struct Case {
    std::string name;
    std::optional<std::filesystem::path> folder;
  };
  const Case cases[] = {
      {"Tarvel", root / "Tarvel"},
      {"C:\\Games\\Tarvel", root / "Games" / "Tarvel"},
      {"games\\TARVEL", root / "Games" / "Tarvel"},
      {"\\Games\\New", root / "Games" / "New"},
      {"", std::nullopt},
      {"C:\\", std::nullopt},
      {"..\\etc", std::nullopt},
      {"Games\\..\\..\\etc", std::nullopt},
      {"Games\\Link\\x", std::nullopt},
      {"D:\\Games\\..\\..", std::nullopt},
      {"Games\\a:b", std::nullopt},
      {"Games\n", std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FolderBelowDriveRoot(drive.Path(), c.name), c.folder) << c.name;
}

TEST(PageParameters, OnlyHttpAddressesAreFetched) {
  for (std::string_view good : {"http://a/b.zip", "HTTPS://a/b.zip"}) {
    EXPECT_TRUE(IsPageDownloadUrl(good)) << good;
  }
  for (std::string_view bad : {"", "http://", "file:///etc/passwd", "ftp://a/b", "javascript:x",
                               "http://a/b c", "http://a/\r\nHost: x"}) {
    EXPECT_FALSE(IsPageDownloadUrl(bad)) << bad;
  }
}

TEST(PageParameters, CommandLinesSplitAtBlanksWithQuotesAndNoShell) {
  EXPECT_EQ(SplitCommandLine("MULTI ID PW"), (std::vector<std::string>{"MULTI", "ID", "PW"}));
  EXPECT_EQ(SplitCommandLine("  a \"b c\"  d\"e\" \"\" "),
            (std::vector<std::string>{"a", "b c", "de", ""}));
  EXPECT_EQ(SplitCommandLine("$(rm -rf x); `y` | z"),
            (std::vector<std::string>{"$(rm", "-rf", "x);", "`y`", "|", "z"}));
  EXPECT_TRUE(SplitCommandLine("").empty());
}

}  // namespace
}  // namespace wz::installer
