// Sounds mixed by OpenAL Soft's wave writer into a file, read back to hear them.
#include "toolkit/SoundPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <thread>

#include "SoundTestTone.h"
#include "tests/support/TestFolder.h"
#include "toolkit/DataPath.h"

namespace {

// The test program's own folder, removed when it ends (also after listing the tests).
const TestFolder kScratch{"toolkit-sound-"};
const std::string kFolder = kScratch.path() + "/";
const std::string kCapture = kFolder + "mix.wav";

// The backend is chosen when OpenAL Soft first starts, so this runs before any test.
const bool kWaveBackend = [] {
  std::ofstream(kFolder + "alsoft.conf") << "[wave]\nfile=" << kCapture << "\n";
  setenv("ALSOFT_CONF", (kFolder + "alsoft.conf").c_str(), 1);
  setenv("ALSOFT_DRIVERS", "wave", 1);
  return writeTone(kFolder + "tone.caf", 0.3);
}();

// The lowest and the highest sample of a capture.
struct Range {
  float low = 0.0f;
  float high = 0.0f;
};

// Plays `sound` the way `play` says, lets the writer record it, closes the device and returns the
// range of the capture's samples (low above high when there is no capture).
template <class Play>
Range capturedRange(Play play) {
  std::remove(kCapture.c_str());
  play();
  std::this_thread::sleep_for(std::chrono::milliseconds(450));
  tk::closeSoundDevice();  // the writer completes the file's header on close
  SF_INFO info{};
  SNDFILE* file = sf_open(kCapture.c_str(), SFM_READ, &info);
  if (!file) return {1.0f, -1.0f};
  std::vector<float> samples(static_cast<std::size_t>(info.frames * info.channels));
  sf_read_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
  Range range;
  for (float s : samples) {
    range.low = std::min(range.low, s);
    range.high = std::max(range.high, s);
  }
  return range;
}

// The loudest sample of the capture; -1 when there is none.
template <class Play>
float capturedPeak(Play play) {
  const Range range = capturedRange(play);
  return range.low > range.high ? -1.0f : std::max(-range.low, range.high);
}

TEST(SoundPlayer, PlaysAudiblyAtItsVolume) {
  ASSERT_TRUE(kWaveBackend);
  tk::setDataPathRoot(kFolder);
  float full = capturedPeak([] {
    tk::SoundPlayer sound;
    ASSERT_TRUE(sound.loadSound("tone.caf", false));
    sound.play();
    EXPECT_TRUE(sound.isPlaying());
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  });
  float quiet = capturedPeak([] {
    tk::SoundPlayer sound;
    sound.setVolume(0.35f);  // given before the load, kept through it
    sound.setMultiPlay(true);
    ASSERT_TRUE(sound.loadSound("tone.caf", false));
    EXPECT_FLOAT_EQ(sound.getVolume(), 0.35f);
    sound.play();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  });
  EXPECT_GT(full, 0.2f);
  EXPECT_NEAR(quiet / full, 0.35f, 0.08f);
}

TEST(SoundPlayer, CopiesShareOnePlayerThatOutlivesTheOriginal) {
  tk::setDataPathRoot(kFolder);
  float peak = capturedPeak([] {
    auto original = std::make_unique<tk::SoundPlayer>();
    tk::SoundPlayer copy = *original;
    copy.setMultiPlay(true);
    EXPECT_TRUE(original->getMultiPlay());
    ASSERT_TRUE(original->loadSound(kFolder + "tone.caf"));
    EXPECT_TRUE(copy.isLoaded());
    original.reset();  // the sample stays loaded while a copy is left
    copy.play();
    copy.play();  // overlapping itself
    EXPECT_TRUE(copy.isPlaying());
    copy.stop();
    EXPECT_FALSE(copy.isPlaying());
    copy.play();
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
  });
  EXPECT_GT(peak, 0.2f);
}

TEST(SoundPlayer, AMissingFileLogsOneLineAndStaysSilent) {
  tk::setDataPathRoot(kFolder);
  float peak = capturedPeak([] {
    tk::SoundPlayer sound;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(sound.loadSound("sfx/none.caf"));
    sound.play();
    const std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(said, "Couldn't load sound from " + kFolder + "sfx/none.caf\n");
    EXPECT_FALSE(sound.isLoaded());
    EXPECT_FALSE(sound.isPlaying());
    // Something else must open the device for a capture to exist.
    tk::SoundPlayer other;
    other.loadSound(kFolder + "tone.caf");
  });
  EXPECT_EQ(peak, 0.0f);
}

// A sound that holds +0.5 for 0.15 s, then -1.5 (past full scale) for 0.15 s, in `format`; written
// as floats, which libsndfile stores as they are in a float file and scales and clips in a 16-bit one.
bool writeHalfThenOver(const std::string& path, int format) {
  SF_INFO info{};
  info.samplerate = 44100;
  info.channels = 1;
  info.format = format;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  sf_command(file, SFC_SET_CLIPPING, nullptr, SF_TRUE);
  std::vector<float> samples(13230, -1.5f);
  std::fill(samples.begin(), samples.begin() + 6615, 0.5f);
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
  return true;
}

// Float samples play as loud as the same sound in 16 bits, with a sample past full scale clipped to
// it: not read as integers (1.0 as 1 of 32767, near silence), nor wrapped round to the other sign.
TEST(SoundPlayer, FloatSamplesPlayAtTheirLevelWithOversClipped) {
  const auto played = [](const std::string& name) {
    return capturedRange([&] {
      tk::SoundPlayer sound;
      ASSERT_TRUE(sound.loadSound(kFolder + name));
      sound.play();
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    });
  };
  ASSERT_TRUE(writeHalfThenOver(kFolder + "pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16));
  const Range reference = played("pcm16.wav");
  ASSERT_GT(reference.high, 0.2f);
  ASSERT_LT(reference.low, -0.4f);
  const struct {
    const char* name;
    int format;
  } rows[] = {{"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT},
              {"float.aifc", SF_FORMAT_AIFF | SF_FORMAT_FLOAT},
              {"float.caf", SF_FORMAT_CAF | SF_FORMAT_FLOAT},
              {"double.wav", SF_FORMAT_WAV | SF_FORMAT_DOUBLE}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    ASSERT_TRUE(writeHalfThenOver(kFolder + row.name, row.format));
    const Range range = played(row.name);
    EXPECT_NEAR(range.high, reference.high, 0.02f);
    EXPECT_NEAR(range.low, reference.low, 0.02f);
  }
}

}  // namespace
