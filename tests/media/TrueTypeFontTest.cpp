/*
 * Checks tk::TrueTypeFont against a real offscreen GL surface: measuring and drawing with an
 * unloaded font, how widths and heights scale, baseline and line placement, glyph sets and
 * monochrome output, and loading at every size the game uses. Each FontTest gets a fresh 256×128
 * surface. Draws go straight to that surface, and the tests read the pixels back through litRows
 * or surface.at. Set the draw colour before each draw, because the tests judge lit pixels by the
 * red channel alone.
 */
#include "toolkit/TrueTypeFont.h"

#include <gtest/gtest.h>

#include "tests/media/GlTestSupport.h"
#include "toolkit/Graphics.h"

namespace {

using testsupport::Rgba;

// Each test gets its own 256 by 128 surface. SetUp asserts that creation worked, so no test runs
// without a GL context.
class FontTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(surface.create(256, 128)); }
  testsupport::GlSurface surface;

  // Rows [top, bottom) of columns [left, right) that hold a lit pixel.
  struct Rows {
    int first = -1, last = -1;
  };
  // Walks rows top to bottom and stops scanning a row at its first pixel whose red value is above
  // 128. first is the first such row and last the final one, both inclusive, and both stay -1 when
  // nothing is lit.
  Rows litRows(int left, int right) {
    // Pixels must be read back before surface.at sees what was drawn.
    surface.read();
    Rows rows;
    for (int y = 0; y < surface.height(); ++y)
      for (int x = left; x < right; ++x)
        if (surface.at(x, y)[0] > 128) {
          if (rows.first < 0) rows.first = y;
          rows.last = y;
          break;
        }
    return rows;
  }
};

TEST_F(FontTest, UnloadedFontDrawsNothingAndMeasuresNothing) {
  tk::TrueTypeFont font;
  EXPECT_EQ(font.stringWidth("HALVORIA"), 0.0f);
  EXPECT_EQ(font.stringHeight("HALVORIA"), 0.0f);
  // Stderr is captured so the failed load can be checked for the missing path in its message.
  testing::internal::CaptureStderr();
  EXPECT_FALSE(font.loadFont("/nonexistent/font.ttf", 20));
  EXPECT_NE(testing::internal::GetCapturedStderr().find("/nonexistent/font.ttf"), std::string::npos);
  EXPECT_FALSE(font.isLoaded());
  // Drawing with no font loaded may print a complaint; it is captured and thrown away.
  testing::internal::CaptureStderr();
  tk::setDrawColor(255, 255, 255);
  font.drawString("HALVORIA", 10, 50);
  testing::internal::GetCapturedStderr();
  EXPECT_EQ(litRows(0, 256).first, -1);
  EXPECT_EQ(font.stringWidth("HALVORIA"), 0.0f);
}

TEST_F(FontTest, MeasuresGrowWithSizeTextAndSpacing) {
  tk::TrueTypeFont small, large;
  ASSERT_TRUE(small.loadFont(testsupport::fontFile(), 20, true, true, false, 0.3f, 0));
  ASSERT_TRUE(large.loadFont(testsupport::fontFile(), 40, true, true, false, 0.3f, 0));
  EXPECT_GT(small.stringWidth("HALVORIA"), small.stringWidth("HAL"));
  // Doubling the pixel size should roughly double the width; the 6 pixel slack allows for rounding
  // per glyph.
  EXPECT_NEAR(large.stringWidth("HALVORIA"), 2 * small.stringWidth("HALVORIA"), 6.0f);
  // Capital letters stand a little less than the em tall.
  EXPECT_GT(small.stringHeight("H"), 10.0f);
  EXPECT_LT(small.stringHeight("H"), 20.0f);
  EXPECT_EQ(small.stringWidth(""), 0.0f);
  // A lone space is expected to measure zero width.
  EXPECT_EQ(small.stringWidth(" "), 0.0f);

  float normal = small.stringWidth("HALVORIA");
  small.setLetterSpacing(0.9f);
  // A spacing factor below 1 pulls letters together, so the same word gets narrower.
  EXPECT_LT(small.stringWidth("HALVORIA"), normal);
  small.setLetterSpacing(1.0f);

  small.setLineHeight(18);
  EXPECT_EQ(small.getLineHeight(), 18.0f);
  // A second line adds exactly one line height: height("H") + 18.
  EXPECT_NEAR(small.stringHeight("H\nH"), small.stringHeight("H") + 18.0f, 0.01f);
  // A multi-line string is as wide as its widest line, here "HALVORIA".
  EXPECT_EQ(small.stringWidth("HAL\nHALVORIA"), normal);
}

TEST_F(FontTest, DrawsOnTheBaselineAndEachLineOneLineHeightLower) {
  tk::TrueTypeFont font;
  ASSERT_TRUE(font.loadFont(testsupport::fontFile(), 24, true, true, false, 0.3f, 0));
  tk::setDrawColor(255, 0, 0);
  font.drawString("HH", 20, 40);
  Rows first = litRows(0, 256);
  float h = font.stringHeight("HH");
  // Drawn at y = 40, the glyphs' bottom lit row is 39 and their top is about 40 − h.
  EXPECT_EQ(first.last, 39);  // capitals sit on the baseline
  EXPECT_NEAR(first.first, 40 - h, 1.0f);
  Rgba lit = surface.at(22, 35);
  EXPECT_GT(lit[0], 128);
  // Drawn in red (255,0,0), so green must stay at 0.
  EXPECT_EQ(lit[1], 0);  // tinted by the draw colour

  glClear(GL_COLOR_BUFFER_BIT);
  font.setLineHeight(50);
  font.drawString("H\nH", 20, 40);
  Rows both = litRows(0, 256);
  // With a line height of 50 the second baseline is 40 + 50 = 90, so its last lit row is 89.
  EXPECT_EQ(both.last, 89);
  // The second line starts at the same x as the first.
  int leftFirst = -1, leftSecond = -1;
  // Row 35 crosses the first line's H and row 85 the second's; the loop stops once both left edges
  // are found.
  for (int x = 0; x < 256 && (leftFirst < 0 || leftSecond < 0); ++x) {
    if (leftFirst < 0 && surface.at(x, 35)[0] > 128) leftFirst = x;
    if (leftSecond < 0 && surface.at(x, 85)[0] > 128) leftSecond = x;
  }
  EXPECT_EQ(leftFirst, leftSecond);
  EXPECT_NEAR(leftFirst, 20, 3);
}

TEST_F(FontTest, AsciiSetHasNoAccentsAndMonochromeWorks) {
  tk::TrueTypeFont ascii;
  // Loaded with both flags false, the font has no glyph for é, so it measures 0.
  ASSERT_TRUE(ascii.loadFont(testsupport::fontFile(), 20, false, false));
  EXPECT_EQ(ascii.stringWidth("\xC3\xA9"), 0.0f);  // é is outside ASCII
  tk::TrueTypeFont full;
  ASSERT_TRUE(full.loadFont(testsupport::fontFile(), 20, true, true));
  EXPECT_GT(full.stringWidth("\xC3\xA9"), 0.0f);
  tk::setDrawColor(255, 255, 255);
  ascii.drawString("H", 10, 40);
  surface.read();
  // In the box around the drawn H, every red value must be exactly 0 or 255, with no partial
  // coverage.
  bool onlyFullOrNone = true;
  for (int y = 20; y < 45; ++y)
    for (int x = 5; x < 30; ++x) {
      int v = surface.at(x, y)[0];
      if (v != 0 && v != 255) onlyFullOrNone = false;
    }
  EXPECT_TRUE(onlyFullOrNone);
}

}  // namespace

namespace {

TEST(FontSizes, EveryGameSizeFitsOneTexture) {
  testsupport::GlSurface surface;
  ASSERT_TRUE(surface.create(16, 16));
  // Every size the game loads, up to 150, must load and measure "HALVORIA" wider than three times
  // its size.
  for (int size : {16, 22, 32, 36, 40, 44, 60, 72, 78, 80, 150}) {
    tk::TrueTypeFont font;
    EXPECT_TRUE(font.loadFont(testsupport::fontFile(), size, true, true, false, 0.3f, 0)) << size;
    EXPECT_GT(font.stringWidth("HALVORIA"), 3.0f * size) << size;
  }
  // Loading any of these sizes must leave no GL error pending.
  EXPECT_EQ(glGetError(), static_cast<GLenum>(GL_NO_ERROR));
}

}  // namespace
