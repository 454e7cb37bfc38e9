// The real game with a damaged level file: a level that cannot be read is not won, so the game
// does not walk on by itself, reports no achievement and leaves the stored progress as it was.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>

#include "GameProcess.h"
#include "ProgressTexts.h"

namespace {

namespace fs = std::filesystem;


// Builds count level elements, each holding one button of type 0 at x 0.5 and y 0.5.
std::string levelsWithDots(int count) {
  std::string text;
  for (int n = 0; n < count; ++n) text += "<level>\n    <button type=\"0\" x=\"0.5\" y=\"0.5\" />\n</level>\n";
  return text;
}

TEST(DamagedLevelFile, ALevelThatCannotBeReadIsNotWonAndNothingNewIsStored) {
  // The stored progress is at level 12, and every row must leave this text exactly as it is.
  const std::string stored =
      "<level>12</level>\n<highestLevel>40</highestLevel>\n<askToRate>0</askToRate>\n<lastLevel>11</lastLevel>\n";
  const struct {
    const char* what;
    std::optional<std::string> levels;
  } rows[] = {
      {"no level file", std::nullopt},
      {"an empty level file", std::string()},
      {"a level file cut off", levelsWithDots(106).substr(0, 700)},
      {"a level file with ten levels", levelsWithDots(10)},
      {"a level without a dot", levelsWithDots(12) + "<level>\n</level>\n" + levelsWithDots(93)},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    std::string pattern = (fs::temp_directory_path() / "progress-levels-XXXXXX").string();
    ASSERT_NE(mkdtemp(&pattern[0]), nullptr);
    const std::string scratch = pattern;
    const std::string bundle = makeBundle(scratch, row.levels);
    const std::string documents = scratch + "/documents";
    fs::create_directories(documents);
    std::ofstream(documents + "/player.xml", std::ios::binary) << stored;

    // 240 frames bound the headless run, and the error stream goes to a file that is searched
    // afterwards.
    const pid_t game = startGame({"--headless", "--screen-width", "320", "--lang", "en", "--frames", "240",
                                  "--data", bundle, "--documents", documents},
                                 scratch + "/err");
    EXPECT_EQ(waitForGame(game), 0);
    const std::string err = fileBytes(scratch + "/err").value_or("");
    EXPECT_NE(err.find("Level 12 could not be read from xml/levels.xml"), std::string::npos) << err;
    // The file is unchanged and no achievements file appears, so nothing counted the unreadable
    // level as won.
    EXPECT_EQ(fileBytes(documents + "/player.xml"), stored);
    EXPECT_FALSE(fs::exists(documents + "/achievements.log"));
    // Each row gets its own temporary folder, which is removed here.
    fs::remove_all(scratch);
  }
}

}  // namespace
