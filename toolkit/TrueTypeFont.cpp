/*
 * Turns a TrueType font into one alpha texture of glyphs with FreeType, then draws and measures
 * UTF-8 text with it. Rasterising uses no OpenGL, so prefetch can start it on a thread under a key
 * of file and parameters, and loadFont takes that raster or renders its own. loadFont packs the
 * padded glyph bitmaps onto the smallest power-of-two sheet, uploads it as GL_ALPHA and keeps each
 * glyph's bearing, advance, size and texture coordinates. layout walks text with a pen for both
 * drawString, which batches every glyph into one draw call, and measure, which unions their boxes.
 */
#include "toolkit/TrueTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "toolkit/AssetFile.h"
#include "toolkit/DataPath.h"
#include "toolkit/Prefetch.h"
#include "toolkit/Texture.h"

namespace tk {

namespace {

constexpr int defaultResolution = 72;  // dots per inch: one point is one pixel
// The zero texels around each glyph keep linear filtering from sampling a neighbouring glyph.
constexpr int glyphPadding = 1;        // transparent texels around every glyph

// A glyph's coverage, one byte a pixel, rows top to bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> coverage;
};

// Pitch is the byte length of a source row and may exceed width. In monochrome mode a byte holds
// eight pixels, leftmost in the top bit: x = 10 reads byte 1 with mask 0x20, giving 255 or 0.
Bitmap copyBitmap(const FT_Bitmap& source) {
  Bitmap out;
  out.width = static_cast<int>(source.width);
  out.height = static_cast<int>(source.rows);
  out.coverage.resize(static_cast<size_t>(out.width) * out.height);
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row = source.buffer + static_cast<ptrdiff_t>(y) * source.pitch;
    for (int x = 0; x < out.width; ++x) {
      unsigned char value = source.pixel_mode == FT_PIXEL_MODE_MONO
                                ? ((row[x >> 3] & (0x80 >> (x & 7))) ? 255 : 0)
                                : row[x];
      out.coverage[static_cast<size_t>(y) * out.width + x] = value;
    }
  }
  return out;
}

// One glyph as FreeType renders it.
struct RasterGlyph {
  bool present = false;
  float advance = 0.0f;
  // In pixels; top is the bitmap's top negated, so with y growing down a bitmap_top of 12 places
  // the bitmap 12 pixels above the pen.
  float left = 0.0f, top = 0.0f;
  Bitmap bitmap;
};

// Every glyph of a font at one size, rendered without OpenGL (so that it can be done ahead, on
// a thread of its own). error is FreeType's, 0 when the glyphs are there.
struct Raster {
  FT_Error error = 0;
  float lineHeight = 0.0f;
  std::vector<RasterGlyph> glyphs;  // indexed by character code
};

Raster rasterise(const std::string& file, int size, bool antialiased, bool fullCharacterSet, int dpi) {
  Raster r;
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // A folder, FIFO, device or oversized file is refused as FreeType would refuse a damaged font.
  r.error = isAssetFile(file) ? FT_Init_FreeType(&library) : FT_Err_Cannot_Open_Resource;
  // Each step runs only if every earlier one succeeded, so error keeps the first failure.
  if (!r.error) r.error = FT_New_Face(library, file.c_str(), 0, &face);
  if (!r.error && size <= 0) r.error = FT_Err_Invalid_Pixel_Size;
  // Sizes are 26.6 fixed point, hence the shift by 6: size 24 becomes 1536.
  if (!r.error) r.error = FT_Set_Char_Size(face, size << 6, size << 6, dpi, dpi);
  if (!r.error) {
    const int lastCode = fullCharacterSet ? 255 : 126;
    r.glyphs.assign(lastCode + 1, RasterGlyph());
    FT_Int32 flags =
        FT_LOAD_RENDER | (antialiased ? FT_LOAD_TARGET_NORMAL : (FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO));
    for (int code = 32; code <= lastCode; ++code) {
      if (code > 126 && code < 160) continue;  // control characters
      FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
      // Characters the font lacks map to index 0 and are skipped, except the space, which is
      // loaded even then; a glyph that fails to load is skipped alone.
      if (index == 0 && code != 32) continue;
      if (FT_Load_Glyph(face, index, flags) != 0) continue;
      FT_GlyphSlot slot = face->glyph;
      RasterGlyph& g = r.glyphs[code];
      g.present = true;
      g.advance = slot->advance.x / 64.0f;
      g.left = static_cast<float>(slot->bitmap_left);
      g.top = static_cast<float>(-slot->bitmap_top);
      g.bitmap = copyBitmap(slot->bitmap);
    }
    r.lineHeight = face->size->metrics.height / 64.0f;
  }
  if (face) FT_Done_Face(face);
  if (library) FT_Done_FreeType(library);
  return r;
}

// Every parameter is in the key, so a prefetch serves only a load asking for exactly the same;
// both callers pass the resolved path and the final dpi.
std::string rasterKey(const std::string& file, int size, bool antialiased, bool fullCharacterSet, int dpi) {
  return file + "|" + std::to_string(size) + "|" + std::to_string(dpi) + (antialiased ? "|aa" : "|mono") +
         (fullCharacterSet ? "|latin1" : "|ascii");
}

// Rasters started by prefetch, by file and parameters, until a loadFont with the same takes them.
PrefetchStore<Raster>& prefetched() {
  static auto* store = new PrefetchStore<Raster>;  // outlives every thread that might still render
  return *store;
}

Raster takeOrRasterise(const std::string& file, int size, bool antialiased, bool fullCharacterSet, int dpi) {
  return prefetched().takeOrMake(rasterKey(file, size, antialiased, fullCharacterSet, dpi),
                                 [&](const std::string&) { return rasterise(file, size, antialiased, fullCharacterSet, dpi); });
}

// Where each glyph goes on the sheet: rows of glyphs on the smallest power-of-two sheet that
// holds them.
struct SheetLayout {
  int width = 0, height = 0;
  std::vector<int> x, y;
};

// Glyphs go left to right in code order, a new row starting when the next padded glyph would pass
// sheetWidth; a row is as tall as its tallest glyph, and absent codes still take a 2 x 2 cell.
// Example: at width 64, six glyphs 10 wide fill 60 and the seventh starts the next row.
SheetLayout layOut(const std::vector<RasterGlyph>& glyphs, int sheetWidth) {
  SheetLayout sheet;
  sheet.width = sheetWidth;
  sheet.x.assign(glyphs.size(), 0);
  sheet.y.assign(glyphs.size(), 0);
  int penX = 0, penY = 0, rowHeight = 0;
  for (size_t code = 0; code < glyphs.size(); ++code) {
    const Bitmap& b = glyphs[code].bitmap;
    int w = b.width + 2 * glyphPadding, h = b.height + 2 * glyphPadding;
    if (penX + w > sheetWidth) {
      penX = 0;
      penY += rowHeight;
      rowHeight = 0;
    }
    sheet.x[code] = penX;
    sheet.y[code] = penY;
    penX += w;
    rowHeight = std::max(rowHeight, h);
  }
  sheet.height = nextPowerOfTwo(penY + rowHeight);
  return sheet;
}

// Starts at the narrowest power of two that fits the widest padded glyph, so every glyph fits in a
// row, then tries each doubling up to four times the power of two above the square root of the
// total area.
SheetLayout smallestSheet(const std::vector<RasterGlyph>& glyphs) {
  int widest = 1;
  long area = 0;
  for (const RasterGlyph& g : glyphs) {
    widest = std::max(widest, g.bitmap.width + 2 * glyphPadding);
    area += static_cast<long>(g.bitmap.width + 2 * glyphPadding) * (g.bitmap.height + 2 * glyphPadding);
  }
  SheetLayout best = layOut(glyphs, nextPowerOfTwo(widest));
  // Example: a total area of 3000 has root 54, so the limit is 4 * nextPowerOfTwo(55) = 256.
  for (int w = best.width * 2; w <= 4 * nextPowerOfTwo(static_cast<int>(std::sqrt(static_cast<double>(area))) + 1);
       w *= 2) {
    SheetLayout wider = layOut(glyphs, w);
    const long bestArea = static_cast<long>(best.width) * best.height;
    const long widerArea = static_cast<long>(wider.width) * wider.height;
    // Smaller area wins; on equal area the squarer sheet wins, so 128 x 128 replaces 64 x 256,
    // while an equal longest side keeps the narrower one.
    if (widerArea < bestArea || (widerArea == bestArea && std::max(wider.width, wider.height) <
                                                               std::max(best.width, best.height)))
      best = std::move(wider);
  }
  return best;
}

}  // namespace

namespace {

// The next character code of UTF-8 text; a byte that starts no valid sequence stands for itself.
unsigned nextCode(const std::string& text, size_t& i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  // Lead bytes 0xC2..0xDF, 0xE0..0xEF and 0xF0..0xF4 announce one, two or three continuation
  // bytes; any other byte, or a sequence cut off by the end of text, is taken alone as its own
  // code.
  int extra = (c >= 0xC2 && c <= 0xDF) ? 1 : (c >= 0xE0 && c <= 0xEF) ? 2 : (c >= 0xF0 && c <= 0xF4) ? 3 : 0;
  if (extra == 0 || i + extra >= text.size()) {
    ++i;
    return c;
  }
  // The lead keeps its low 6 - extra bits and each continuation adds six: C3 A9 gives (0x03 << 6)
  // | 0x29 = 233.
  unsigned code = c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    unsigned char next = static_cast<unsigned char>(text[i + k]);
    if ((next & 0xC0) != 0x80) {
      ++i;
      return c;
    }
    code = (code << 6) | (next & 0x3F);
  }
  i += extra + 1;
  return code;
}

}  // namespace

TrueTypeFont::TrueTypeFont() = default;
TrueTypeFont::~TrueTypeFont() = default;

void TrueTypeFont::unload() {
  loaded = false;
  glyphs.clear();
  texture.reset();
}

void TrueTypeFont::prefetch(const std::string& filename, int size, bool antialiased, bool fullCharacterSet,
                            int resolution) {
  // Path and dpi are worked out as loadFont does so the keys match; the lambda copies them because
  // it runs after this returns.
  const std::string file = resolveDataPath(filename);
  const int dpi = resolution > 0 ? resolution : defaultResolution;
  prefetched().start(rasterKey(file, size, antialiased, fullCharacterSet, dpi), [=](const std::string&) {
    return rasterise(file, size, antialiased, fullCharacterSet, dpi);
  });
}

void TrueTypeFont::dropPrefetched() { prefetched().drop(); }

PrefetchCounts TrueTypeFont::prefetchCounts() { return prefetched().counts(); }

bool TrueTypeFont::loadFont(const std::string& filename, int size, bool antialiased,
                            bool fullCharacterSet, bool /*makeContours*/, float /*simplifyAmount*/,
                            int resolution) {
  unload();
  const int dpi = resolution > 0 ? resolution : defaultResolution;
  Raster raster = takeOrRasterise(resolveDataPath(filename), size, antialiased, fullCharacterSet, dpi);
  if (raster.error) {
    std::cerr << "TrueTypeFont: couldn't load font from " << filename << " (FreeType error " << raster.error
              << ")" << std::endl;
    return false;
  }
  lineHeight = raster.lineHeight;
  fontSize = size;

  const SheetLayout sheet = smallestSheet(raster.glyphs);
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  // A maxSize of 0 means the limit could not be read, and the sheet is tried anyway.
  if (maxSize > 0 && (sheet.width > maxSize || sheet.height > maxSize)) {
    std::cerr << "TrueTypeFont: glyphs of " << filename << " at size " << size
              << " do not fit one texture" << std::endl;
    return false;
  }

  std::vector<unsigned char> pixels(static_cast<size_t>(sheet.width) * sheet.height, 0);
  glyphs.assign(raster.glyphs.size(), Glyph());
  for (size_t code = 0; code < raster.glyphs.size(); ++code) {
    const RasterGlyph& r = raster.glyphs[code];
    const Bitmap& b = r.bitmap;
    const int left = sheet.x[code] + glyphPadding, top = sheet.y[code] + glyphPadding;
    for (int y = 0; y < b.height; ++y)
      std::copy_n(b.coverage.begin() + static_cast<ptrdiff_t>(y) * b.width, b.width,
                  pixels.begin() + static_cast<ptrdiff_t>(top + y) * sheet.width + left);
    Glyph& g = glyphs[code];
    g.present = r.present;
    g.advance = r.advance;
    g.left = r.left;
    g.top = r.top;
    g.width = static_cast<float>(b.width);
    g.height = static_cast<float>(b.height);
    // Coordinates are shares of the whole sheet: left 11 and width 8 on a 256-wide sheet give u0 =
    // 0.04296875 and u1 = 0.07421875.
    g.u0 = static_cast<float>(left) / sheet.width;
    g.v0 = static_cast<float>(top) / sheet.height;
    g.u1 = g.u0 + static_cast<float>(b.width) / sheet.width;
    g.v1 = g.v0 + static_cast<float>(b.height) / sheet.height;
  }
  texture = std::make_unique<Texture>();
  // The sheet is already a power of two, so the storage matches it and loadData sets the extents
  // to 1; with GL_MODULATE the draw colour tints and the coverage becomes alpha.
  texture->allocate(sheet.width, sheet.height, GL_ALPHA);
  texture->loadData(pixels.data(), sheet.width, sheet.height, GL_ALPHA);
  loaded = true;
  warnedUnloaded = false;
  return true;
}

void TrueTypeFont::setLineHeight(float height) { lineHeight = height; }
void TrueTypeFont::setLetterSpacing(float spacing) { letterSpacing = spacing; }

// Calls visit(glyph, left, top) for every drawn glyph of text laid out from pen (x, y).
template <class Visit>
void TrueTypeFont::layout(const std::string& text, float x, float y, Visit visit) const {
  // Codes without a glyph, such as tabs and every code past the table, are skipped without moving
  // the pen; blank glyphs such as the space move it without a visit.
  float penX = x, penY = y;
  for (size_t i = 0; i < text.size();) {
    unsigned code = nextCode(text, i);
    if (code == '\n') {
      penX = x;
      penY += lineHeight;
      continue;
    }
    if (code >= glyphs.size() || !glyphs[code].present) continue;
    const Glyph& g = glyphs[code];
    if (g.width > 0 && g.height > 0) visit(g, penX + g.left, penY + g.top);
    // letterSpacing scales each advance: advance 10 at spacing 1.5 moves the pen 15 pixels.
    penX += g.advance * letterSpacing;
  }
}

void TrueTypeFont::drawString(const std::string& text, float x, float y) {
  if (!loaded) {
    if (!warnedUnloaded) std::cerr << "TrueTypeFont: drawString with a font that is not loaded" << std::endl;
    warnedUnloaded = true;
    return;
  }
  std::vector<GLfloat> quads;
  std::vector<GLfloat> coords;
  // Two triangles, six vertices, per glyph, so the whole string goes out in one GL_TRIANGLES call
  // without indices.
  layout(text, x, y, [&](const Glyph& g, float left, float top) {
    float right = left + g.width, bottom = top + g.height;
    const GLfloat v[] = {left, top, right, top, left, bottom, right, top, right, bottom, left, bottom};
    const GLfloat t[] = {g.u0, g.v0, g.u1, g.v0, g.u0, g.v1, g.u1, g.v0, g.u1, g.v1, g.u0, g.v1};
    quads.insert(quads.end(), v, v + 12);
    coords.insert(coords.end(), t, t + 12);
  });
  if (quads.empty()) return;
  bool normalized = getUsingNormalizedTexCoords();
  if (normalized) disableNormalizedTexCoords();  // glyph places are shares of the whole storage
  texture->bind();
  glEnableClientState(GL_VERTEX_ARRAY);
  glEnableClientState(GL_TEXTURE_COORD_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, quads.data());
  glTexCoordPointer(2, GL_FLOAT, 0, coords.data());
  glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(quads.size() / 2));
  glDisableClientState(GL_TEXTURE_COORD_ARRAY);
  glDisableClientState(GL_VERTEX_ARRAY);
  texture->unbind();
  if (normalized) enableNormalizedTexCoords();
}

// The first glyph seeds the box and the rest widen it; the pen starts at 0, 0, so tops above the
// baseline are negative.
TrueTypeFont::Box TrueTypeFont::measure(const std::string& text) const {
  Box box{0, 0, 0, 0, true};
  if (!loaded) return box;
  layout(text, 0.0f, 0.0f, [&](const Glyph& g, float left, float top) {
    if (box.empty) box = Box{left, top, left + g.width, top + g.height, false};
    box.minX = std::min(box.minX, left);
    box.minY = std::min(box.minY, top);
    box.maxX = std::max(box.maxX, left + g.width);
    box.maxY = std::max(box.maxY, top + g.height);
  });
  return box;
}

float TrueTypeFont::stringWidth(const std::string& text) const {
  Box box = measure(text);
  // The width of the ink, not the sum of advances: blank glyphs at either end add nothing, and
  // text with no ink measures 0.
  return box.empty ? 0.0f : box.maxX - box.minX;
}

float TrueTypeFont::stringHeight(const std::string& text) const {
  Box box = measure(text);
  return box.empty ? 0.0f : box.maxY - box.minY;
}

}  // namespace tk
