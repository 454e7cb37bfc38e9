// The real game where its saves meet trouble: a second game on the same documents folder, a full
// documents folder, damaged copies whose bytes cannot be kept, and a cloud folder that hangs.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "GameProcess.h"
#include "ProgressTexts.h"
#include "../support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

std::string dataDir() {
  const char* source = std::getenv("HALVORIA_SOURCE_DIR");
  return std::string(source ? source : ".") + "/data";
}

// A headless run on the 2x phone over these folders (no cloud folder when cloud is empty).
std::vector<std::string> gameOptions(const std::string& documents, const std::string& cloud, const std::string& frames,
                                     const std::vector<std::string>& extra = {}) {
  std::vector<std::string> args = {"--headless", "--screen-width", "640", "--lang", "en", "--frames", frames,
                                   "--data", dataDir(), "--documents", documents, "--no-gamekit"};
  if (!cloud.empty()) args.insert(args.end(), {"--cloud", cloud});
  args.insert(args.end(), extra.begin(), extra.end());
  return args;
}

int lineCount(const std::string& text, const std::string& line) {
  int count = 0;
  for (std::size_t at = text.find(line); at != std::string::npos; at = text.find(line, at + 1)) ++count;
  return count;
}

// One game per documents folder: a second launch says so in one line and ends at once; the lock
// goes with the first game however it ends, a kill included.
TEST(SaveFaults, ASecondGameOnTheSameDocumentsFolderSaysSoAndEnds) {
  TestFolder scratch("progress-second-");
  const std::string documents = scratch / "documents";
  writeBytes(documents + "/player.xml", progressText(57, 57, 0, 56));
  const pid_t first = startGame(gameOptions(documents, "", "1000000"), scratch / "first-err");
  ASSERT_GT(first, 0);
  ASSERT_TRUE(waitForText(scratch / "first-err", "Loaded XML", 60)) << fileBytes(scratch / "first-err").value_or("");

  const pid_t second = startGame(gameOptions(documents, "", "3"), scratch / "second-err");
  EXPECT_EQ(waitForGameWithin(second, 60), 1);
  EXPECT_EQ(fileBytes(scratch / "second-err"),
            "halvoria: another halvoria is already running on the documents folder " + documents + "/\n");

  kill(first, SIGKILL);
  waitForGame(first);
  const pid_t third = startGame(gameOptions(documents, "", "3"), scratch / "third-err");
  EXPECT_EQ(waitForGameWithin(third, 60), 0) << fileBytes(scratch / "third-err").value_or("");
  EXPECT_EQ(fileBytes(documents + "/player.xml"), progressText(57, 57, 0, 56));
}

// On a full documents folder every local save fails, and says why; the unsynced mark, which needs
// no room, must not outlive a save that did not land: the cloud copy holds the later progress, and
// the next launch applies it.
TEST(SaveFaults, AFullDocumentsFolderSaysSoAndLeavesTheCloudCopyTheLaterOne) {
  TestFolder scratch("progress-full-");
  const std::string failed = "Couldn't save player.xml: File too large (write the temporary file)";
  {
    SCOPED_TRACE("without a cloud folder");
    const std::string documents = scratch / "alone";
    writeBytes(documents + "/player.xml", progressText(42, 30, 0, 41));  // the exit's save raises the highest level
    const GameEnd run = runGameWithoutFileSpace(gameOptions(documents, "", "3"));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(lineCount(run.err, failed), 1) << run.err;
    EXPECT_EQ(fileBytes(documents + "/player.xml"), progressText(42, 30, 0, 41));
  }
  SCOPED_TRACE("with a cloud folder");
  const std::string documents = scratch / "documents";
  const std::string cloud = scratch / "cloud";
  writeBytes(documents + "/player.xml", progressText(42, 60, 0, 41));
  writeBytes(cloud + "/playerdata.xml", progressText(46, 60, 0, 45));
  const GameEnd full = runGameWithoutFileSpace(gameOptions(documents, cloud, "60"));
  EXPECT_EQ(full.status, 0) << full.err;
  EXPECT_NE(full.err.find("iCloud file better than local xml, using it"), std::string::npos) << full.err;
  EXPECT_EQ(lineCount(full.err, failed), 2) << full.err;  // the launch's save of the applied copy, the exit's
  EXPECT_FALSE(fs::exists(documents + "/player.xml.unsynced"));

  const pid_t next = startGame(gameOptions(documents, cloud, "60"), scratch / "err");
  EXPECT_EQ(waitForGameWithin(next, 60), 0);
  const std::string err = fileBytes(scratch / "err").value_or("");
  EXPECT_NE(err.find("iCloud file better than local xml, using it"), std::string::npos) << err;
  EXPECT_EQ(fileBytes(documents + "/player.xml"), progressText(46, 60, 0, 45));
  EXPECT_EQ(fileBytes(cloud + "/playerdata.xml"), progressText(46, 60, 0, 45));
}

// When the damaged bytes of a copy cannot be kept (a folder already stands at the name they would
// take), no save of the run replaces them: not the launch's, nor focus loss, nor the exit.
TEST(SaveFaults, ADamagedCopyWhoseBytesCannotBeKeptIsLeftAloneAllRun) {
  TestFolder scratch("progress-unkept-");
  const std::string documents = scratch / "documents";
  const std::string cloud = scratch / "cloud";
  const std::string local = "<level>37</level>\n<highestLevel>4";
  const std::string stored = "<level>60</level>\n<highestLevel>60";
  writeBytes(documents + "/player.xml", local);
  writeBytes(cloud + "/playerdata.xml", stored);
  fs::create_directories(documents + "/player.xml.damaged/taken");
  fs::create_directories(cloud + "/playerdata.xml.damaged/taken");
  writeBytes(scratch / "focus.txt", "30 lostfocus\n32 gotfocus\n");

  const pid_t game = startGame(gameOptions(documents, cloud, "60", {"--script", scratch / "focus.txt"}), scratch / "err");
  EXPECT_EQ(waitForGameWithin(game, 60), 0);
  const std::string err = fileBytes(scratch / "err").value_or("");
  EXPECT_EQ(lineCount(err, "Couldn't keep the damaged player.xml, leaving it as it is"), 1) << err;
  EXPECT_EQ(lineCount(err, "Couldn't keep the damaged iCloud file, leaving it as it is"), 1) << err;
  EXPECT_EQ(fileBytes(documents + "/player.xml"), local);
  EXPECT_EQ(fileBytes(cloud + "/playerdata.xml"), stored);
}

// A cloud folder whose file system hangs (here: a lease the test holds on the cloud file, which
// keeps the game's next open of it waiting for 45 seconds) does not hold up the end of the game: it
// waits ten seconds at most, says what it gave up on and ends; the local save is made before.
TEST(SaveFaults, AHangingCloudFolderDoesNotHoldUpTheEnd) {
  TestFolder scratch("progress-hang-");
  const std::string documents = scratch / "documents";
  const std::string cloud = scratch / "cloud";
  writeBytes(documents + "/player.xml", progressText(20, 30, 0, 19));
  writeBytes(cloud + "/playerdata.xml", progressText(20, 30, 0, 19));
  const pid_t game = startGame(gameOptions(documents, cloud, "1000000"), scratch / "err");
  ASSERT_GT(game, 0);
  const bool merged = waitForText(scratch / "err", "iCloud file better than local xml, using it", 60);

  struct sigaction ignore {}, before {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGIO, &ignore, &before);  // the lease's owner hears of every open that waits on it
  const int held = open((cloud + "/playerdata.xml").c_str(), O_RDONLY | O_CLOEXEC);
  const bool leased = held >= 0 && fcntl(held, F_SETLEASE, F_WRLCK) == 0;
  const auto ending = std::chrono::steady_clock::now();
  kill(game, SIGTERM);
  const int status = waitForGameWithin(game, 40);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - ending).count();
  if (leased) fcntl(held, F_SETLEASE, F_UNLCK);
  if (held >= 0) close(held);
  sigaction(SIGIO, &before, nullptr);

  ASSERT_TRUE(merged);
  ASSERT_TRUE(leased) << "this file system takes no leases";
  EXPECT_EQ(status, 0);
  EXPECT_LT(seconds, 30.0);  // far below the 45 s the lease would hold an open up
  const std::string err = fileBytes(scratch / "err").value_or("");
  EXPECT_NE(err.find("Gave up waiting 10 s for the background work: saving " + cloud + "/playerdata.xml"),
            std::string::npos)
      << err;
  EXPECT_EQ(fileBytes(documents + "/player.xml"), progressText(20, 30, 0, 19));
}

}  // namespace
