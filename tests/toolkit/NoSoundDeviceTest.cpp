// Without any audio device sounds are silent and nothing fails.
#include "toolkit/SoundPlayer.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "SoundTestTone.h"
#include "tests/support/TestFolder.h"

namespace {

const TestFolder kScratch{"toolkit-nosound-"};
const std::string kTone = kScratch / "tone.caf";

// Runs during static initialisation, before any test and so before any SoundPlayer exists. The
// value is false only if the tone could not be written.
const bool kNoBackend = [] {
  setenv("ALSOFT_DRIVERS", "no-such-backend", 1);
  return writeTone(kTone, 0.1);
}();

TEST(SoundPlayer, NoDeviceMeansSilenceNeverFailure) {
  ASSERT_TRUE(kNoBackend);
  testing::internal::CaptureStderr();
  tk::SoundPlayer sound;
  sound.setVolume(0.35f);
  EXPECT_TRUE(sound.loadSound(kTone));
  tk::SoundPlayer second;
  EXPECT_TRUE(second.loadSound(kTone));
  sound.play();
  sound.stop();
  EXPECT_FALSE(sound.isPlaying());
  // Two players, neither with a device, must produce exactly one stderr line between them.
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "No audio device: sounds are silent\n");
}

}  // namespace
