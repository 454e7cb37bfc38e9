#include "toolkit/Image.h"

#include <FreeImage.h>
#include <GLES/gl.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <iostream>

#include "toolkit/AssetFile.h"
#include "toolkit/DataPath.h"
#include "toolkit/Prefetch.h"
#include "toolkit/Texture.h"

namespace tk {

namespace {

using Bitmap = std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)>;

// A decoded file: its pixels top row first, or nothing when it could not be read.
struct Decoded {
  bool ok = false;
  int width = 0;
  int height = 0;
  int channels = 0;
  PixelBuffer pixels;
};

Bitmap noBitmap() { return Bitmap(nullptr, &FreeImage_Unload); }

std::uint32_t bigEndian32(const unsigned char* bytes) {
  return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) |
         bytes[3];
}

// False when a chunk of a PNG claims more bytes than the file holds after its start. libpng takes
// a chunk's length on trust and makes room for a text or palette chunk of that length before it
// reads a byte of it, even when it is asked for the header alone: a 60-byte file claiming 2 GiB
// would cost as much. What else is wrong with a file is for the decoder to find.
bool pngChunksFit(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::uint64_t size = static_cast<std::uint64_t>(in.tellg());
  std::uint64_t at = 8;  // after the signature
  unsigned char head[8];  // length, then type
  while (in.seekg(static_cast<std::streamoff>(at)) && in.read(reinterpret_cast<char*>(head), sizeof head)) {
    const std::uint64_t next = at + 12 + bigEndian32(head);  // length and type, the data, its checksum
    if (next > size) return false;
    if (std::memcmp(head + 4, "IEND", 4) == 0) break;
    at = next;
  }
  return true;
}

// The file's format and its size, both from what comes before its pixels, before any pixel is
// decoded. A format whose size cannot be read without decoding it (GIF among them) is refused: a
// few bytes claiming 60000 x 60000 pixels would otherwise be decoded before their size is known.
FREE_IMAGE_FORMAT saneFormat(const std::string& file) {
  if (!isAssetFile(file)) return FIF_UNKNOWN;
  FREE_IMAGE_FORMAT fif = FreeImage_GetFileType(file.c_str(), 0);
  if (fif == FIF_UNKNOWN) fif = FreeImage_GetFIFFromFilename(file.c_str());
  if (fif == FIF_UNKNOWN || !FreeImage_FIFSupportsReading(fif) || !FreeImage_FIFSupportsNoPixels(fif))
    return FIF_UNKNOWN;
  if (fif == FIF_PNG && !pngChunksFit(file)) return FIF_UNKNOWN;
  Bitmap header(FreeImage_Load(fif, file.c_str(), FIF_LOAD_NOPIXELS), &FreeImage_Unload);
  if (!header || !isSaneImageSize(FreeImage_GetWidth(header.get()), FreeImage_GetHeight(header.get())))
    return FIF_UNKNOWN;
  return fif;
}

Bitmap decode(const std::string& file) {
  const FREE_IMAGE_FORMAT fif = saneFormat(file);
  if (fif == FIF_UNKNOWN) return noBitmap();
  Bitmap bitmap(FreeImage_Load(fif, file.c_str(), 0), &FreeImage_Unload);
  if (bitmap && !isSaneImageSize(FreeImage_GetWidth(bitmap.get()), FreeImage_GetHeight(bitmap.get())))
    return noBitmap();
  return bitmap;
}

bool hasAlpha(FIBITMAP* bitmap) {
  FREE_IMAGE_TYPE type = FreeImage_GetImageType(bitmap);
  if (type == FIT_RGBA16 || type == FIT_RGBAF) return true;
  if (type != FIT_BITMAP) return false;
  // A 32-bit image keeps its alpha channel even when every pixel is opaque.
  return FreeImage_GetBPP(bitmap) == 32 || FreeImage_IsTransparent(bitmap);
}

// A palette image of 1, 4 or 8 bits a pixel: its rows can be read through the palette straight
// into the game's buffer, without a true-colour copy of the whole image first.
bool isPaletteImage(FIBITMAP* bitmap) {
  const unsigned bpp = FreeImage_GetBPP(bitmap);
  return FreeImage_GetImageType(bitmap) == FIT_BITMAP && (bpp == 1 || bpp == 4 || bpp == 8) &&
         FreeImage_GetPalette(bitmap) != nullptr;
}

// The colours of a palette image in R G B A order, as FreeImage's own conversion gives them: an
// index past the transparency table is opaque.
struct PaletteColours {
  unsigned bitsPerPixel = 8;
  unsigned char rgba[256][4] = {};
};

PaletteColours paletteColours(FIBITMAP* bitmap) {
  PaletteColours colours;
  colours.bitsPerPixel = FreeImage_GetBPP(bitmap);
  const RGBQUAD* palette = FreeImage_GetPalette(bitmap);
  const BYTE* opacity = FreeImage_GetTransparencyTable(bitmap);
  const unsigned opacities = opacity ? FreeImage_GetTransparencyCount(bitmap) : 0;
  for (unsigned i = 0; i < (1u << colours.bitsPerPixel); ++i) {
    colours.rgba[i][0] = palette[i].rgbRed;
    colours.rgba[i][1] = palette[i].rgbGreen;
    colours.rgba[i][2] = palette[i].rgbBlue;
    colours.rgba[i][3] = i < opacities ? opacity[i] : 255;
  }
  return colours;
}

// One row of a palette image in R G B (A) order. Pixels of 1 and 4 bits fill a byte from its top bit.
void copyPaletteRow(const PaletteColours& colours, const BYTE* line, unsigned char* out, int width, bool alpha) {
  const int channels = alpha ? 4 : 3;
  for (int x = 0; x < width; ++x, out += channels) {
    const unsigned index = colours.bitsPerPixel == 8   ? line[x]
                           : colours.bitsPerPixel == 4 ? (line[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0Fu
                                                       : (line[x / 8] >> (7 - x % 8)) & 0x01u;
    std::memcpy(out, colours.rgba[index], static_cast<std::size_t>(channels));
  }
}

// Any decoded image as 24-bit RGB or 32-bit RGBA in FreeImage's own layout.
Bitmap toTrueColour(Bitmap bitmap, bool alpha) {
  int bpp = static_cast<int>(FreeImage_GetBPP(bitmap.get()));
  if (FreeImage_GetImageType(bitmap.get()) == FIT_BITMAP && bpp == (alpha ? 32 : 24)) return bitmap;
  FIBITMAP* converted = alpha ? FreeImage_ConvertTo32Bits(bitmap.get()) : FreeImage_ConvertTo24Bits(bitmap.get());
  return Bitmap(converted, &FreeImage_Unload);
}

// One row of FreeImage's pixels in R G B (A) order.
void copyRow(const BYTE* line, unsigned char* out, int width, bool alpha) {
  if (alpha && FI_RGBA_RED == 2 && FI_RGBA_BLUE == 0) {
    // B G R A words: swap the outer bytes of each, four bytes at a time.
    for (int x = 0; x < width; ++x) {
      std::uint32_t p;
      std::memcpy(&p, line + 4 * x, 4);
      p = (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
      std::memcpy(out + 4 * x, &p, 4);
    }
    return;
  }
  const int channels = alpha ? 4 : 3;
  for (int x = 0; x < width; ++x, line += channels, out += channels) {
    out[0] = line[FI_RGBA_RED];
    out[1] = line[FI_RGBA_GREEN];
    out[2] = line[FI_RGBA_BLUE];
    if (alpha) out[3] = line[FI_RGBA_ALPHA];
  }
}

// 16-bit grey, which FreeImage's true-colour conversions do not take, as 8-bit grey: the high byte
// of each sample, as its conversion of 16-bit colour keeps.
Bitmap withoutWideGrey(Bitmap bitmap) {
  if (!bitmap || FreeImage_GetImageType(bitmap.get()) != FIT_UINT16) return bitmap;
  return Bitmap(FreeImage_ConvertTo8Bits(bitmap.get()), &FreeImage_Unload);
}

Decoded decodeFile(const std::string& file) {
  Decoded d;
  Bitmap bitmap = withoutWideGrey(decode(file));
  const bool alpha = bitmap && hasAlpha(bitmap.get());
  const bool palette = bitmap && isPaletteImage(bitmap.get());
  if (bitmap && !palette) bitmap = toTrueColour(std::move(bitmap), alpha);
  if (!bitmap) return d;
  // FreeImage keeps rows bottom-up, padded to its pitch, each pixel in its own channel order.
  d.width = static_cast<int>(FreeImage_GetWidth(bitmap.get()));
  d.height = static_cast<int>(FreeImage_GetHeight(bitmap.get()));
  d.channels = alpha ? 4 : 3;
  const std::size_t row = static_cast<std::size_t>(d.width) * d.channels;
  d.pixels.resize(row * static_cast<std::size_t>(d.height));
  const PaletteColours colours = palette ? paletteColours(bitmap.get()) : PaletteColours();
  for (int y = 0; y < d.height; ++y) {
    const BYTE* line = FreeImage_GetScanLine(bitmap.get(), d.height - 1 - y);
    if (palette)
      copyPaletteRow(colours, line, d.pixels.data() + y * row, d.width, alpha);
    else
      copyRow(line, d.pixels.data() + y * row, d.width, alpha);
  }
  d.ok = true;
  return d;
}

// Decodes started by prefetch, by resolved path, until a loadImage takes them.
PrefetchStore<Decoded>& prefetched() {
  static auto* store = new PrefetchStore<Decoded>;  // outlives every thread that might still decode
  return *store;
}

}  // namespace

// One thread decodes the files in the order given, which is the order the game loads them in.
void Image::prefetch(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) files.push_back(resolveDataPath(path));
  prefetched().startInOrder(files, decodeFile);
}

void Image::dropPrefetched() { prefetched().drop(); }

PrefetchCounts Image::prefetchCounts() { return prefetched().counts(); }

void Image::setUseTexture(bool use) { useTexture = use; }

bool Image::loadImage(const std::string& path) {
  clear();
  Decoded d = prefetched().takeOrMake(resolveDataPath(path), decodeFile);
  if (!d.ok) {
    std::cerr << "Couldn't load image from " << path << std::endl;
    return false;
  }
  pixels = std::move(d.pixels);
  width = d.width;
  height = d.height;
  bitsPerPixel = d.channels * 8;

  if (useTexture) {
    int format = d.channels == 4 ? GL_RGBA : GL_RGB;
    texture = std::make_shared<Texture>();
    texture->allocate(width, height, format);
    texture->loadData(pixels.data(), width, height, format);
  }
  return true;
}

unsigned char* Image::getPixels() { return pixels.empty() ? nullptr : pixels.data(); }
const unsigned char* Image::getPixels() const { return pixels.empty() ? nullptr : pixels.data(); }

void Image::draw(float x, float y) {
  if (!texture || !texture->isAllocated()) {
    if (!warnedEmpty) std::cerr << "Image: drawing an image whose texture is not allocated" << std::endl;
    warnedEmpty = true;
    return;
  }
  texture->draw(x, y);
}

void Image::clear() {
  pixels.clear();
  pixels.shrink_to_fit();
  texture.reset();
  width = 0;
  height = 0;
  bitsPerPixel = 0;
}

}  // namespace tk
