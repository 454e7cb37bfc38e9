// The audio device opens after the first frame of a run, yet no play is lost: a sound loaded in
// setup plays from a touch before the first frame as well as from a later frame.
#include <gtest/gtest.h>

#include "SoundTestTone.h"
#include "tests/support/TestFolder.h"
#include "toolkit/AppRunner.h"
#include "toolkit/AppWindow.h"
#include "toolkit/SoundPlayer.h"
#include "toolkit/TouchApp.h"

namespace {

struct SoundApp : tk::TouchApp {
  std::string file;
  int playAtFrame;  // -1: on the touch
  tk::SoundPlayer sound;
  bool loaded = false;
  bool heard = false;
  int frame = 0;
  bool* heardOut;

  SoundApp(std::string file_, int playAtFrame_, bool* heard_) : file(std::move(file_)), playAtFrame(playAtFrame_), heardOut(heard_) {}
  void setup() override {
    tk::appWindow().setOrientation(tk::OrientationLandscapeLeft);
    loaded = sound.loadSound(file);
  }
  void play() {
    sound.play();
    *heardOut = sound.isPlaying();
  }
  void touchDown(tk::TouchEventArgs&) override {
    if (playAtFrame < 0) play();
  }
  void update() override {
    if (frame++ == playAtFrame) play();
  }
};

bool heardWhenPlayed(int playAtFrame) {
  const TestFolder folder("toolkit-launch-sound-");
  const std::string tone = folder / "tone.caf";
  if (!writeTone(tone, 0.5)) return false;
  static tk::AppWindow window;
  tk::setupOpenGLWindow(&window, 480, 320, 1);
  tk::RunOptions options;
  options.screenWidth = 320;
  options.frames = 3;
  std::string error;
  EXPECT_TRUE(tk::parseScript("0 down 10 10\n0 up 10 10\n", options.script, error)) << error;
  bool heard = false;
  tk::AppRunner run(options);
  EXPECT_TRUE(run.launch(new SoundApp(tone, playAtFrame, &heard), error)) << error;
  run.runToEnd();
  run.finish();
  return heard;
}

TEST(LaunchSound, ASoundLoadedInSetupPlaysFromTheFirstTouch) { EXPECT_TRUE(heardWhenPlayed(-1)); }

TEST(LaunchSound, ASoundLoadedInSetupPlaysInALaterFrame) { EXPECT_TRUE(heardWhenPlayed(2)); }

}  // namespace
