/*
 * Drives AppRunner headlessly through whole runs and checks what an application sees. This covers
 * the order of lifecycle calls and the exit event, and the screen and data path set before setup.
 * It also covers scripted touches, frames drawn with a top-left pixel projection, screenshots and
 * the script parser's errors. Every run goes through headless(), which sets up the one shared
 * retina window and parses the script into the options. RecordingApp logs each call it receives,
 * and pixelAt reads the RGBA pixels that readPixels returns, with the top row first.
 */
#include "toolkit/AppRunner.h"

#include <FreeImage.h>
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "RecordingApp.h"
#include "tests/support/TestFolder.h"
#include "toolkit/AppWindow.h"
#include "toolkit/DataPath.h"
#include "toolkit/Graphics.h"

namespace {

// The application window, as main holds it: retina support on, kept for the whole process.
tk::AppWindow& retinaWindow() {
  // Made once per process; each call turns retina support back on and sets the window up again at
  // 480 x 320, screen mode 1, so a test that switches retina off must restore it.
  static tk::AppWindow window;
  window.enableRetina(true);
  tk::setupOpenGLWindow(&window, 480, 320, 1);
  return window;
}

tk::RunOptions headless(int screenWidth, long frames, const std::string& script = "") {
  retinaWindow();
  tk::RunOptions options;
  options.screenWidth = screenWidth;
  options.frames = frames;
  std::string error;
  // A script that does not parse fails the calling test, yet the options are still returned.
  EXPECT_TRUE(tk::parseScript(script, options.script, error)) << error;
  return options;
}

// Runs an app to its normal end and returns what it recorded, without the per-frame calls.
std::vector<std::string> runRecorded(const tk::RunOptions& options, bool bindOwnTouches = true) {
  std::vector<std::string> log;
  tk::AppRunner run(options);
  std::string error;
  // The log outlives the run, so the caller can read every call the app got, up to its
  // destruction.
  EXPECT_TRUE(run.launch(new RecordingApp(log, bindOwnTouches), error)) << error;
  run.runToEnd();
  run.finish();
  return log;
}

std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::string joined(const std::vector<std::string>& log) {
  std::string all;
  for (const std::string& line : log) all += line + "\n";
  return all;
}

TEST(AppRunner, LaunchAndLifecycleOrder) {
  std::vector<std::string> log;
  int exitEvents = 0;
  struct ExitWatch {
    std::vector<std::string>* log;
    int* count;
    void onExit() { log->push_back("exit event"); ++*count; }
  } watch{&log, &exitEvents};
  // The watch lives on this test's stack, so its delegate is removed again before the test
  // returns.
  tk::events().exit += Poco::delegate(&watch, &ExitWatch::onExit);

  tk::AppRunner run(headless(640, 5, "2 lostfocus\n3 memorywarning\n4 gotfocus\n"));
  std::string error;
  ASSERT_TRUE(run.launch(new RecordingApp(log), error)) << error;
  run.runToEnd();
  // Five frames ran, counting the ones spent unfocused.
  EXPECT_EQ(run.frameNumber(), 5);
  run.finish();
  tk::events().exit -= Poco::delegate(&watch, &ExitWatch::onExit);

  const std::vector<std::string> expected = {
      "setup", "gotFocus", "update", "draw", "update", "draw",  // frames 0 and 1
      "lostFocus", "gotMemoryWarning",                           // frames 2 and 3 run no frame
      "gotFocus", "update", "draw",                              // frame 4
      "exit", "exit event", "destroyed"};
  EXPECT_EQ(log, expected);
  EXPECT_EQ(exitEvents, 1);
}

TEST(AppRunner, LaunchPointsTheDataPathAndStartsInPortrait) {
  struct Probe : tk::TouchApp {
    int widthAtSetup = 0, widthAfterTurn = 0, orientationAtSetup = 0;
    std::string dataRoot;
    bool setupRan = false;
    void setup() override {
      setupRan = true;
      orientationAtSetup = tk::appWindow().getOrientation();
      widthAtSetup = tk::screenWidth();
      tk::appWindow().setOrientation(tk::OrientationLandscapeLeft);
      widthAfterTurn = tk::screenWidth();
      dataRoot = tk::getDataPathRoot();
    }
  };
  tk::AppWindow& window = retinaWindow();
  EXPECT_EQ(window.getScreenMode(), 1);

  // Each pair is a device's portrait width and height in pixels; the run is given the width, and
  // the surface comes out landscape, height by width.
  const std::pair<int, int> devices[] = {{320, 480}, {640, 960}, {768, 1024}, {1536, 2048}};
  for (const auto& device : devices) {
    tk::RunOptions options = headless(device.first, 1);
    options.dataDir = "some/data";
    auto* probe = new Probe;
    // The prefetch runs once, before setup, with the screen and the data folder already set.
    int prefetches = 0, widthAtPrefetch = 0;
    std::string rootAtPrefetch;
    options.prefetch = [&] {
      ++prefetches;
      EXPECT_FALSE(probe->setupRan);
      widthAtPrefetch = tk::screenWidth();
      rootAtPrefetch = tk::getDataPathRoot();
    };
    tk::AppRunner run(options);
    std::string error;
    ASSERT_TRUE(run.launch(probe, error)) << error;
    EXPECT_EQ(prefetches, 1);
    EXPECT_EQ(widthAtPrefetch, device.first);
    EXPECT_EQ(probe->orientationAtSetup, tk::OrientationPortrait);
    EXPECT_EQ(probe->widthAtSetup, device.first);
    EXPECT_EQ(probe->widthAfterTurn, device.second);
    EXPECT_EQ(run.surface()->pixelWidth(), device.second);
    EXPECT_EQ(run.surface()->pixelHeight(), device.first);
    ASSERT_FALSE(probe->dataRoot.empty());
    EXPECT_EQ(probe->dataRoot.front(), '/');
    // The root is made absolute and ends with the data folder and a slash; 11 is the length of
    // /some/data/.
    EXPECT_EQ(probe->dataRoot.substr(probe->dataRoot.size() - 11), "/some/data/");
    EXPECT_EQ(rootAtPrefetch, probe->dataRoot);
  }
  // Without retina support the retina screens count points.
  tk::RunOptions options = headless(640, 1);
  // Switched off after headless() has turned it on, and restored at the end since the window is
  // shared by every test.
  window.enableRetina(false);
  tk::AppRunner run(options);
  auto* probe = new Probe;
  std::string error;
  ASSERT_TRUE(run.launch(probe, error)) << error;
  EXPECT_EQ(probe->widthAtSetup, 320);
  EXPECT_EQ(probe->widthAfterTurn, 480);
  window.enableRetina(true);
}

TEST(AppRunner, ScriptedTouchesReachEachHandlerOnceInOrientationPixels) {
  const std::string script =
      "0 down 10 20\n"
      "1 move 11.5 21 \n"
      "1 up 12 22\n"
      "2 doubletap 30 40 3\n"
      "2 down 30 40 3\n"
      "3 cancel 31 41 3\n";
  // The first three lines get id 0 by default. Mouse handlers fire only for touch 0 and get whole
  // pixels, so 11.5 reaches mouseDragged as 11. A cancel is also delivered as an up.
  const std::string expected =
      "down 10 20 0\nmousePressed 10 20\n"
      "move 11.5 21 0\nmouseDragged 11 21\n"
      "up 12 22 0\nmouseReleased 12 22\n"
      "doubletap 30 40 3\ndown 30 40 3\n"
      "cancel 31 41 3\nup 31 41 3\n";
  for (bool bindOwnTouches : {true, false}) {
    std::vector<std::string> log = runRecorded(headless(640, 5, script), bindOwnTouches);
    std::vector<std::string> touches;
    for (const std::string& line : log)
      if (line.find(' ') != std::string::npos && line != "exit event") touches.push_back(line);
    // Both the app's own touch binding and the toolkit's must deliver each event once.
    EXPECT_EQ(joined(touches), expected) << (bindOwnTouches ? "own binding" : "toolkit's binding");
  }
}

TEST(AppRunner, ScriptQuitEndsTheRunNormallyBeforeThatFrame) {
  // With frames -1 only the quit ends the run. The quit takes effect before frame 1's update, so
  // the down on that frame is never delivered.
  std::vector<std::string> log = runRecorded(headless(320, -1, "1 quit\n1 down 1 1\n"));
  const std::vector<std::string> expected = {"setup", "gotFocus", "update", "draw", "exit", "destroyed"};
  EXPECT_EQ(log, expected);
}

// Fills a rectangle given in the application's pixel coordinates.
void fillRect(float x, float y, float w, float h) {
  // Two triangles in strip order: top-left, top-right, bottom-left, bottom-right.
  const GLfloat corners[] = {x, y, x + w, y, x, y + h, x + w, y + h};
  glEnableClientState(GL_VERTEX_ARRAY);
  glVertexPointer(2, GL_FLOAT, 0, corners);
  glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
  glDisableClientState(GL_VERTEX_ARRAY);
}

struct Painter : tk::TouchApp {
  // Landscape left unless a test sets another orientation before launch.
  int orientation = tk::OrientationLandscapeLeft;
  void setup() override {
    tk::appWindow().setOrientation(orientation);
    tk::enableAlphaBlending();
    tk::setBackgroundColor(0, 0, 255);
  }
  void draw() override {
    tk::setDrawColor(255, 0, 0);
    fillRect(0, 0, 10, 10);  // the top-left corner of the current orientation
    tk::pushMatrix();
    tk::translate(100, 50);
    tk::scale(2, 2);
    tk::setDrawColor(0, 255, 0, 128);  // half green over the blue background
    fillRect(0, 0, 5, 5);
    tk::popMatrix();
  }
};

struct Rgba {
  int r, g, b;
};
Rgba pixelAt(const std::vector<unsigned char>& pixels, int width, int x, int y) {
  // Four bytes per pixel in rows of width; the index is widened before multiplying.
  const unsigned char* p = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
  return {p[0], p[1], p[2]};
}

TEST(AppRunner, FramesClearToTheBackgroundWithATopLeftPixelProjection) {
  // A 640 screen gives a 960 x 640 surface in landscape.
  tk::AppRunner run(headless(640, 1));
  std::string error;
  ASSERT_TRUE(run.launch(new Painter, error)) << error;
  run.runToEnd();
  std::vector<unsigned char> pixels;
  run.readPixels(pixels);
  const int w = run.surface()->pixelWidth();
  const Rgba corner = pixelAt(pixels, w, 2, 2);
  EXPECT_EQ(corner.r, 255);
  EXPECT_EQ(corner.b, 0);
  const Rgba background = pixelAt(pixels, w, 50, 50);
  EXPECT_EQ(background.b, 255);
  EXPECT_EQ(background.r, 0);
  // translate then scale: the 5 x 5 square covers 100..110 x 50..60; blended half over blue.
  const Rgba blended = pixelAt(pixels, w, 108, 58);
  EXPECT_NEAR(blended.g, 128, 2);
  EXPECT_NEAR(blended.b, 127, 2);
  // The scaled square ends before x 110, so pixel 111 gets no green.
  EXPECT_EQ(pixelAt(pixels, w, 111, 58).g, 0);
}

TEST(AppRunner, PortraitDrawingTurnsWithTheScreen) {
  auto* painter = new Painter;
  painter->orientation = tk::OrientationPortrait;
  tk::AppRunner run(headless(640, 1));
  std::string error;
  ASSERT_TRUE(run.launch(painter, error)) << error;
  run.runToEnd();
  std::vector<unsigned char> pixels;
  run.readPixels(pixels);
  // The portrait top-left corner lies at the top right of the landscape screen.
  EXPECT_EQ(pixelAt(pixels, 960, 957, 2).r, 255);
  // The landscape top-left shows no red, so the drawing did turn.
  EXPECT_EQ(pixelAt(pixels, 960, 2, 2).r, 0);
}

TEST(AppRunner, ScreenshotsAreWrittenAsPng) {
  const TestFolder scratch("toolkit-shot-");
  const std::string file = scratch / "shot.png";
  tk::RunOptions options = headless(320, 3);
  // The shot is taken at frame 1 of 3, into the scratch folder, which is removed when the test
  // ends.
  options.screenshots.push_back({1, file});
  tk::AppRunner run(options);
  std::string error;
  ASSERT_TRUE(run.launch(new Painter, error)) << error;
  run.runToEnd();
  FIBITMAP* image = FreeImage_Load(FIF_PNG, file.c_str(), PNG_DEFAULT);
  ASSERT_NE(image, nullptr);
  // A 320 screen runs on a 480 x 320 landscape surface.
  EXPECT_EQ(FreeImage_GetWidth(image), 480u);
  EXPECT_EQ(FreeImage_GetHeight(image), 320u);
  RGBQUAD topLeft{}, middle{};
  FreeImage_GetPixelColor(image, 2, 317, &topLeft);  // FreeImage counts rows from the bottom
  FreeImage_GetPixelColor(image, 240, 160, &middle);
  // The red corner square and the blue background must both survive the write.
  EXPECT_EQ(topLeft.rgbRed, 255);
  EXPECT_EQ(middle.rgbBlue, 255);
  FreeImage_Unload(image);
}

// A square that moves one pixel right each frame.
struct Mover : tk::TouchApp {
  int frame = 0;
  void setup() override {
    tk::appWindow().setOrientation(tk::OrientationLandscapeLeft);
    tk::setBackgroundColor(0, 0, 255);
  }
  // Counting in update ties the square's place to the frames updated, not to the frames drawn.
  void update() override { ++frame; }
  void draw() override {
    tk::setDrawColor(255, 0, 0);
    fillRect(static_cast<float>(10 + frame), 10, 10, 10);
  }
};

// The shots of a run: frame 2 while active, and frame 6 while inactive from frame 5 on.
std::vector<std::string> moverShots(const std::string& folder, bool fillShotsOnly, std::vector<unsigned char>& last) {
  // Eight frames with focus lost at frame 5, so frames 5 to 7 run no update or draw.
  tk::RunOptions options = headless(320, 8, "5 lostfocus\n");
  options.fillShotsOnly = fillShotsOnly;
  options.screenshots = {{2, folder + "/active.png"}, {6, folder + "/inactive.png"}};
  tk::AppRunner run(options);
  std::string error;
  EXPECT_TRUE(run.launch(new Mover, error)) << error;
  run.runToEnd();
  run.readPixels(last);
  return {readFile(folder + "/active.png"), readFile(folder + "/inactive.png")};
}

TEST(AppRunner, FillingOnlyTheShotFramesShootsTheSamePictures) {
  const TestFolder scratch("toolkit-fill-");
  std::filesystem::create_directories(scratch / "all");
  std::filesystem::create_directories(scratch / "shots");
  std::vector<unsigned char> lastAll, lastShots;
  const std::vector<std::string> all = moverShots(scratch / "all", false, lastAll);
  const std::vector<std::string> shots = moverShots(scratch / "shots", true, lastShots);
  ASSERT_FALSE(all[0].empty());
  ASSERT_FALSE(all[1].empty());
  // The shot files must match byte for byte between the two runs.
  EXPECT_TRUE(all == shots) << "a shot differs when only the shot frames fill their pixels";
  // The square moved between frame 2 and the frame left on screen, so the two shots differ.
  EXPECT_NE(all[0], all[1]);
  // Frames 0 to 4 are drawn and frame 4 stays on the surface while inactive. With the option, frame 4
  // is filled for the inactive shots, frame 3 is not: the square of frame 4 (x 15 to 24) shows.
  EXPECT_EQ(pixelAt(lastAll, 480, 24, 15).r, 255);
  EXPECT_EQ(pixelAt(lastShots, 480, 24, 15).r, 255);
}

TEST(Script, LinesAndErrors) {
  std::vector<tk::ScriptEvent> events;
  std::string error;
  // Comments and blank lines are skipped, a CRLF line end is accepted, and a touch without an id
  // gets 0.
  ASSERT_TRUE(tk::parseScript("# comment\n\n5 down 1.5 2 7\n6 quit\r\n7 move 3 4\n", events, error)) << error;
  ASSERT_EQ(events.size(), 3u);
  EXPECT_EQ(events[0].frame, 5);
  EXPECT_EQ(events[0].kind, tk::ScriptEvent::down);
  EXPECT_FLOAT_EQ(events[0].x, 1.5f);
  EXPECT_EQ(events[0].id, 7);
  EXPECT_EQ(events[1].kind, tk::ScriptEvent::quit);
  EXPECT_EQ(events[2].id, 0);

  const std::pair<const char*, const char*> bad[] = {
      {"down 1 2", "line 1: expected a frame number"},
      {"-1 quit", "line 1: expected a frame number"},
      {"1\n2 jump 1 1", "line 1: expected an event"},
      {"2 jump 1 1", "line 1: unknown event 'jump'"},
      {"2 down 1", "line 1: 'down' needs X and Y"},
      {"2 down 1 2 x", "line 1: the touch id must be a whole number"},
      {"2 quit now", "line 1: unexpected 'now'"},
      {"1 quit\n2 up nan 3", "line 2: 'up' needs X and Y"},
  };
  for (const auto& c : bad) {
    EXPECT_FALSE(tk::parseScript(c.first, events, error)) << c.first;
    // Each error must begin with the line number and its reason; rfind at 0 tests for a prefix, so
    // more text may follow. A nan coordinate counts as missing.
    EXPECT_EQ(error.rfind(c.second, 0), 0u) << c.first << " gave " << error;
  }
}

}  // namespace
