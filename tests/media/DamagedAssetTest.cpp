// Damaged or wrong asset files (a broken install, a wrong --data folder) give the asset's one-line
// error at once: no decode of pixels no file holds, no read that never ends, no wait on a FIFO.
// Each load runs in a child process, so that one that hangs fails its case in seconds and one that
// makes room for the pixels or bytes a file only claims shows in the child's memory.
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>

#include "GlTestSupport.h"
#include "tests/support/ChildRun.h"
#include "tests/toolkit/SoundTestTone.h"
#include "toolkit/Image.h"
#include "toolkit/SoundPlayer.h"
#include "toolkit/TrueTypeFont.h"

namespace {

// A real 1 x 1 PNG whose header then claims 65535 x 65535 pixels (with a right checksum).
bool writeHugeHeaderPng(const std::string& path) {
  if (!testsupport::writePng(path, 1, 1, 24, {10, 20, 30})) return false;
  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  in.close();
  // Signature (8), chunk length (4), "IHDR" (4), width and height (8), then 5 bytes and the CRC.
  if (bytes.size() < 33 || bytes.compare(12, 4, "IHDR") != 0) return false;
  for (int k = 16; k < 24; ++k) bytes[k] = (k % 4 < 2) ? '\0' : '\xFF';
  const uLong crc = crc32(0, reinterpret_cast<const Bytef*>(&bytes[12]), 17);
  for (int k = 0; k < 4; ++k) bytes[29 + k] = static_cast<char>((crc >> (24 - 8 * k)) & 0xFF);
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
  return true;
}

std::string fileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

std::string bigEndian32(std::uint32_t value) {
  return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
          static_cast<char>(value)};
}

// A 60-byte PNG: signature, the header of a 1 x 1 image, then a chunk of `type` claiming 0x7ffffff0
// bytes, of which the file holds 19.
std::function<bool(const std::string&)> pngWithLongChunk(const char* type) {
  return [type](const std::string& path) {
    if (!testsupport::writePng(path, 1, 1, 24, {10, 20, 30})) return false;
    const std::string bytes = fileBytes(path).substr(0, 33) + bigEndian32(0x7ffffff0) + type + "Comment" +
                              std::string(1, '\0') + "halvoria 20";
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return bytes.size() == 60;
  };
}

// A 31-byte GIF whose screen and only image claim 60000 x 60000 pixels.
bool writeHugeGif(const std::string& path) {
  const unsigned char bytes[] = {'G', 'I', 'F', '8', '9', 'a', 0x60, 0xEA, 0x60, 0xEA, 0x00, 0x00, 0x00,  // screen
                                 0x2C, 0, 0, 0, 0, 0x60, 0xEA, 0x60, 0xEA, 0x00,                          // image
                                 0x08, 0x04, 0x00, 0x01, 0x02, 0x03, 0x00, 0x3B};  // pixel codes, end
  std::ofstream(path, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes), sizeof bytes);
  return sizeof bytes == 31;
}

bool writeOversizeFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = ftruncate(fileno(f), 65 << 20) == 0;  // sparse: no disk is written
  std::fclose(f);
  return ok;
}

struct Damage {
  std::string name;
  const char* asset;  // "image", "font" or "sound"
  std::function<bool(const std::string&)> make;
};

void PrintTo(const Damage& d, std::ostream* out) { *out << d.asset << " " << d.name; }

std::vector<Damage> damages() {
  const auto fifo = [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; };
  const auto folder = [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; };
  const auto endless = [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; };
  std::vector<Damage> all = {{"ImageClaiming65535Squared", "image", writeHugeHeaderPng},
                             {"GifNamedPngClaiming60000Squared", "image", writeHugeGif}};
  for (const char* chunk : {"tEXt", "zTXt", "iTXt", "sPLT", "PLTE", "IDAT"})
    all.push_back({std::string("PngWhose") + chunk + "ClaimsMoreThanTheFileHolds", "image", pngWithLongChunk(chunk)});
  for (const char* asset : {"image", "font", "sound"}) {
    all.push_back({"Fifo", asset, fifo});
    all.push_back({"Folder", asset, folder});
    all.push_back({"LinkToAnEndlessDevice", asset, endless});
    all.push_back({"Over64MiB", asset, writeOversizeFile});
  }
  return all;
}

class DamagedAsset : public ::testing::TestWithParam<Damage> {};

TEST_P(DamagedAsset, IsRefusedWithItsOneLine) {
  const Damage& d = GetParam();
  const std::string asset = d.asset;
  const std::string path = testsupport::tempFolder() + (asset == "image" ? "goal.png" : "asset");
  ASSERT_TRUE(d.make(path)) << d.name;

  std::string line;
  std::function<bool()> load;
  if (asset == "image") {
    load = [&] {
      tk::Image image;
      image.setUseTexture(false);
      return image.loadImage(path) || image.getWidth() != 0.0f;
    };
    line = "Couldn't load image from " + path + "\n";
  } else if (asset == "font") {
    load = [&] { return tk::TrueTypeFont().loadFont(path, 150); };
    line = "TrueTypeFont: couldn't load font from " + path;
  } else {
    load = [&] { return tk::SoundPlayer().loadSound(path); };
    line = "Couldn't load sound from " + path + "\n";
  }
  const ChildOutcome outcome = runInChild(load);
  ASSERT_TRUE(outcome.ended) << "still loading after 10 s; said: " << outcome.said;
  EXPECT_FALSE(outcome.result);
  EXPECT_LT(outcome.extraKiB, 256 * 1024) << "refusing it took that much more memory (KiB)";
  EXPECT_EQ(outcome.said.rfind(line, 0), 0u) << outcome.said;
  EXPECT_EQ(outcome.said.find('\n'), outcome.said.size() - 1) << outcome.said;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedAsset, ::testing::ValuesIn(damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           std::string asset = info.param.asset;
                           asset[0] = static_cast<char>(asset[0] - 'a' + 'A');
                           return asset + info.param.name;
                         });

}  // namespace
