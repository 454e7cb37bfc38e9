// Frames of the real game on an offscreen surface after the real setup: what is drawn where, by
// state, level, device class and language, read back as pixels.
#include <gtest/gtest.h>

#include <GLES/gl.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "GameFrame.h"
#include "app/halvoria.h"
#include "tests/support/TestFolder.h"
#include "platform/Settings.h"
#include "toolkit/AlertsHandler.h"
#include "toolkit/AppWindow.h"
#include "toolkit/DataPath.h"
#include "toolkit/DeviceScreen.h"
#include "toolkit/Events.h"
#include "toolkit/Graphics.h"
#include "toolkit/HeadlessContext.h"

namespace {

using drawtest::Box;
using drawtest::Game;
using drawtest::Pixel;
using drawtest::sourceDir;

// Setting a red background just before the frame shows that the not-ready path ignores the
// background colour. Flipping dataReady back with the same state proves the frame does draw once
// the data is ready.
TEST(Draw, BeforeTheProgressIsAppliedTheFrameIsOnlyCleared) {
  Game game(320, "en", 0);
  ASSERT_EQ(game.app.level, titleLevel);
  game.app.dataReady = false;
  tk::setBackgroundColor(200, 0, 0, 255);
  game.frame();
  EXPECT_TRUE(game.ink().empty());  // no title, dot or tone, and cleared to black again
  game.app.dataReady = true;
  game.frame();
  EXPECT_FALSE(game.ink().empty());
}

// The current dot and an old dot in previousGoals are placed at different points, so a single
// pixel read at each tells which of the two a state draws.
TEST(Draw, DotsByStateOverTheStartOverlay) {
  Game game(320, "en");
  halvoria& app = game.app;
  ASSERT_EQ(app.goals.size(), 1u);
  // A copy of the only goal, moved to (40, 280) so it cannot overlap the current dot.
  button old = app.goals[0];
  old.drawPos.x = 40.0f;
  old.drawPos.y = 280.0f;
  app.previousGoals = {old};
  // Read once before any frame; the rows below sample this same point in every state.
  const tk::Vec3f dot = app.goals[0].drawPos;
  const struct {
    int state;
    float introAlpha;
    bool dotShown, oldDotShown;
  } rows[] = {
      {gameFirstIntro, 0.0f, true, false}, {gameIntro, 0.0f, true, false},
      {gamePlaying, 0.0f, true, false},    {gameWon, 0.0f, true, false},
      {gameClearing, 0.0f, true, false},   {gameNextLevel, 0.0f, false, true},
      {gamePlaying, 5.0f, false, false},  // the overlay, opaque black, still covers it all but
  };                                      // lets the faintest trace through
  for (const auto& row : rows) {
    SCOPED_TRACE(row.state);
    app.gameState = row.state;
    app.introAlpha = row.introAlpha;
    game.frame();
    // The dot's centre counts as shown only when it is pure white.
    const Pixel p = game.at(dot.x, dot.y);
    if (row.dotShown) {
      EXPECT_EQ(p.r, 255);
      EXPECT_EQ(p.g, 255);
      EXPECT_EQ(p.b, 255);
    } else {
      EXPECT_LT(p.r, 255);
    }
    EXPECT_EQ(game.at(old.drawPos.x, old.drawPos.y).r == 255, row.oldDotShown);
  }
}

// The expected right edge is the landscape width less a margin equal to the top: 480 − 5 = 475,
// 1024 − 10 = 1014, 2048 − 20 = 2028.
TEST(Draw, MenuIconAndLevelNumberOnlyOnPlayLevels) {
  const struct {
    int portraitWidth;
    float menuRight;  // the icon's right edge: the screen's width less its margin
    float menuTop;
  } classes[] = {{320, 475.0f, 5.0f}, {768, 1014.0f, 10.0f}, {1536, 2028.0f, 20.0f}};
  for (const auto& device : classes) {
    SCOPED_TRACE(device.portraitWidth);
    Game game(device.portraitWidth, "en");
    halvoria& app = game.app;
    const int menuW = app.menuTexture.width, menuH = app.menuTexture.height;
    // The search box for the icon spans from 2 pixels left of its expected left edge to the
    // screen's right edge, and from row 0 to 2 pixels below its expected bottom.
    const Box corner{static_cast<int>(device.menuRight) - menuW - 2, 0, game.width - 1,
                     static_cast<int>(device.menuTop) + menuH + 2};
    // The number's corner grows with the scale: 40 by 30 at scale 0, 120 by 90 at scale 2.
    const Box numberCorner{0, 0, 40 * (app.deviceScale + 1), 30 * (app.deviceScale + 1)};
    for (int level : {1, 12, 100, titleLevel, completeLevel, levelSelectLevel}) {
      SCOPED_TRACE(level);
      game.show(level);
      // Tones and dots are removed, so only the icon and the number can put ink in the two
      // corners.
      app.tones.clear();
      app.goals.clear();
      game.frame();
      const Box icon = game.ink(corner);
      const Box number = game.ink(numberCorner);
      const bool playLevel = level >= 1 && level <= 100;
      EXPECT_EQ(!icon.empty(), playLevel);
      EXPECT_EQ(!number.empty(), playLevel);
      if (!playLevel) continue;
      // Box edges are inclusive, so right + 1 is the first column past the icon; 2 pixels of slack
      // either way.
      EXPECT_NEAR(icon.right + 1, device.menuRight, 2.0f);
      EXPECT_NEAR(icon.top, device.menuTop, 2.0f);
      const Pixel p = game.at(icon.left + (icon.right - icon.left) / 2, icon.top + (icon.bottom - icon.top) / 2);
      EXPECT_LE(p.r, 40);  // tinted dark grey
    }
  }
}

// The text centred on (x, y) as the layouts place it: its box's width and height halved.
void centredText(tk::TrueTypeFont& font, const std::string& text, float x, float y) {
  // With a measured width of 100, "COMPLETE" centred on x 240 starts at 190.
  font.drawString(text, x - font.stringWidth(text) / 2, y + font.stringHeight(text) / 2);
}

void centredImage(tk::Image& image, float x, float y) {
  // The halves are integers: a 101-pixel-wide image moves 50 to the left, not 50.5.
  image.draw(x - static_cast<int>(image.getWidth()) / 2, y - static_cast<int>(image.getHeight()) / 2);
}

void grey(int v) { tk::setDrawColor(v, v, v, 255); }

// The screen texts and images, each frame compared with the item drawn by hand where the layout
// of its device class puts it. The level's dots and tones are taken away; the rows from the top
// of the screen that hold the level number and the menu icon are not compared.
TEST(Draw, ScreenTextsByDeviceClassAndLanguage) {
  using Expected = void (*)(halvoria&);
  // One screen: device width, language, level, and the hand drawing expected from it; nullptr
  // means nothing at all should appear below the top rows.
  const struct {
    int portraitWidth;
    const char* language;
    int level;
    Expected expected;
  } rows[] = {
      {320, "en", completeLevel, [](halvoria& a) { grey(255); centredText(a.messageFont, "COMPLETE", 240, 121); }},
      {320, "en", thankYouLevel, [](halvoria& a) { grey(60); centredText(a.messageFont, "Thank you for playing!", 240, 101); }},
      {640, "en", thankYouLevel, [](halvoria& a) { grey(255); centredText(a.messageFont, "Thank you for playing!", 480, 86); }},
      {320, "en", ratePromptLevel, [](halvoria& a) { grey(150); centredText(a.messageFont, "Would you consider rating Halvoria?", 240, 104); }},
      {768, "en", ratePromptLevel, [](halvoria& a) { grey(150); centredText(a.messageFont, "Would you consider rating Halvoria?", 512.0000016f, 96); }},
      {320, "en", creditsLevel, [](halvoria& a) { grey(80); a.creditsFont.drawString(a.credits[0], 20, 40); }},
      {768, "en", creditsLevel, [](halvoria& a) { grey(80); a.creditsFont.drawString(a.credits[0], 42.6666668f, 80); }},
      {1536, "en", creditsLevel, [](halvoria& a) { grey(80); a.creditsFont.drawString(a.credits[0], 170.666672f, 240); }},
      {640, "en", titleLevel, [](halvoria& a) { grey(255); centredText(a.titleFont, "HALVORIA", 480, 320); }},
      {768, "en", titleLevel, [](halvoria& a) { grey(255); centredText(a.titleFont, "HALVORIA", 512.0000016f, 384); }},
      {1536, "en", titleLevel, [](halvoria& a) { grey(255); centredText(a.titleFont, "HALVORIA", 1024.0000032f, 768); }},
      {320, "en", 1, [](halvoria& a) { grey(255); centredText(a.tutorialFont, "tap a color to release a burst", 240, 160); }},
      {320, "en", 4, [](halvoria& a) { grey(255); centredText(a.tutorialFont, "higher tones release faster bursts", 242, 159); }},
      {320, "en", 5, [](halvoria& a) {
         grey(255);
         centredText(a.tutorialFont, "bursts must touch the dot", 240, 159 - 18);
         centredText(a.tutorialFont, "at the same time", 240, 159 + 18);
       }},
      {640, "en", 5, [](halvoria& a) { grey(255); centredText(a.tutorialFont, "bursts must touch the dot at the same time", 480, 316); }},
      {1536, "en", 3, [](halvoria& a) { grey(255); centredText(a.tutorialFont, "lower tones release slower bursts", 1024.0000032f, 764); }},
      {320, "de", completeLevel, [](halvoria& a) { grey(255); centredImage(a.langImages[8], 240, 121); }},
      {320, "de", 1, [](halvoria& a) { grey(255); centredImage(a.langImages[0], 240, 159); }},
      {640, "ja", thankYouLevel, [](halvoria& a) { grey(255); centredImage(a.langImages[9], 480, 166); }},
      {640, "zh", ratePromptLevel, [](halvoria& a) { grey(150); centredImage(a.langImages[5], 480, 96); }},
      {768, "fr", 2, [](halvoria& a) { grey(255); centredImage(a.langImages[1], 512.0000016f, 380); }},
      {1536, "es", titleLevel, [](halvoria& a) { grey(255); centredText(a.titleFont, "HALVORIA", 1024.0000032f, 768); }},
      // The retina tablet hangs the thank-you image from the dot: without one it is left out.
      {1536, "ko", thankYouLevel, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::to_string(row.portraitWidth) + " " + row.language + " level " +
                 std::to_string(row.level));
    // A new game for every row, since the device class and language are fixed when it is made.
    Game game(row.portraitWidth, row.language);
    game.show(row.level);
    game.app.tones.clear();
    game.app.goals.clear();
    game.frame();
    // Copied before the next frame, because that frame overwrites game.pixels.
    const std::vector<unsigned char> drawn = game.pixels;
    // The second frame draws the hand-made item through the callback; the two frames must then
    // agree pixel for pixel below the skipped rows.
    game.frame([&] {
      if (row.expected) row.expected(game.app);
    });
    // Rows skipped at the top: 35 at scale 0, 70 at scale 1, 105 at scale 2.
    const int from = 35 * (game.app.deviceScale + 1);
    // Checks that the hand drawing put ink below the skipped rows, so a match between two blank
    // frames cannot pass unnoticed; the nullptr row must stay blank.
    EXPECT_EQ(game.ink({0, from, game.width - 1, game.height - 1}).empty(), row.expected == nullptr);
    EXPECT_EQ(game.differingPixels(drawn, from), 0);
  }
}

// On the retina tablet the special screens hang their texts from the first dot.
TEST(Draw, RetinaTabletTextsFollowTheDot) {
  Game game(1536, "en");
  halvoria& app = game.app;
  game.show(completeLevel);
  app.tones.clear();
  ASSERT_FALSE(app.goals.empty());
  // One dot is kept, so the text can only follow that one.
  app.goals.resize(1);
  for (float dotY : {900.0f, 1300.0f}) {
    SCOPED_TRACE(dotY);
    app.goals[0].drawPos.y = dotY;
    game.frame();
    const std::vector<unsigned char> drawn = game.pixels;
    game.frame([&] {
      grey(255);
      const float w = app.messageFont.stringWidth("COMPLETE");
      // For the dot at 900 the text is drawn at y 700, and for 1300 at 1100.
      app.messageFont.drawString("COMPLETE", 1024.0000032f - w / 2, dotY - 200);
    });
    // Rows are compared only down to dotY − 100 (800 for the dot at 900), which keeps the dot's
    // own drawing out of the comparison.
    EXPECT_EQ(game.differingPixels(drawn, 0, static_cast<int>(dotY) - 100), 0);
  }
}

// The fade is taken off each channel and clamped at zero: a red of 180 with a fade of 100 becomes
// 80, a green of 50 becomes 0, and a fade of 255 leaves black.
TEST(Draw, IdleTonesDarkenWithTheWinFade) {
  Game game(320, "en");
  halvoria& app = game.app;
  ASSERT_FALSE(app.tones.empty());
  const button& tone = app.tones[0];
  const struct {
    float winFade;
    int r, g, b;
  } rows[] = {
      {0.0f, tone.red, tone.green, tone.blue},
      {100.0f, std::max(tone.red - 100, 0), std::max(tone.green - 100, 0), std::max(tone.blue - 100, 0)},
      {255.0f, 0, 0, 0},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.winFade);
    app.winFade = row.winFade;
    game.frame();
    const Pixel p = game.at(tone.drawPos.x, tone.drawPos.y);
    // One step of slack on each channel allows for rounding in the blend.
    EXPECT_NEAR(p.r, row.r, 1);
    EXPECT_NEAR(p.g, row.g, 1);
    EXPECT_NEAR(p.b, row.b, 1);
  }
}

// Levels that lack the tones or the dot their items are placed on: those items are left out.
TEST(Draw, LevelsWithoutTheirAnchorsLeaveThoseItemsOut) {
  {
    SCOPED_TRACE("rating prompt with one tone");
    Game game(320, "en");
    game.show(ratePromptLevel);
    ASSERT_GE(game.app.tones.size(), 1u);
    // Only the first tone is kept; the item placed under it must still be drawn.
    game.app.tones.resize(1);
    game.frame();
    const tk::Vec3f yes = game.app.tones[0].drawPos;
    // The first row under that tone's button; ink is searched in a band 60 wide and 20 high there.
    const int below = static_cast<int>(yes.y) + game.app.buttonTexture.height / 2 + 1;
    EXPECT_FALSE(game.ink({static_cast<int>(yes.x) - 30, below, static_cast<int>(yes.x) + 30, below + 20}).empty());
  }
  for (int portraitWidth : {320, 1536}) {
    SCOPED_TRACE("level select without a dot");
    Game game(portraitWidth, "en");
    game.show(levelSelectLevel);
    game.app.tones.clear();
    game.app.goals.clear();
    game.frame();
    const Box line = game.ink();
    ASSERT_FALSE(line.empty());
    // The bound grows with the scale: 110 rows at scale 0, 330 at scale 2.
    EXPECT_LT(line.bottom, 110 * (game.app.deviceScale + 1));  // the line alone, no number
  }
  {
    SCOPED_TRACE("a won level without a dot");
    Game game(320, "en");
    game.app.goals.clear();
    // A large win scale, so any flash on a dot would show if it were drawn.
    game.app.winScale = 5.0f;
    game.frame();
    const std::vector<unsigned char> playing = game.pixels;
    game.app.gameState = gameWon;
    game.frame();
    // Without a dot, switching to gameWon must leave the frame unchanged.
    EXPECT_TRUE(game.pixels == playing);  // the same tones and no flash
  }
}

}  // namespace
