// Damaged or wrong asset files (a broken install, a wrong --data folder) give the asset's one-line
// error at once: no decode of pixels no file holds, no read that never ends, no wait on a FIFO.
#include <sys/stat.h>
#include <unistd.h>
#include <zlib.h>

#include <cstdio>
#include <functional>
#include <fstream>
#include <iterator>
#include <string>

#include "GlTestSupport.h"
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

bool writeOversizeFile(const std::string& path) {
  std::FILE* f = std::fopen(path.c_str(), "wb");
  if (!f) return false;
  const bool ok = ftruncate(fileno(f), 65 << 20) == 0;  // sparse: no disk is written
  std::fclose(f);
  return ok;
}

struct Damage {
  const char* name;
  const char* asset;  // "image", "font" or "sound"
  std::function<bool(const std::string&)> make;
};

std::vector<Damage> damages() {
  const auto fifo = [](const std::string& p) { return mkfifo(p.c_str(), 0600) == 0; };
  const auto folder = [](const std::string& p) { return mkdir(p.c_str(), 0700) == 0; };
  const auto endless = [](const std::string& p) { return symlink("/dev/zero", p.c_str()) == 0; };
  std::vector<Damage> all = {{"ImageClaiming65535Squared", "image", writeHugeHeaderPng}};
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
  const std::string path = testsupport::tempFolder() + "asset";
  ASSERT_TRUE(d.make(path)) << d.name;

  testing::internal::CaptureStderr();
  const std::string asset = d.asset;
  bool loaded = true;
  std::string line;
  if (asset == "image") {
    tk::Image image;
    image.setUseTexture(false);
    loaded = image.loadImage(path);
    EXPECT_EQ(image.getWidth(), 0.0f);
    line = "Couldn't load image from " + path + "\n";
  } else if (asset == "font") {
    tk::TrueTypeFont font;
    loaded = font.loadFont(path, 150);
    line = "TrueTypeFont: couldn't load font from " + path;
  } else {
    tk::SoundPlayer sound;
    loaded = sound.loadSound(path);
    line = "Couldn't load sound from " + path + "\n";
  }
  const std::string said = testing::internal::GetCapturedStderr();
  EXPECT_FALSE(loaded);
  EXPECT_EQ(said.rfind(line, 0), 0u) << said;
  EXPECT_EQ(said.find('\n'), said.size() - 1) << said;
}

INSTANTIATE_TEST_SUITE_P(Cases, DamagedAsset, ::testing::ValuesIn(damages()),
                         [](const ::testing::TestParamInfo<Damage>& info) {
                           std::string asset = info.param.asset;
                           asset[0] = static_cast<char>(asset[0] - 'a' + 'A');
                           return asset + info.param.name;
                         });

}  // namespace
