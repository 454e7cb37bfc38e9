// The real game started headless on every device class for a few frames.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "RunGame.h"
#include "tests/support/TestFolder.h"

namespace {

// Counts matches that may overlap, because the search resumes one past the last match. For
// example, "aa" in "aaaa" counts 3, and an empty part counts text.size() + 1.
int count(const std::string& text, const std::string& part) {
  int n = 0;
  for (std::string::size_type at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

struct StartRow {
  const char* width;
  const char* language;
  // When this is set, exactly one such line must appear on standard output. "" means no DETECTED
  // line at all.
  const char* detected;  // the line setup prints, or "" for none
};

// Each width is paired with the line it should set off. 1536 appears twice, so two languages are
// checked on the same class.
const StartRow kStarts[] = {
    {"320", "en", ""},
    {"640", "de", "DETECTED IPHONE RETINA\n"},
    {"768", "fr", "DETECTED IPAD\n"},
    {"1536", "ja", "DETECTED IPAD RETINA\n"},
    {"1536", "zh-Hans", "DETECTED IPAD RETINA\n"},
};

TEST(Startup, EveryDeviceClassStartsWithAllItsAssets) {
  for (const StartRow& row : kStarts) {
    SCOPED_TRACE(std::string(row.width) + " " + row.language);
    // A fresh folder for each row, so a player.xml left by an earlier row cannot pass the check at
    // the end of the loop.
    const TestFolder scratch("halvoria-docs-");
    const std::string documents = scratch.path();
    GameRun run = runGame({"--headless", "--screen-width", row.width, "--lang", row.language, "--frames",
                           "3", "--data", sourceDataDir(), "--documents", documents});
    EXPECT_EQ(run.exitStatus, 0) << run.err;
    const std::string detected = row.detected;
    EXPECT_EQ(count(run.out, "DETECTED"), detected.empty() ? 0 : 1) << run.out;
    if (!detected.empty()) {
      EXPECT_EQ(count(run.out, detected), 1) << run.out;
    }
    EXPECT_EQ(count(run.out, "tag not found"), 0) << run.out;
    EXPECT_EQ(count(run.err, "Couldn't load"), 0) << run.err;
    EXPECT_EQ(count(run.err, "TrueTypeFont:"), 0) << run.err;
    // The game writes player.xml into the documents folder within its three frames, and the file
    // must not be empty.
    EXPECT_FALSE(readFile(documents + "/player.xml").empty());
  }
}

// A returning player on the credits screen (which loads its own font) or on level select.
TEST(Startup, StoredSpecialScreensLoad) {
  for (const char* width : {"320", "640", "768", "1536"}) {
    for (const char* level : {"102", "105"}) {
      SCOPED_TRACE(std::string(width) + " level " + level);
      const TestFolder scratch("halvoria-docs-");
    const std::string documents = scratch.path();
      {
        std::ofstream stored(documents + "/player.xml");
        stored << "<level>" << level << "</level>\n<highestLevel>100</highestLevel>\n"
               << "<askToRate>0</askToRate>\n<lastLevel>99</lastLevel>\n";
      }
      GameRun run = runGame({"--headless", "--screen-width", width, "--frames", "3", "--data",
                             sourceDataDir(), "--documents", documents, "--no-gamekit"});
      EXPECT_EQ(run.exitStatus, 0) << run.err;
      EXPECT_EQ(count(run.out, "tag not found"), 0) << run.out;
      EXPECT_EQ(count(run.err, "Couldn't load"), 0) << run.err;
      EXPECT_EQ(count(run.err, "TrueTypeFont:"), 0) << run.err;
    }
  }
}

TEST(Startup, HelpAndBadOptions) {
  GameRun help = runGame({"--help"});
  EXPECT_EQ(help.exitStatus, 0);
  EXPECT_NE(help.out.find("--device"), std::string::npos);
  GameRun bad = runGame({"--no-such-option"});
  // An unknown option ends with status 2 and is named on standard error, with nothing written to
  // standard output.
  EXPECT_EQ(bad.exitStatus, 2);
  EXPECT_NE(bad.err.find("--no-such-option"), std::string::npos);
  EXPECT_TRUE(bad.out.empty());
}

}  // namespace
