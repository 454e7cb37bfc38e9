#include "toolkit/TrueTypeFont.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <GLES/gl.h>

#include <algorithm>
#include <cmath>
#include <iostream>

#include "toolkit/AssetFile.h"
#include "toolkit/DataPath.h"
#include "toolkit/Texture.h"

namespace tk {

namespace {

constexpr int defaultResolution = 72;  // dots per inch: one point is one pixel
constexpr int glyphPadding = 1;        // transparent texels around every glyph

// A glyph's coverage, one byte a pixel, rows top to bottom.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> coverage;
};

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

// The next character code of UTF-8 text; a byte that starts no valid sequence stands for itself.
unsigned nextCode(const std::string& text, size_t& i) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  int extra = (c >= 0xC2 && c <= 0xDF) ? 1 : (c >= 0xE0 && c <= 0xEF) ? 2 : (c >= 0xF0 && c <= 0xF4) ? 3 : 0;
  if (extra == 0 || i + extra >= text.size()) {
    ++i;
    return c;
  }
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

bool TrueTypeFont::loadFont(const std::string& filename, int size, bool antialiased,
                            bool fullCharacterSet, bool /*makeContours*/, float /*simplifyAmount*/,
                            int resolution) {
  unload();
  std::string file = resolveDataPath(filename);
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  // A folder, FIFO, device or oversized file is refused as FreeType would refuse a damaged font.
  FT_Error error = isAssetFile(file) ? FT_Init_FreeType(&library) : FT_Err_Cannot_Open_Resource;
  if (!error) error = FT_New_Face(library, file.c_str(), 0, &face);
  int dpi = resolution > 0 ? resolution : defaultResolution;
  if (!error && size <= 0) error = FT_Err_Invalid_Pixel_Size;
  if (!error) error = FT_Set_Char_Size(face, size << 6, size << 6, dpi, dpi);
  if (error) {
    std::cerr << "TrueTypeFont: couldn't load font from " << filename << " (FreeType error " << error
              << ")" << std::endl;
    if (face) FT_Done_Face(face);
    if (library) FT_Done_FreeType(library);
    return false;
  }

  int lastCode = fullCharacterSet ? 255 : 126;
  glyphs.assign(lastCode + 1, Glyph());
  std::vector<Bitmap> bitmaps(lastCode + 1);
  FT_Int32 flags = FT_LOAD_RENDER | (antialiased ? FT_LOAD_TARGET_NORMAL : (FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO));
  for (int code = 32; code <= lastCode; ++code) {
    if (code > 126 && code < 160) continue;  // control characters
    FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(code));
    if (index == 0 && code != 32) continue;
    if (FT_Load_Glyph(face, index, flags) != 0) continue;
    FT_GlyphSlot slot = face->glyph;
    Glyph& g = glyphs[code];
    g.present = true;
    g.advance = slot->advance.x / 64.0f;
    g.left = static_cast<float>(slot->bitmap_left);
    g.top = static_cast<float>(-slot->bitmap_top);
    bitmaps[code] = copyBitmap(slot->bitmap);
    g.width = static_cast<float>(bitmaps[code].width);
    g.height = static_cast<float>(bitmaps[code].height);
  }
  lineHeight = face->size->metrics.height / 64.0f;
  fontSize = size;
  FT_Done_Face(face);
  FT_Done_FreeType(library);

  // Rows of glyphs in one alpha texture, as square as the glyphs allow.
  long area = 0;
  int tallest = 0;
  for (const Bitmap& b : bitmaps) {
    area += static_cast<long>(b.width + 2 * glyphPadding) * (b.height + 2 * glyphPadding);
    tallest = std::max(tallest, b.height + 2 * glyphPadding);
  }
  int sheetWidth = nextPowerOfTwo(static_cast<int>(std::ceil(std::sqrt(static_cast<double>(area)) * 1.2)));
  sheetWidth = std::max(sheetWidth, nextPowerOfTwo(size + 2 * glyphPadding));
  int penX = 0, penY = 0, rowHeight = 0;
  std::vector<int> placeX(lastCode + 1), placeY(lastCode + 1);
  for (int code = 0; code <= lastCode; ++code) {
    const Bitmap& b = bitmaps[code];
    int w = b.width + 2 * glyphPadding, h = b.height + 2 * glyphPadding;
    if (penX + w > sheetWidth) {
      penX = 0;
      penY += rowHeight;
      rowHeight = 0;
    }
    placeX[code] = penX;
    placeY[code] = penY;
    penX += w;
    rowHeight = std::max(rowHeight, h);
  }
  int sheetHeight = nextPowerOfTwo(penY + rowHeight);
  GLint maxSize = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxSize);
  if (maxSize > 0 && (sheetWidth > maxSize || sheetHeight > maxSize)) {
    std::cerr << "TrueTypeFont: glyphs of " << filename << " at size " << size
              << " do not fit one texture" << std::endl;
    glyphs.clear();
    return false;
  }

  std::vector<unsigned char> sheet(static_cast<size_t>(sheetWidth) * sheetHeight, 0);
  for (int code = 0; code <= lastCode; ++code) {
    const Bitmap& b = bitmaps[code];
    for (int y = 0; y < b.height; ++y)
      std::copy_n(b.coverage.begin() + static_cast<ptrdiff_t>(y) * b.width, b.width,
                  sheet.begin() + static_cast<ptrdiff_t>(placeY[code] + glyphPadding + y) * sheetWidth +
                      placeX[code] + glyphPadding);
    Glyph& g = glyphs[code];
    g.u0 = static_cast<float>(placeX[code] + glyphPadding) / sheetWidth;
    g.v0 = static_cast<float>(placeY[code] + glyphPadding) / sheetHeight;
    g.u1 = g.u0 + static_cast<float>(b.width) / sheetWidth;
    g.v1 = g.v0 + static_cast<float>(b.height) / sheetHeight;
  }
  texture = std::make_unique<Texture>();
  texture->allocate(sheetWidth, sheetHeight, GL_ALPHA);
  texture->loadData(sheet.data(), sheetWidth, sheetHeight, GL_ALPHA);
  loaded = true;
  warnedUnloaded = false;
  return true;
}

void TrueTypeFont::setLineHeight(float height) { lineHeight = height; }
void TrueTypeFont::setLetterSpacing(float spacing) { letterSpacing = spacing; }

// Calls visit(glyph, left, top) for every drawn glyph of text laid out from pen (x, y).
template <class Visit>
void TrueTypeFont::layout(const std::string& text, float x, float y, Visit visit) const {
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
  return box.empty ? 0.0f : box.maxX - box.minX;
}

float TrueTypeFont::stringHeight(const std::string& text) const {
  Box box = measure(text);
  return box.empty ? 0.0f : box.maxY - box.minY;
}

}  // namespace tk
