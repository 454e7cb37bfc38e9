// Saving: the bytes written, the data folder, and a save that fails or is cut off midway never
// leaves a broken file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "XmlFixtures.h"
#include "toolkit/DataPath.h"

namespace {

class Saving : public ScratchFolder {
 protected:
  // Runs body in a child process and waits for it; the child's own end is its result.
  static void inChild(void (*body)(const std::string&), const std::string& target) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      body(target);
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
  }

  std::vector<std::string> folderEntries() const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      names.push_back(entry.path().filename().string());
    }
    return names;
  }
};

XmlSettings progress(int level) {
  XmlSettings store;
  store.setValue("level", level, 0);
  store.setValue("highestLevel", -1, 0);
  store.setValue("askToRate", 1, 0);
  store.setValue("lastLevel", -1, 0);
  return store;
}

// A document of many elements, so that a save takes several writes.
XmlSettings bigDocument(int value) {
  XmlSettings store;
  for (int i = 0; i < 3000; ++i) store.setValue("entry", value, -1);
  return store;
}

std::string printedForm(XmlSettings store) { return printed(store); }

TEST_F(Saving, WritesThePrintedDocumentAndReplacesTheOldFile) {
  writeFile(path("player.xml"), std::string(500, 'x'));
  XmlSettings store = progress(12);
  store.saveFile(path("player.xml"), true);
  EXPECT_EQ(readFile(path("player.xml")),
            "<level>12</level>\n<highestLevel>-1</highestLevel>\n<askToRate>1</askToRate>\n"
            "<lastLevel>-1</lastLevel>\n");
  EXPECT_EQ(readFile(path("player.xml")), printed(store));
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"player.xml"});
}

TEST_F(Saving, RelativePathsGoToTheDataFolder) {
  const std::string savedRoot = tk::getDataPathRoot();
  tk::setDataPathRoot(folder);
  progress(3).saveFile("player.xml", false);
  tk::setDataPathRoot(savedRoot);
  XmlSettings loaded;
  ASSERT_TRUE(loaded.loadFile(path("player.xml"), true));
  EXPECT_EQ(loaded.getValue("level", 0, 0), 3);
}

TEST_F(Saving, KeepsTheFilesPermissions) {
  writeFile(path("player.xml"), "<level>1</level>\n");
  ASSERT_EQ(chmod(path("player.xml").c_str(), 0640), 0);
  progress(2).saveFile(path("player.xml"), true);
  struct stat saved {};
  ASSERT_EQ(stat(path("player.xml").c_str(), &saved), 0);
  EXPECT_EQ(saved.st_mode & 07777, 0640u);
}

TEST_F(Saving, ASaveOfWhatTheFileHoldsLeavesItAlone) {
  const std::string target = path("player.xml");
  writeFile(target, printedForm(progress(2)));
  struct stat before {};
  ASSERT_EQ(stat(target.c_str(), &before), 0);

  progress(2).saveFile(target, true);
  struct stat same {};
  ASSERT_EQ(stat(target.c_str(), &same), 0);
  EXPECT_EQ(same.st_ino, before.st_ino);  // not replaced

  progress(3).saveFile(target, true);
  struct stat changed {};
  ASSERT_EQ(stat(target.c_str(), &changed), 0);
  EXPECT_NE(changed.st_ino, before.st_ino);
  EXPECT_EQ(readFile(target), printedForm(progress(3)));
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"player.xml"});
}

TEST_F(Saving, AFailedSaveReportsNothingAndLeavesTheOldFileWhole) {
  const std::string old = printedForm(progress(7));
  writeFile(path("player.xml"), old);

  XmlSettings store = progress(8);
  store.saveFile(path("missing-folder/player.xml"), true);
  store.saveFile(folder, true);  // a folder cannot be replaced by a file
  EXPECT_EQ(printed(store), printedForm(progress(8)));

  // A disk that fills up midway: the new text cannot be written past 64 bytes.
  inChild(
      [](const std::string& target) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        bigDocument(1).saveFile(target, true);
      },
      path("player.xml"));
  EXPECT_EQ(readFile(path("player.xml")), old);
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"player.xml"});
}

TEST_F(Saving, ASaveCutOffAtAnyMomentLeavesTheOldOrTheNewFile) {
  const std::string first = printedForm(bigDocument(1));
  const std::string second = printedForm(bigDocument(2));
  const std::string target = path("player.xml");
  writeFile(target, first);

  XmlSettings one = bigDocument(1);
  XmlSettings two = bigDocument(2);
  for (int round = 0; round < 8; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) {
        two.saveFile(target, true);
        one.saveFile(target, true);
      }
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20 + 7 * round));
    ASSERT_EQ(kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);

    const std::string now = readFile(target);
    EXPECT_TRUE(now == first || now == second) << "round " << round << ": " << now.size() << " bytes";
  }
}

}  // namespace
