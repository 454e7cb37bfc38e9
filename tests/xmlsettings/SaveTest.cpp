// Saving: the bytes written, the data folder, and a save that fails or is cut off midway never
// leaves a broken file behind.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include <cerrno>
#include <cstring>

#include "XmlFixtures.h"
#include "tests/support/RefuseFolderOpens.h"
#include "toolkit/DataPath.h"

namespace {

class Saving : public ScratchFolder {
 protected:
  // Runs body in a child process that may live five seconds at most, and returns its exit status
  // (body's result), or -1 when it did not end by itself. The child's pid goes to pid.
  static int inChild(int (*body)(const std::string&), const std::string& target, pid_t* pid = nullptr) {
    const pid_t child = fork();
    if (child == 0) {
      alarm(5);
      _exit(body(target));
    }
    if (pid) *pid = child;
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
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

// A save keeps the file's permissions, but its owner can always read and write the new file.
TEST_F(Saving, KeepsTheFilesPermissionsAndLetsItsOwnerReadAndWriteIt) {
  const struct {
    mode_t before;
    mode_t after;
  } rows[] = {{0640, 0640}, {0444, 0644}, {0000, 0600}, {0204, 0604}};
  int level = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(testing::Message() << std::oct << row.before);
    writeFile(path("player.xml"), "<level>1</level>\n");
    ASSERT_EQ(chmod(path("player.xml").c_str(), row.before), 0);
    EXPECT_TRUE(progress(++level).saveFile(path("player.xml"), true).ok);
    struct stat saved {};
    ASSERT_EQ(stat(path("player.xml").c_str(), &saved), 0);
    EXPECT_EQ(saved.st_mode & 07777, row.after);
    EXPECT_EQ(readFile(path("player.xml")), printedForm(progress(level)));
  }
}

TEST_F(Saving, ASaveOfWhatTheFileHoldsLeavesItAlone) {
  const std::string target = path("player.xml");
  writeFile(target, printedForm(progress(2)));
  struct stat before {};
  ASSERT_EQ(stat(target.c_str(), &before), 0);

  const files::Replacement unchanged = progress(2).saveFile(target, true);
  EXPECT_TRUE(unchanged.ok);
  EXPECT_FALSE(unchanged.changed);
  struct stat same {};
  ASSERT_EQ(stat(target.c_str(), &same), 0);
  EXPECT_EQ(same.st_ino, before.st_ino);  // not replaced

  const files::Replacement replaced = progress(3).saveFile(target, true);
  EXPECT_TRUE(replaced.ok);
  EXPECT_TRUE(replaced.changed);
  struct stat changed {};
  ASSERT_EQ(stat(target.c_str(), &changed), 0);
  EXPECT_NE(changed.st_ino, before.st_ino);
  EXPECT_EQ(readFile(target), printedForm(progress(3)));
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"player.xml"});
}

TEST_F(Saving, AFailedSaveSaysWhyAndLeavesTheOldFileWhole) {
  const std::string old = printedForm(progress(7));
  writeFile(path("player.xml"), old);

  XmlSettings store = progress(8);
  const files::Replacement noFolder = store.saveFile(path("missing-folder/player.xml"), true);
  EXPECT_FALSE(noFolder.ok);
  EXPECT_EQ(noFolder.error, ENOENT);
  EXPECT_EQ(noFolder.reason(), std::string(std::strerror(ENOENT)) + " (create the temporary file)");
  const files::Replacement aFolder = store.saveFile(folder, true);  // a folder cannot be replaced by a file
  EXPECT_FALSE(aFolder.ok);
  EXPECT_FALSE(aFolder.changed);
  EXPECT_EQ(aFolder.error, EISDIR);
  EXPECT_EQ(printed(store), printedForm(progress(8)));

  // A disk that fills up midway: the new text cannot be written past 64 bytes.
  const int status = inChild(
      [](const std::string& target) {
        signal(SIGXFSZ, SIG_IGN);
        const rlimit small{64, 64};
        setrlimit(RLIMIT_FSIZE, &small);
        const files::Replacement full = bigDocument(1).saveFile(target, true);
        return !full.ok && !full.changed && full.error == EFBIG ? 0 : 1;
      },
      path("player.xml"));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile(path("player.xml")), old);
  EXPECT_EQ(folderEntries(), std::vector<std::string>{"player.xml"});
}

// A save killed in the middle of writing leaves the old file and a hidden temporary file beside it,
// which the next start clears away: nothing a player browsing the folder would take for a save.
TEST_F(Saving, ASaveKilledMidwayLeavesOnlyAHiddenTemporary) {
  const std::string old = printedForm(progress(7));
  writeFile(path("player.xml"), old);
  pid_t child = 0;
  const int status = inChild(
      [](const std::string& target) {
        const rlimit none{0, 0};  // the first byte written ends the process (SIGXFSZ)
        setrlimit(RLIMIT_FSIZE, &none);
        progress(8).saveFile(target, true);
        return 0;
      },
      path("player.xml"), &child);
  EXPECT_EQ(status, -1);  // killed
  EXPECT_EQ(readFile(path("player.xml")), old);
  std::vector<std::string> entries = folderEntries();
  std::sort(entries.begin(), entries.end());
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].rfind(".player.xml.tmp-" + std::to_string(child) + "-", 0), 0u) << entries[0];
  EXPECT_EQ(entries[1], "player.xml");
}

// A new file whose name the folder may not keep after a crash of the machine is not a saved file.
TEST_F(Saving, AFolderThatCannotBeFlushedIsAFailedSave) {
  writeFile(path("player.xml"), printedForm(progress(7)));
  const int status = inChild(
      [](const std::string& target) {
        if (!refuseFolderOpens()) return 2;
        const files::Replacement result = progress(8).saveFile(target, true);
        return !result.ok && result.changed && std::strcmp(result.step, "flush the folder") == 0 ? 0 : 1;
      },
      path("player.xml"));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile(path("player.xml")), printedForm(progress(8)));  // in place, though maybe not for good
}

// A pipe where the file should be is replaced like any other entry; the save never waits on it.
TEST_F(Saving, APipeInThePlaceOfTheFileIsReplacedWithoutWaiting) {
  ASSERT_EQ(mkfifo(path("player.xml").c_str(), 0600), 0);
  const int status = inChild(
      [](const std::string& target) { return progress(8).saveFile(target, true).ok ? 0 : 1; }, path("player.xml"));
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile(path("player.xml")), printedForm(progress(8)));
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
