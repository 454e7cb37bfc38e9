/*
 * Tests the toolkit's small helpers against exact values: number mapping, distance,
 * number-to-text, the elapsed-time clock, data and documents paths, touch-event binding, alert
 * broadcasting, and drawing calls checked by reading OpenGL state back. Several of these act on
 * process-wide state: the data path root, the platform settings, the touch events from
 * tk::events() and the listeners of tk::alertsHandler(). The tests that use the two shared
 * registries empty them again at the end, so no test leaves behind objects that have gone. The
 * graphics test has to create a headless context first, because every GL query needs a current
 * context.
 */
#include <GLES/gl.h>
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "platform/Folders.h"
#include "platform/Settings.h"
#include "tests/support/TestFolder.h"
#include "toolkit/AlertsHandler.h"
#include "toolkit/DataPath.h"
#include "toolkit/Events.h"
#include "toolkit/Graphics.h"
#include "toolkit/HeadlessContext.h"
#include "toolkit/TouchApp.h"
#include "toolkit/Utils.h"

namespace {

TEST(Utils, MapRange) {
  // One row per call: the input value, the input and output ranges, whether to clamp, and the
  // expected result.
  struct Case {
    float value, inMin, inMax, outMin, outMax;
    bool clamp;
    float expected;
  };
  // Traced rows: 0.25 in 0..1 onto 255..0 gives 255 - 0.25 * 255 = 191.25, so a reversed output
  // range works. With clamping, 2 gives 0, the nearer output end. An empty input range (7..7)
  // gives outMin, 4. So does 1..1 + FLT_EPSILON / 2, whose upper end rounds to 1 in float. The
  // last row gives 50 / 760 * 37 = 2.4342105.
  const Case cases[] = {
      {5, 0, 10, 0, 100, false, 50},      {15, 0, 10, 0, 100, false, 150},
      {15, 0, 10, 0, 100, true, 100},     {-5, 0, 10, 0, 100, true, 0},
      {0.25f, 0, 1, 255, 0, false, 191.25f}, {2, 0, 1, 255, 0, true, 0},
      {3, 7, 7, 4, 9, false, 4},          {3, 1, 1 + FLT_EPSILON / 2, 4, 9, true, 4},
      {150, 100, 860, 0, 37, true, 2.4342105f},
  };
  for (const Case& c : cases)
    EXPECT_FLOAT_EQ(tk::mapRange(c.value, c.inMin, c.inMax, c.outMin, c.outMax, c.clamp), c.expected)
        << c.value << " in " << c.inMin << ".." << c.inMax;
}

TEST(Utils, DistanceToStringAndClock) {
  EXPECT_FLOAT_EQ(tk::distance(1, 2, 4, 6), 5.0f);
  // Single precision all the way: the float result of the float sum.
  const float dx = 0.1f - 100.3f, dy = 7.7f - 0.2f;
  // The check is exact equality with a float square root of a float sum, so distance must do all
  // its arithmetic in float; double arithmetic could differ in the last bit.
  EXPECT_EQ(tk::distance(100.3f, 0.2f, 0.1f, 7.7f), std::sqrt(dx * dx + dy * dy));
  EXPECT_EQ(tk::toString<int>(-42), "-42");
  EXPECT_EQ(tk::toString<int>(105), "105");
  // Right after a reset, both clock readings must stay under one second.
  tk::resetElapsedTimeCounter();
  EXPECT_LT(tk::getElapsedTimef(), 1.0f);
  EXPECT_LE(tk::getElapsedTimeMillis(), 1000u);
}

TEST(DataPath, RelativePathsGoIntoTheDataFolder) {
  tk::setDataPathRoot("/bundle");
  EXPECT_EQ(tk::getDataPathRoot(), "/bundle/");
  // A relative path is joined to the root, and the root gains a trailing slash if it lacks one. An
  // absolute path is returned unchanged.
  EXPECT_EQ(tk::resolveDataPath("xml/levels.xml"), "/bundle/xml/levels.xml");
  EXPECT_EQ(tk::resolveDataPath("/abs/file"), "/abs/file");
  // Resolving a resolved path leaves it unchanged.
  EXPECT_EQ(tk::resolveDataPath(tk::resolveDataPath("xml/levels.xml", false)), "/bundle/xml/levels.xml");
  // An empty root still yields an absolute path when the second argument is true.
  tk::setDataPathRoot("");
  EXPECT_EQ(tk::resolveDataPath("a.png", true).front(), '/');
  // A copy of the current settings is edited and then installed. The new documents folder stays in
  // force after this test.
  platform::Settings settings = platform::settings();
  const TestFolder scratch("toolkit-documents-");
  settings.documentsDir = scratch / "documents";
  platform::setSettings(settings);
  const std::string documents = tk::documentsDirectory();
  // documentsDirectory must return the absolute form of the configured folder, with a trailing
  // slash.
  EXPECT_EQ(documents, platform::absolutePath(settings.documentsDir) + "/");
}

struct Counter : tk::TouchApp {
  int downs = 0, ups = 0, listenerDowns = 0;
  float lastX = 0;
  // Overrides the TouchEventArgs handlers, so touches reach these hooks directly.
  void touchDown(tk::TouchEventArgs& t) override { ++downs; lastX = t.x; }
  void touchUp(tk::TouchEventArgs&) override { ++ups; }
};

struct ListenerOnly : tk::TouchApp {
  int downs = 0;
  // Overrides only the (x, y, id) listener hook. The test shows that the default TouchEventArgs
  // handler forwards to it.
  void touchDown(float, float, int) override { ++downs; }
};

TEST(Events, OneDelegatePerTargetAndEachTargetReached) {
  Counter a, b;
  ListenerOnly c;
  // The first registration binds a as tk::TouchApp. The next two bind it under its own type,
  // Counter. Because each one replaces the last, one touch counts once rather than three times.
  tk::registerTouchEvents<tk::TouchApp>(&a);  // the toolkit's own binding
  tk::registerTouchEvents(&a);                // replaces it
  tk::registerTouchEvents(&a);                // and again
  tk::registerTouchEvents(&b);
  tk::registerTouchEvents<tk::TouchApp>(&c);  // the default handlers pass touches to the listener hooks
  tk::TouchEventArgs touch;
  touch.x = 12.5f;
  tk::events().touchDown.notify(nullptr, touch);
  tk::events().touchUp.notify(nullptr, touch);
  EXPECT_EQ(a.downs, 1);
  EXPECT_EQ(a.ups, 1);
  EXPECT_EQ(b.downs, 1);
  EXPECT_EQ(c.downs, 1);
  EXPECT_FLOAT_EQ(a.lastX, 12.5f);
  // Unregistering every target must leave touchDown with no delegates at all, so a later notify
  // reaches nothing.
  for (tk::TouchApp* app : std::initializer_list<tk::TouchApp*>{&a, &b, &c}) tk::unregisterTouchEvents(app);
  tk::events().touchDown.notify(nullptr, touch);
  EXPECT_EQ(a.downs, 1);
  EXPECT_FALSE(tk::events().touchDown.hasDelegates());
}

TEST(AlertsHandler, BroadcastsReachListenersInListOrder) {
  std::string order;
  struct Named : tk::AlertsListener {
    std::string* order;
    char name;
    Named(std::string* o, char n) : order(o), name(n) {}
    void lostFocus() override { *order += name; *order += 'l'; }
    void gotFocus() override { *order += name; *order += 'g'; }
    void gotMemoryWarning() override { *order += name; *order += 'm'; }
    void deviceOrientationChanged(int o) override { *order += name; *order += char('0' + o); }
  } first(&order, 'a'), second(&order, 'b');
  tk::AlertsHandler& handler = tk::alertsHandler();
  handler.addListener(&first);
  handler.addListener(&second);
  // Adding a listener that is already present is ignored, so each broadcast reaches first once.
  handler.addListener(&first);  // already there: not twice
  handler.gotFocus();
  handler.lostFocus();
  handler.gotMemoryWarning();
  handler.deviceOrientationChanged(4);
  handler.clear();
  handler.gotFocus();
  // Each broadcast appends the listener's name and then its event code, in the order listeners
  // were added: ag bg, al bl, am bm, a4 b4. The gotFocus after clear() adds nothing.
  EXPECT_EQ(order, "agbgalblambma4b4");
}

TEST(Graphics, DrawingStateReachesOpenGl) {
  tk::HeadlessContext context;
  ASSERT_TRUE(context.create(8, 8));
  // The channels are 0..255 and reach GL divided by 255: 51 gives 0.2 and 102 gives 0.4.
  tk::setDrawColor(255, 51, 0, 102);
  GLfloat colour[4];
  glGetFloatv(GL_CURRENT_COLOR, colour);
  EXPECT_FLOAT_EQ(colour[0], 1.0f);
  EXPECT_FLOAT_EQ(colour[1], 0.2f);
  EXPECT_FLOAT_EQ(colour[3], 0.4f);
  tk::enableAlphaBlending();
  GLint source = 0, destination = 0;
  glGetIntegerv(GL_BLEND_SRC, &source);
  glGetIntegerv(GL_BLEND_DST, &destination);
  EXPECT_TRUE(glIsEnabled(GL_BLEND));
  EXPECT_EQ(source, GL_SRC_ALPHA);
  EXPECT_EQ(destination, GL_ONE_MINUS_SRC_ALPHA);
  tk::enableSmoothing();
  EXPECT_TRUE(glIsEnabled(GL_LINE_SMOOTH));

  // setBackgroundColor also clears the buffer, so green must show up without any draw.
  tk::setBackgroundColor(0, 255, 0, 255);  // stores and clears at once
  std::vector<unsigned char> pixels;
  context.readPixels(pixels);
  EXPECT_EQ(pixels[1], 255);

  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
  tk::pushMatrix();
  tk::translate(3, 4, 0);
  tk::scale(2, 5, 1);
  GLfloat m[16];
  // GL matrices are column-major. Scale sits at m[0] and m[5], and translation at m[12] and m[13].
  // A scale applied after the translate leaves the translation at 3, 4.
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  EXPECT_FLOAT_EQ(m[0], 2.0f);
  EXPECT_FLOAT_EQ(m[5], 5.0f);
  EXPECT_FLOAT_EQ(m[12], 3.0f);
  EXPECT_FLOAT_EQ(m[13], 4.0f);
  tk::popMatrix();
  // Popping restores the identity matrix that was pushed, so the translation is gone.
  glGetFloatv(GL_MODELVIEW_MATRIX, m);
  EXPECT_FLOAT_EQ(m[12], 0.0f);
}

}  // namespace
