/*
 * Checks where the documents folder and the cloud container are placed, based on the settings.
 * Each case writes new settings and then asks the platform for the folder, which must exist
 * afterwards.
 */
#include "platform/FileManager.h"
#include "platform/Folders.h"

#include <sys/stat.h>
#include <unistd.h>

#include "ServiceFixture.h"

namespace {

using Folders = ServiceFixture;

// True only when stat succeeds and the path is a directory.
bool isFolder(const std::string& path) {
  struct stat info {};
  return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// An explicit documents folder wins. Otherwise an absolute data home plus the application name is
// used, and an empty or relative data home falls back to home/.local/share/<name>.
TEST_F(Folders, DocumentsFolderFromOptionOrEnvironment) {
  const struct {
    const char* documents;  // relative to the test folder; empty for none
    const char* dataHome;   // "@" stands for the test folder
    const char* home;
    const char* expected;
  } cases[] = {
      {"docs", "@/data", "@", "@/docs/"},
      {"", "@/data", "@", "@/data/myapp/"},
      {"", "", "@", "@/.local/share/myapp/"},
      {"", "relative/data", "@", "@/.local/share/myapp/"},
  };
  for (const auto& c : cases) {
    // Replaces a leading "@" with the test folder, so "@/data" becomes folder + "/data".
    auto expand = [this](const char* text) {
      std::string s = text;
      if (!s.empty() && s[0] == '@') s = folder + s.substr(1);
      return s;
    };
    platform::Settings s = platform::settings();
    s.applicationName = "myapp";
    s.documentsDir = *c.documents ? folder + "/" + c.documents : "";
    s.dataHome = expand(c.dataHome);
    s.home = expand(c.home);
    platform::setSettings(s);
    std::string documents = platform::documentsDirectory();
    EXPECT_EQ(documents, expand(c.expected));
    // Asking for the folder also creates it.
    EXPECT_TRUE(isFolder(documents)) << documents;
  }
}

TEST_F(Folders, RelativeDocumentsOptionBecomesAbsolute) {
  char cwd[4096];
  ASSERT_NE(getcwd(cwd, sizeof cwd), nullptr);
  // A relative "here" is resolved against this working directory; the old directory is restored
  // before the check.
  ASSERT_EQ(chdir(folder.c_str()), 0);
  changeSettings([](platform::Settings& s) { s.documentsDir = "here"; });
  std::string documents = platform::documentsDirectory();
  ASSERT_EQ(chdir(cwd), 0);
  EXPECT_EQ(documents, folder + "/here/");
}

// Without cloud support the selector is not answered. With support, a container exists only when a
// cloud folder is set and can be a folder.
TEST_F(Folders, CloudContainerFollowsTheSettings) {
  const struct {
    bool support;
    const char* cloud;
    bool responds;
    bool container;
  } cases[] = {
      {false, "cloud", false, false},
      {true, "", true, false},
      {true, "cloud", true, true},
      {true, "file/inside", true, false},  // a file stands where the folder should be
  };
  writeFile(folder + "/file", "not a folder");
  platform::NSFileManager& manager = platform::NSFileManager::defaultManager();
  for (const auto& c : cases) {
    platform::Settings s = platform::settings();
    s.cloudSupport = c.support;
    s.cloudDir = *c.cloud ? folder + "/" + c.cloud : "";
    platform::setSettings(s);
    EXPECT_EQ(manager.respondsToSelector("URLForUbiquityContainerIdentifier:"), c.responds) << c.cloud;
    std::optional<platform::NSURL> url = manager.URLForUbiquityContainerIdentifier(nullptr);
    EXPECT_EQ(url.has_value(), c.container) << c.cloud;
    if (url) {
      // The container URL is a file URL ending in a slash.
      EXPECT_EQ(url->absoluteString(), "file://" + folder + "/cloud/");
      EXPECT_TRUE(isFolder(url->path()));
    }
  }
  EXPECT_FALSE(manager.respondsToSelector("somethingElse:"));
}

}  // namespace
