// A sound card that is not there: the sound libraries' own reports of the failed search stay
// quiet and the game's one line says it.
#include "toolkit/SoundPlayer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "SoundTestTone.h"
#include "tests/support/TestFolder.h"

namespace {

TEST(SoundPlayer, AMissingSoundCardIsOneLine) {
  const TestFolder folder("toolkit-nocard-");
  const std::string tone = folder / "tone.caf";
  ASSERT_TRUE(writeTone(tone, 0.1));
  // OpenAL through ALSA's default device: without a card ALSA reports every step of its search.
  setenv("ALSOFT_DRIVERS", "alsa", 1);

  testing::internal::CaptureStderr();
  tk::SoundPlayer sound;
  EXPECT_TRUE(sound.loadSound(tone));
  const std::string said = testing::internal::GetCapturedStderr();
  if (said.empty()) GTEST_SKIP() << "this machine has a sound card";
  EXPECT_EQ(said, "No audio device: sounds are silent\n");
}

}  // namespace
