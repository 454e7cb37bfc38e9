#pragma once
// The real game after its real setup on one device class, headless, with a fresh documents folder
// of its own: what the level checker plays. Nothing here knows the rules; it only loads levels,
// runs frames, taps and reads pixels back.
#include <string>
#include <vector>

#include "app/halvoria.h"
#include "platform/Settings.h"
#include "toolkit/HeadlessContext.h"

struct Device {
  const char* name;  // as the game's --device option names it
  int portraitWidth;
};

// phone, phone-retina, tablet, tablet-retina.
const std::vector<Device>& devices();
// The device of that name, or nullptr.
const Device* deviceNamed(const std::string& name);

class Session {
 public:
  Session(const Device& device, const std::string& dataDir, const std::string& language = "en");
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  bool ok() const { return ok_; }
  halvoria& game() { return app_; }
  const Device& device() const { return device_; }
  int width() const { return width_; }
  int height() const { return height_; }
  int m() const { return app_.deviceScale + 1; }

  // Loads `level` as a level change would and puts it straight into play: frame 0 of the level is
  // the next update. The title's automatic tone is held back unless asked for.
  void startLevel(int level, bool titleToneRuns = false);
  // Back to the state of a first launch: the start overlay over the title.
  void firstLaunch();
  // A finger down at (x, y), then up.
  void tap(float x, float y);
  // One frame's update (the checker never needs the drawing to advance the game).
  void update() { app_.update(); }
  // One frame drawn as the toolkit draws it, read back as RGBA, top row first (the session's own
  // buffer, written again by the next render).
  const std::vector<unsigned char>& render();

 private:
  Device device_;
  // The settings before this session: a session made while another lives gives them back when it
  // goes, so the other one's saves keep to its own folder, not to this one's removed folder.
  platform::Settings previousSettings_;
  std::string documents_;
  tk::HeadlessContext context_;
  halvoria app_;
  int width_ = 0;
  int height_ = 0;
  bool ok_ = false;
  std::vector<unsigned char> pixels_;
};
