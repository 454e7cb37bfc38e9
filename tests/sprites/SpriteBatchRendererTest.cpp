/*
 * Unit checks of SpriteBatchRenderer on a 16 x 16 GL surface. They cover the circle table built by
 * setCircleSegments and how each addCircle fills a layer's vertex, texture-coordinate and colour
 * arrays. They also cover layer capacity, tile metrics derived from sheet and tile sizes, and the
 * error line each refused call writes to standard error. Most tests start from ready(), which
 * allocates an empty sheet and picks brush 0, since addCircle refuses to queue without both.
 * errorOf captures standard error around a single call, so an empty string means the call was
 * accepted.
 */
#include "sprites/SpriteBatchRenderer.h"

#include <gtest/gtest.h>

#include <cmath>

#include "tests/media/GlTestSupport.h"

namespace {

class Renderer : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(surface.create(16, 16)); }

  // A renderer with an empty sheet and brush 0, as the game sets one up.
  std::unique_ptr<SpriteBatchRenderer> ready(int layers, int slots, int tileSize, int sheetSize, int segments) {
    // The third constructor argument is the layer that layer -1 stands for, 0 here.
    auto r = std::make_unique<SpriteBatchRenderer>(layers, slots, 0, tileSize);
    r->allocateSheet(sheetSize, GL_LINEAR);
    r->setBrushIndex(0);
    r->setCircleSegments(segments);
    return r;
  }

  // What one call wrote to standard error.
  template <class Call>
  std::string errorOf(Call call) {
    testing::internal::CaptureStderr();
    call();
    return testing::internal::GetCapturedStderr();
  }

  testsupport::GlSurface surface;
};

TEST_F(Renderer, StartsWith22SegmentsWhiteAndNoBrush) {
  SpriteBatchRenderer r(1, 100, 0, 64);
  EXPECT_EQ(r.getCircleSegments(), 22);
  EXPECT_EQ(r.getBrushIndex(), -1);
  EXPECT_EQ(r.getSheet(), nullptr);
  EXPECT_EQ(r.getLayerCount(0), 0);
  EXPECT_EQ(r.getCircleTable()[0], 1.0f);
  EXPECT_EQ(r.getCircleTable()[1], 0.0f);
}

TEST_F(Renderer, SegmentCountRules) {
  struct Case {
    int asked, expected;
  };
  // An odd count drops by one (23 to 22, 401 to 400, 1025 to 1024), and a count below 2 falls back
  // to the starting 22.
  const Case cases[] = {{23, 22}, {1025, 1024}, {1, 22}, {0, 22}, {-5, 22}, {2, 2}, {100, 100}, {401, 400}};
  for (Case c : cases) {
    SpriteBatchRenderer r(1, 10, 0, 64);
    r.setCircleSegments(c.asked);
    EXPECT_EQ(r.getCircleSegments(), c.expected) << c.asked;
  }
}

TEST_F(Renderer, TableAccumulatesTheStepInSinglePrecision) {
  struct Case {
    int segments;
    float step;
  };
  const Case cases[] = {{22, 0.28559932f}, {100, 0.0628318563f}, {200, 0.0314159282f}, {400, 0.0157079641f}};
  for (Case c : cases) {
    SpriteBatchRenderer r(1, 10, 0, 64);
    // Switching to 2 first proves the table is rebuilt for the new count rather than left from
    // construction.
    r.setCircleSegments(2);
    r.setCircleSegments(c.segments);
    // The step is 2π / segments rounded to float. Each expected entry uses an angle that adds this
    // float step k times, so rounding builds up exactly as in the table and ASSERT_EQ can compare
    // bit for bit.
    EXPECT_EQ(static_cast<float>(6.283185307179586 / c.segments), c.step);
    const float* table = r.getCircleTable();
    float angle = 0.0f;
    for (int k = 0; k < c.segments; ++k) {
      ASSERT_EQ(table[2 * k], cosf(angle)) << c.segments << " entry " << k;
      ASSERT_EQ(table[2 * k + 1], sinf(angle)) << c.segments << " entry " << k;
      angle += c.step;
    }
  }
}

TEST_F(Renderer, LayerCapacity) {
  struct Case {
    int slots, segments, fit;
  };
  // Each circle, ring or disc, takes one slot per segment: 2000 slots hold 2000 / 100 = 20 circles
  // of 100 segments, and 6000 / 400 = 15.
  for (Case c : {Case{2000, 100, 20}, Case{3000, 200, 15}, Case{6000, 400, 15}}) {
    auto r = ready(1, c.slots, 64, 64, c.segments);
    for (int i = 0; i < c.fit; ++i) EXPECT_EQ(errorOf([&] { r->addCircle(50, 50, 0, 40, 13, false); }), "");
    EXPECT_EQ(r->getLayerCount(0), c.fit * c.segments);
    EXPECT_EQ(errorOf([&] { r->addCircle(50, 50, 0, 40, 13, false); }),
              "RENDER ERROR: Layer 0 over allocated! Max " + std::to_string(c.slots) + " sprites per layer!\n");
    EXPECT_EQ(r->getLayerCount(0), c.fit * c.segments);
    r->clearLayer(-1);
    EXPECT_EQ(r->getLayerCount(0), 0);
    EXPECT_EQ(errorOf([&] { r->addCircle(50, 50, 0, 40, 13, true); }), "");
  }
  // A shape that would only partly fit is refused whole.
  auto r = ready(1, 150, 64, 64, 100);
  // With 150 slots one 100-segment circle fits; the second would need 200, so it is refused and
  // the count stays at 100 rather than stopping at 150.
  r->addCircle(0, 0, 0, 10, 1, false);
  EXPECT_NE(errorOf([&] { r->addCircle(0, 0, 0, 10, 1, false); }), "");
  EXPECT_EQ(r->getLayerCount(0), 100);
}

TEST_F(Renderer, ChecksComeInOrder) {
  SpriteBatchRenderer bare(1, 100, 0, 64);
  // The sheet is checked before the layer: layer 5 is bogus too, yet only the missing texture is
  // reported.
  EXPECT_EQ(errorOf([&] { bare.addCircle(0, 0, 0, 10, 1, false, 5); }), "RENDER ERROR: No texture loaded!\n");

  auto r = ready(1, 100, 64, 64, 22);
  EXPECT_EQ(errorOf([&] { r->addCircle(0, 0, 0, 10, 1, false, 1); }),
            "RENDER ERROR: Bogus layer '1'! Only 1 layers compiled!\n");
  EXPECT_EQ(errorOf([&] { r->addCircle(0, 0, 0, 10, 1, false, -2); }),
            "RENDER ERROR: Bogus layer '-2'! Only 1 layers compiled!\n");
  // Layer -1 maps to the default layer 0, so one 22-segment circle is queued.
  EXPECT_EQ(errorOf([&] { r->addCircle(0, 0, 0, 10, 1, false, -1); }), "");
  EXPECT_EQ(r->getLayerCount(0), 22);

  SpriteBatchRenderer noBrush(1, 100, 0, 64);
  noBrush.allocateSheet(64, GL_LINEAR);
  EXPECT_EQ(errorOf([&] { noBrush.addCircle(0, 0, 0, 10, 1, false); }), "RENDER ERROR: brush not initialized\n");
  EXPECT_EQ(noBrush.getLayerCount(0), 0);

  // The default layer takes layer -1.
  SpriteBatchRenderer two(2, 100, 1, 64);
  two.allocateSheet(64, GL_LINEAR);
  two.setBrushIndex(0);
  two.addCircle(0, 0, 0, 10, 1, true);
  EXPECT_EQ(two.getLayerCount(0), 0);
  EXPECT_EQ(two.getLayerCount(1), 22);
}

TEST_F(Renderer, RingVerticesAndTextureCoordinates) {
  auto r = ready(1, 100, 64, 64, 22);
  r->setColor(10, 20, 30, 40);
  // Ring at (200, 100), depth 0.5, size 100.5, thickness 13: the outer diameter is size +
  // thickness and the inner one size - thickness.
  r->addCircle(200.0f, 100.0f, 0.5f, 100.5f, 13, false);
  const float* v = r->getVertices();
  const float* t = r->getTexCoords();
  const float* table = r->getCircleTable();
  // Outer diameter 113.5, inner 87 (87.5 cut to a whole number).
  auto point = [&](int k, float d, int axis) {
    float product = table[2 * k + axis] * d;
    // The test expects the product rounded to float before the halving in double; entry 0 at
    // diameter 113.5 gives 200 + 56.75.
    return static_cast<float>((axis == 0 ? 200.0f : 100.0f) + product * 0.5);
  };
  EXPECT_EQ(v[0], 200.0f + 56.75f);
  EXPECT_EQ(v[6], 200.0f + 43.5f);
  // Segment 0 closes the circle between the last entry and entry 0.
  const int vertexEntry[6] = {0, 21, 0, 21, 21, 0};
  const float vertexDiameter[6] = {113.5f, 113.5f, 87.0f, 113.5f, 87.0f, 87.0f};
  for (int segment : {0, 1, 21}) {
    for (int k = 0; k < 6; ++k) {
      // The previous entry of segment 0 wraps to 21, the last of 22.
      int entry = (vertexEntry[k] == 0) ? segment : (segment == 0 ? 21 : segment - 1);
      const float* p = v + segment * 18 + k * 3;
      EXPECT_EQ(p[0], point(entry, vertexDiameter[k], 0)) << segment << "/" << k;
      EXPECT_EQ(p[1], point(entry, vertexDiameter[k], 1)) << segment << "/" << k;
      EXPECT_EQ(p[2], 0.5f);
      const float* uv = t + segment * 12 + k * 2;
      EXPECT_EQ(uv[0], 0.5f);
      // u is the middle of the tile, and v runs from 0 on the outer edge to 1 on the inner; brush
      // 0 of a 64 sheet with 64 tiles covers the whole texture.
      EXPECT_EQ(uv[1], vertexDiameter[k] == 87.0f ? 1.0f : 0.0f) << k;
    }
  }
  const unsigned char* c = r->getVertexColors();
  // Colour is 4 bytes per vertex, repeated for all 22 * 6 vertices; only red and alpha are
  // sampled.
  for (int k = 0; k < 22 * 6; ++k) {
    ASSERT_EQ(c[4 * k], 10);
    ASSERT_EQ(c[4 * k + 3], 40);
  }
}

TEST_F(Renderer, RingThinnerThanItsThicknessCrossesTheCentre) {
  auto r = ready(1, 100, 64, 64, 22);
  r->addCircle(0.0f, 0.0f, 0.0f, 5.0f, 13, false);
  EXPECT_EQ(r->getVertices()[0], 9.0f);   // outer radius 18 / 2
  EXPECT_EQ(r->getVertices()[6], -4.0f);  // inner diameter -8: across the centre
}

TEST_F(Renderer, DiscWedgesAreDrawnTwiceAndSampleTheTileCentre) {
  auto r = ready(1, 100, 128, 512, 22);
  r->setBrushIndex(5);
  r->setColor(256 + 7, -1, 300, 255);  // low 8 bits
  // Disc at (10, 20), size 30, thickness 4: only the size sets the radius, 15, as v[3] = 10 + 15
  // shows.
  r->addCircle(10.0f, 20.0f, 0.0f, 30.0f, 4, true);
  const float* v = r->getVertices() + 18;  // segment 1
  const float* table = r->getCircleTable();
  EXPECT_EQ(v[0], static_cast<float>(10.0f + table[2] * 30.0f * 0.5));
  EXPECT_EQ(v[3], 25.0f);  // entry 0
  EXPECT_EQ(v[6], 10.0f);
  EXPECT_EQ(v[7], 20.0f);
  // The second triangle repeats the first, so a disc keeps the ring's 6 vertices per segment.
  for (int k = 0; k < 9; ++k) EXPECT_EQ(v[k], v[9 + k]);
  const float* t = r->getTexCoords();
  for (int k = 0; k < 22 * 6; ++k) {
    // Brush 5 on a 4-per-row sheet is column 1, row 1, so its corner is 0.25, 0.25; a disc samples
    // the tile centre, 0.125 further on.
    ASSERT_EQ(t[2 * k], 0.25f + 0.125f);
    ASSERT_EQ(t[2 * k + 1], 0.25f + 0.125f);
  }
  const unsigned char* c = r->getVertexColors();
  // 263 gives 7, -1 gives 255 and 300 gives 44.
  EXPECT_EQ(c[0], 7);
  EXPECT_EQ(c[1], 255);
  EXPECT_EQ(c[2], 44);
}

TEST_F(Renderer, TileMetricsAndBrushCorners) {
  struct Case {
    int sheet, tile, brush;
    float fraction, half;
    int perRow;
    float u, v;
  };
  // Fraction is tile / sheet, half is half of that, and per row is sheet / tile. A brush's corner
  // is (brush % perRow, brush / perRow) times the fraction, so brush 3 at 4 per row is u 0.75, v
  // 0.
  const Case cases[] = {{64, 64, 0, 1.0f, 0.5f, 1, 0.0f, 0.0f},
                        {512, 128, 5, 0.25f, 0.125f, 4, 0.25f, 0.25f},
                        {512, 128, 3, 0.25f, 0.125f, 4, 0.75f, 0.0f},
                        {256, 256, 0, 1.0f, 0.5f, 1, 0.0f, 0.0f}};
  for (Case c : cases) {
    SpriteBatchRenderer r(1, 10, 0, c.tile);
    r.allocateSheet(c.sheet, GL_LINEAR);
    r.setBrushIndex(c.brush);
    EXPECT_EQ(r.getTileFraction(), c.fraction);
    EXPECT_EQ(r.getHalfTileFraction(), c.half);
    EXPECT_EQ(r.getTilesPerRow(), c.perRow);
    EXPECT_EQ(r.getBrushU(), c.u) << c.sheet << "/" << c.brush;
    EXPECT_EQ(r.getBrushV(), c.v) << c.sheet << "/" << c.brush;
  }
}

TEST_F(Renderer, SecondSheetIsRefusedUntilCleared) {
  SpriteBatchRenderer r(1, 10, 0, 128);
  r.allocateSheet(512, GL_LINEAR);
  const CollageTexture* first = r.getSheet();
  // A refused second sheet keeps the first one and its 128-in-512 metrics.
  EXPECT_EQ(errorOf([&] { r.allocateSheet(128, GL_LINEAR); }),
            "cannot double allocate SpriteBatchRenderer Texture! Please clearTexture() first\n");
  EXPECT_EQ(r.getSheet(), first);
  EXPECT_EQ(r.getTileFraction(), 0.25f);
  EXPECT_EQ(r.getTilesPerRow(), 4);
  r.clearTexture();
  EXPECT_EQ(r.getSheet(), nullptr);
  r.allocateSheet(128, GL_LINEAR);
  EXPECT_EQ(r.getTileFraction(), 1.0f);
}

TEST_F(Renderer, LoadSheetAndAllocateLayersEmptyEverything) {
  std::string folder = testsupport::tempFolder();
  ASSERT_TRUE(testsupport::writePng(folder + "sheet.png", 64, 64, 32, testsupport::solid(64, 64, 4, {255, 255, 255, 255})));
  auto r = ready(2, 100, 64, 64, 22);
  r->addCircle(0, 0, 0, 10, 1, false, 0);
  r->addCircle(0, 0, 0, 10, 1, false, 1);
  // Loading a sheet empties every layer that held circles.
  r->loadSheet(folder + "sheet.png", 64, GL_LINEAR);
  EXPECT_EQ(r->getLayerCount(0), 0);
  EXPECT_EQ(r->getLayerCount(1), 0);
  ASSERT_NE(r->getSheet(), nullptr);
  EXPECT_EQ(r->getSheet()->getCanvas()[3], 0);  // uploaded, then cleared
  EXPECT_EQ(r->getSheet()->getTextureData().extentU, 1.0f);

  r->addCircle(0, 0, 0, 10, 1, false, 1);
  // Rebuilding the layers also drops the sheet, so a sheet must be set again before anything is
  // queued.
  r->allocateLayers(3, 50, 2, 64);
  EXPECT_EQ(r->getSheet(), nullptr);
  EXPECT_EQ(r->getNumLayers(), 3);
  for (int l = 0; l < 3; ++l) EXPECT_EQ(r->getLayerCount(l), 0);
}

TEST_F(Renderer, UndefinedCallsAreRefusedWithALine) {
  SpriteBatchRenderer r(2, 100, 0, 64);
  // Without a sheet the brush stays unset at -1.
  EXPECT_EQ(errorOf([&] { r.setBrushIndex(0); }), "RENDER ERROR: No texture loaded!\n");
  EXPECT_EQ(r.getBrushIndex(), -1);
  EXPECT_EQ(errorOf([&] { r.drawLayers(0, -1); }), "RENDER ERROR: No texture loaded!\n");
  EXPECT_EQ(errorOf([&] { r.clearLayer(2); }), "RENDER ERROR: Bogus layer '2'! Only 2 layers compiled!\n");
  EXPECT_EQ(errorOf([&] { r.clearLayer(-3); }), "RENDER ERROR: Bogus layer '-3'! Only 2 layers compiled!\n");

  // Sheet and tile sizes that make no tile.
  for (int sheet : {0, -64, 32}) {
    // A zero sheet, a negative one or one smaller than the tile (32 under a 64 tile) makes no
    // tile, so it is refused with a RENDER ERROR line and leaves no sheet.
    std::string line = errorOf([&] { r.allocateSheet(sheet, GL_LINEAR); });
    EXPECT_EQ(line.rfind("RENDER ERROR: ", 0), 0u) << sheet;
    EXPECT_EQ(r.getSheet(), nullptr);
  }
  SpriteBatchRenderer zeroTile(1, 100, 0, 0);
  EXPECT_NE(errorOf([&] { zeroTile.allocateSheet(64, GL_LINEAR); }), "");
  EXPECT_EQ(zeroTile.getSheet(), nullptr);

  r.allocateSheet(64, GL_LINEAR);
  EXPECT_EQ(errorOf([&] { r.drawLayers(0, 2); }), "RENDER ERROR: Bogus layer '2'! Only 2 layers compiled!\n");
  EXPECT_EQ(errorOf([&] { r.drawLayers(-1, 1); }), "RENDER ERROR: Bogus layer '-1'! Only 2 layers compiled!\n");
  // An end of -1 is accepted and stands for the last layer, while an end of 2, one past the two
  // layers, and a start of -1 are refused.
  EXPECT_EQ(errorOf([&] { r.drawLayers(0, -1); }), "");
}

}  // namespace
