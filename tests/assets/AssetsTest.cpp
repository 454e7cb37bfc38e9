// Checks the bundle under data/: every file the game loads is there, decodes with
// the game's own loaders or the libraries they use, and has the size and form the game's
// rules rely on. Properties only; no picture is compared with a stored one.
#include <ft2build.h>
#include FT_FREETYPE_H
#include <gtest/gtest.h>
#include <sndfile.h>
#include <tinyxml.h>

#include "toolkit/Image.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

std::string dataPath(const std::string& name) {
  const char* root = std::getenv("HALVORIA_SOURCE_DIR");
  return std::string(root ? root : ".") + "/data/" + name;
}

// An image as the game's image loader gives it: rows top to bottom, RGBA when it has alpha.
struct Rgba {
  int width = 0;
  int height = 0;
  unsigned bpp = 0;
  std::vector<unsigned char> px;  // r, g, b, a
  unsigned char alpha(int x, int y) const { return px[(y * width + x) * 4 + 3]; }
  const unsigned char* at(int x, int y) const { return &px[(y * width + x) * 4]; }
};

Rgba load(const std::string& name) {
  Rgba img;
  tk::Image image;
  image.setUseTexture(false);
  if (!image.loadImage(dataPath(name))) return img;
  img.width = static_cast<int>(image.getWidth());
  img.height = static_cast<int>(image.getHeight());
  img.bpp = static_cast<unsigned>(image.getBitsPerPixel());
  if (img.bpp != 32) return img;
  img.px.assign(image.getPixels(), image.getPixels() + static_cast<size_t>(img.width) * img.height * 4);
  return img;
}

// Every pixel that shows is white, so that the draw colour alone sets the tint.
bool whereVisibleIsWhite(const Rgba& img) {
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      const unsigned char* p = img.at(x, y);
      if (p[3] > 0 && (p[0] != 255 || p[1] != 255 || p[2] != 255)) return false;
    }
  return true;
}

bool borderIsClear(const Rgba& img) {
  for (int i = 0; i < img.width; ++i)
    if (img.alpha(i, 0) > 8 || img.alpha(i, img.height - 1) > 8) return false;
  for (int i = 0; i < img.height; ++i)
    if (img.alpha(0, i) > 8 || img.alpha(img.width - 1, i) > 8) return false;
  return true;
}

struct ImageCase {
  const char* file;
  int width;
  int height;
  bool tinted;   // white shape with alpha
  bool clearRim; // nothing at the border (drawn scaled or as a round shape)
};

const ImageCase kImages[] = {
    {"img/goal.png", 24, 24, true, false},
    {"img/goal@2x.png", 48, 48, true, false},
    {"img/goal@4x.png", 96, 96, true, false},
    {"img/button.png", 44, 44, true, false},
    {"img/button@2x.png", 88, 88, true, false},
    {"img/button@4x.png", 176, 176, true, false},
    {"img/menu.png", 16, 16, true, false},
    {"img/menu@2x.png", 32, 32, true, false},
    {"img/menu@4x.png", 52, 52, true, false},
    {"img/overlay@2x.png", 1024, 768, false, false},
    {"img/overlay@4x.png", 2048, 1536, false, false},
    {"img/burst@2x.png", 32, 32, true, true},
    {"img/burst@4x.png", 64, 64, true, true},
    {"img/tutBurst@2x.png", 64, 64, true, true},
    {"img/tutBurst@4x.png", 128, 128, true, true},
    {"lineTexture.png", 64, 64, true, false},
    {"lineTexture@2x.png", 512, 512, true, false},
    {"lineTexture@4x.png", 256, 256, true, false},
};

TEST(AssetImages, EveryImageDecodesAsRgbaOfItsSize) {
  for (const ImageCase& c : kImages) {
    SCOPED_TRACE(c.file);
    Rgba img = load(c.file);
    ASSERT_EQ(img.bpp, 32u) << "the game uploads only 32-bit images as RGBA";
    EXPECT_EQ(img.width, c.width);
    EXPECT_EQ(img.height, c.height);
    if (c.tinted) {
      EXPECT_TRUE(whereVisibleIsWhite(img));
    }
    if (c.clearRim) {
      EXPECT_TRUE(borderIsClear(img));
    }
  }
}

TEST(AssetImages, OverlayIsOpaqueBlackOverTheWholeScreen) {
  for (const char* file : {"img/overlay@2x.png", "img/overlay@4x.png"}) {
    SCOPED_TRACE(file);
    Rgba img = load(file);
    ASSERT_EQ(img.bpp, 32u);
    for (size_t i = 0; i < img.px.size(); i += 4)
      ASSERT_TRUE(img.px[i] == 0 && img.px[i + 1] == 0 && img.px[i + 2] == 0 && img.px[i + 3] == 255);
  }
}

TEST(AssetImages, RoundShapesAreFullAtTheCentre) {
  for (const char* file : {"img/goal.png", "img/button@2x.png", "img/burst@2x.png",
                           "img/tutBurst@4x.png"}) {
    SCOPED_TRACE(file);
    Rgba img = load(file);
    ASSERT_EQ(img.bpp, 32u);
    EXPECT_GE(img.alpha(img.width / 2, img.height / 2), 250);
    EXPECT_LE(img.alpha(0, 0), 8) << "corners of a round shape are clear";
  }
}

// The ring takes its cross-section from the middle column of the top-left tile:
// clear at both edges (the sheet repeats, so the top edge blends with the bottom
// row), solid in the middle, rising steadily from each edge.
TEST(AssetImages, RingBrushColumnIsTheRingCrossSection) {
  const std::pair<const char*, int> sheets[] = {
      {"lineTexture.png", 64}, {"lineTexture@2x.png", 128}, {"lineTexture@4x.png", 256}};
  for (const auto& [file, tile] : sheets) {
    SCOPED_TRACE(file);
    Rgba img = load(file);
    ASSERT_EQ(img.bpp, 32u);
    const int mid = tile / 2;
    EXPECT_LE(img.alpha(mid, 0), 8);
    EXPECT_LE(img.alpha(mid, tile - 1), 8);
    EXPECT_EQ(img.alpha(mid, tile / 2), 255);
    for (int y = 1; y <= tile / 2; ++y) {
      EXPECT_GE(img.alpha(mid, y), img.alpha(mid, y - 1));
      EXPECT_GE(img.alpha(mid, tile - 1 - y), img.alpha(mid, tile - y));
    }
    for (int x = 0; x < tile; ++x) ASSERT_EQ(img.alpha(x, tile / 3), img.alpha(mid, tile / 3));
  }
}

// Class values the rules combine with the images: m, the file suffix, the ring
// width, the press animation step, and the narrowest screen width of the class.
struct DeviceClass {
  const char* name;
  int m;
  const char* suffix;
  float ringWidth;
  float pressStep;
};
const DeviceClass kClasses[] = {
    {"1x phone", 1, "", 13.0f, 0.1f},
    {"2x phone", 2, "@2x", 20.0f, 0.2f},
    {"768-wide tablet", 2, "@2x", 20.0f, 0.2f},
    {"retina tablet", 3, "@4x", 38.0f, 0.4f},
};

// A tone's press animation, and with it the time before it can be fired again, runs until
// pressRing reaches half the tone image's width: the same number of frames on every class.
TEST(AssetImages, ToneRearmsInTheSameFramesOnEveryClass) {
  for (const DeviceClass& c : kClasses) {
    SCOPED_TRACE(c.name);
    Rgba button = load(std::string("img/button") + c.suffix + ".png");
    float radius = static_cast<float>(button.width / 2);
    float press = 0.0f;
    int frames = 0;
    while (press < radius && frames < 1000) {
      press += c.pressStep;
      ++frames;
    }
    EXPECT_EQ(frames, 220);
  }
}

TEST(AssetImages, MenuIconSitsInsideTheTouchCorner) {
  for (const DeviceClass& c : kClasses) {
    SCOPED_TRACE(c.name);
    Rgba menu = load(std::string("img/menu") + c.suffix + ".png");
    const int top = c.m == 3 ? 20 : 5 * c.m;
    const int right = c.m == 3 ? 20 : 5 * c.m;
    EXPECT_LE(top + menu.height, 25 * c.m);
    EXPECT_LE(right + menu.width, 25 * c.m);
  }
}

// One tone-table entry as the level loader reads it.
struct Tone {
  double speed;
  int red, green, blue;
};

std::vector<Tone> toneTable() {
  std::vector<Tone> tones;
  TiXmlDocument doc(dataPath("xml/buttons.xml"));
  if (!doc.LoadFile()) return tones;
  for (TiXmlElement* e = doc.FirstChildElement("button"); e; e = e->NextSiblingElement("button")) {
    Tone t{0.0, 0, 0, 0};
    e->QueryDoubleAttribute("speed", &t.speed);
    e->QueryIntAttribute("red", &t.red);
    e->QueryIntAttribute("green", &t.green);
    e->QueryIntAttribute("blue", &t.blue);
    tones.push_back(t);
  }
  return tones;
}

double linear(int c) {
  double s = c / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}

TEST(ToneTable, FourteenEntriesWithRisingSpeedsAndDistinctReadableColours) {
  std::vector<Tone> tones = toneTable();
  ASSERT_EQ(tones.size(), 14u);
  for (size_t t = 1; t < tones.size(); ++t) {
    SCOPED_TRACE("tone type " + std::to_string(t));
    EXPECT_GT(tones[t].speed, 0.0);
    if (t > 1) {
      EXPECT_GT(tones[t].speed, tones[t - 1].speed);
    }
    for (int c : {tones[t].red, tones[t].green, tones[t].blue}) {
      EXPECT_GE(c, 0);
      EXPECT_LE(c, 255);
    }
    // Contrast with black of at least 7:1 (relative luminance 0.3).
    double lum = 0.2126 * linear(tones[t].red) + 0.7152 * linear(tones[t].green) +
                 0.0722 * linear(tones[t].blue);
    EXPECT_GT(lum, 0.3);
    for (size_t u = 1; u < t; ++u) {
      int d = std::abs(tones[t].red - tones[u].red) + std::abs(tones[t].green - tones[u].green) +
              std::abs(tones[t].blue - tones[u].blue);
      EXPECT_GT(d, 40) << "tone types " << u << " and " << t << " look alike";
    }
  }
}

// The stored speed of a tone on a class, as the level loader forms it.
float storedSpeed(double attribute, const DeviceClass& c) {
  float speed = static_cast<float>(attribute * 2.0);
  if (std::string(c.name) == "768-wide tablet") speed = static_cast<float>(speed + 0.3);
  if (c.m == 3) {
    speed = static_cast<float>(speed + 0.3);
    speed = static_cast<float>(speed * 1.32);
  }
  return speed;
}

// A ring lies on a still dot while its half diameter is within g/2 - w/4 of the
// dot's distance; count the frames of that window as the ring grows, for the
// fastest tone on each class, with the dot 200 design points from the tone.
TEST(ToneTable, FastestRingLeavesAPersonSeveralFramesOnEveryClass) {
  std::vector<Tone> tones = toneTable();
  ASSERT_EQ(tones.size(), 14u);
  for (const DeviceClass& c : kClasses) {
    SCOPED_TRACE(c.name);
    Rgba goal = load(std::string("img/goal") + c.suffix + ".png");
    ASSERT_GT(goal.width, 0);
    const float g = static_cast<float>(goal.width);
    const float d = 200.0f * c.m;
    const float speed = storedSpeed(tones[13].speed, c);
    float size = 0.0f;
    int onDot = 0;
    for (int frame = 0; frame < 5000; ++frame) {
      size += speed * static_cast<float>(c.m);
      if (0.5f * size - 0.25f * c.ringWidth > d - 0.5f * g &&
          0.5f * size + 0.25f * c.ringWidth < d + 0.5f * g)
        ++onDot;
    }
    EXPECT_GE(onDot, 6);
  }
}

const char* const kLanguages[] = {"es", "fr", "it", "de", "ko", "ja", "zh"};

TEST(LocalizedImages, ElevenTextsPerLanguageThatFitTheScreen) {
  const std::pair<const char*, int> suffixes[] = {{"", 480}, {"@2x", 960}, {"@4x", 2048}};
  for (const char* code : kLanguages) {
    for (int i = 0; i <= 10; ++i) {
      int previousWidth = 0;
      for (const auto& [suffix, screen] : suffixes) {
        std::string file = std::string("img/lang/") + code + "/" + std::to_string(i) + suffix + ".png";
        SCOPED_TRACE(file);
        Rgba img = load(file);
        ASSERT_EQ(img.bpp, 32u);
        EXPECT_TRUE(whereVisibleIsWhite(img));
        EXPECT_LE(img.width, screen * 19 / 20);
        EXPECT_GT(img.width, previousWidth) << "larger classes set larger text";
        previousWidth = img.width;
        int solid = 0;
        for (size_t p = 3; p < img.px.size(); p += 4) solid += img.px[p] == 255;
        EXPECT_GT(solid, 0) << "the text shows";
      }
    }
  }
}

TEST(Font, BoldFaceWithEveryCharacterOfTheEnglishTexts) {
  FT_Library lib;
  ASSERT_EQ(FT_Init_FreeType(&lib), 0);
  FT_Face face;
  ASSERT_EQ(FT_New_Face(lib, dataPath("CnL-Bold.ttf").c_str(), 0, &face), 0);
  EXPECT_TRUE(face->style_flags & FT_STYLE_FLAG_BOLD);
  for (char ch = ' '; ch <= '~'; ++ch) EXPECT_NE(FT_Get_Char_Index(face, ch), 0u) << ch;
  EXPECT_EQ(FT_Set_Pixel_Sizes(face, 0, 150), 0);
  EXPECT_EQ(FT_Load_Char(face, 'H', FT_LOAD_RENDER), 0);
  EXPECT_GT(face->glyph->bitmap.rows, 50u);
  FT_Done_Face(face);
  FT_Done_FreeType(lib);
  std::ifstream licence(dataPath("CnL-Bold-LICENSE.txt"));
  std::string text((std::istreambuf_iterator<char>(licence)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("SIL OPEN FONT LICENSE"), std::string::npos);
}

struct Sound {
  SF_INFO info{};
  std::vector<float> samples;
};

Sound loadSound(const std::string& name) {
  Sound s;
  SNDFILE* f = sf_open(dataPath(name).c_str(), SFM_READ, &s.info);
  if (!f) return s;
  s.samples.resize(static_cast<size_t>(s.info.frames * s.info.channels));
  sf_readf_float(f, s.samples.data(), s.info.frames);
  sf_close(f);
  return s;
}

// Fundamental from the autocorrelation of 4096 samples after the strike: the
// first and strongest peak between 100 Hz and 2 kHz, refined by a parabola.
double fundamental(const std::vector<float>& x, int rate) {
  const size_t start = static_cast<size_t>(rate / 20), n = 4096;
  const int minLag = rate / 2000, maxLag = rate / 100;
  std::vector<double> r(static_cast<size_t>(maxLag) + 2, 0.0);
  for (int lag = minLag - 1; lag <= maxLag + 1; ++lag)
    for (size_t i = 0; i < n; ++i) r[lag] += double(x[start + i]) * x[start + i + lag];
  int best = minLag;
  for (int lag = minLag; lag <= maxLag; ++lag)
    if (r[lag] > r[best] * 1.02) best = lag;  // a later period must be clearly stronger
  double a = r[best - 1], b = r[best], c = r[best + 1];
  double shift = (a - 2 * b + c) != 0.0 ? 0.5 * (a - c) / (a - 2 * b + c) : 0.0;
  return rate / (best + shift);
}

TEST(ToneSounds, ThirteenSoftMonoTonesRisingInPitch) {
  const float loudestAllowed = 1.0f / (13 * 0.35f);  // all thirteen at once must not clip
  double previous = 0.0;
  for (int i = 0; i <= 12; ++i) {
    std::string file = "sfx/btn/btn" + std::to_string(i) + ".caf";
    SCOPED_TRACE(file);
    Sound s = loadSound(file);
    ASSERT_FALSE(s.samples.empty());
    EXPECT_EQ(s.info.format & SF_FORMAT_TYPEMASK, SF_FORMAT_CAF);
    EXPECT_EQ(s.info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
    EXPECT_EQ(s.info.channels, 1);
    EXPECT_EQ(s.info.samplerate, 44100);
    double seconds = double(s.info.frames) / s.info.samplerate;
    EXPECT_GE(seconds, 1.5);
    EXPECT_LE(seconds, 2.5);
    float peak = 0.0f;
    for (float v : s.samples) peak = std::max(peak, std::fabs(v));
    EXPECT_LT(peak, loudestAllowed);
    EXPECT_GT(peak, loudestAllowed / 4) << "audible";
    // No click: both ends start and stop at silence.
    EXPECT_LT(std::fabs(s.samples.front()), 1e-3f);
    EXPECT_LT(std::fabs(s.samples.back()), 1e-3f);
    double f = fundamental(s.samples, s.info.samplerate);
    EXPECT_GT(f, previous * 1.05) << "btn" << i << " at " << f << " Hz";
    previous = f;
  }
}

}  // namespace
