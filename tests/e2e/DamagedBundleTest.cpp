// The real game on a bundle with one damaged file: it starts, plays its frames and says what it
// could not load in one line.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "RunGame.h"
#include "tests/support/TestFolder.h"

namespace {

namespace fs = std::filesystem;

int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// A copy of the shipped bundle made of links to its files, with the file at `damaged` (relative to
// the bundle) left out for the caller to make.
void linkBundle(const fs::path& from, const fs::path& to, const fs::path& damaged) {
  fs::create_directories(to);
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
    const fs::path relative = fs::relative(entry.path(), from);
    if (relative == damaged) continue;
    if (entry.is_directory())
      fs::create_directories(to / relative);
    else
      fs::create_symlink(entry.path(), to / relative);
  }
}

// A 31-byte GIF whose screen and only image claim 60000 x 60000 pixels.
void writeHugeGif(const fs::path& path) {
  const unsigned char bytes[] = {'G', 'I', 'F', '8', '9', 'a', 0x60, 0xEA, 0x60, 0xEA, 0x00, 0x00, 0x00,
                                 0x2C, 0, 0, 0, 0, 0x60, 0xEA, 0x60, 0xEA, 0x00,
                                 0x08, 0x04, 0x00, 0x01, 0x02, 0x03, 0x00, 0x3B};
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
}

TEST(DamagedBundle, TheGameStartsAndSaysWhatItCouldNotLoad) {
  const struct {
    const char* damaged;
    std::function<void(const fs::path&)> make;  // none: the file is missing
    const char* line;
  } rows[] = {
      {"img/goal.png", writeHugeGif, "Couldn't load image from img/goal.png\n"},
      {"xml/buttons.xml", nullptr, "The tones of level 0 could not be read from xml/buttons.xml\n"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.damaged);
    const TestFolder scratch("halvoria-bundle-");
    const fs::path bundle = scratch / "data";
    linkBundle(sourceDataDir(), bundle, row.damaged);
    if (row.make) row.make(bundle / row.damaged);
    GameRun run = runGame({"--headless", "--screen-width", "320", "--lang", "en", "--frames", "3", "--data",
                           bundle.string(), "--documents", scratch / "documents", "--no-gamekit"});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    EXPECT_EQ(count(run.err, row.line), 1) << run.err;
    EXPECT_EQ(count(run.err, "Couldn't load") + count(run.err, "could not be read"), 1) << run.err;
  }
}

}  // namespace
