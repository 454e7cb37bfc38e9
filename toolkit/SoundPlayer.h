#pragma once
// A sound loaded from a file and played through the audio device. Copies share one underlying
// player; the sample is unloaded with the last copy. Without an audio device every call is silent.
#include <memory>
#include <string>

namespace tk {

class SoundPlayer {
 public:
  SoundPlayer();

  // Loads the sound (a relative path is taken from the data folder). Returns false, with one line
  // on standard error, when the file cannot be read; the player then plays silence. A sound is
  // always decoded whole into memory, streamed or not.
  bool loadSound(const std::string& path, bool stream = false);
  void unloadSound();
  bool isLoaded() const;

  // Kept across loads and applied to every playback; 1 is the file's own level.
  void setVolume(float volume);
  float getVolume() const;
  // On: each play starts a new voice, so the sound may overlap itself; off: play restarts it.
  void setMultiPlay(bool on);
  bool getMultiPlay() const;

  void play();  // starts at once
  void stop();  // stops every voice of this sound
  bool isPlaying() const;

 private:
  struct Player;
  std::shared_ptr<Player> player_;
};

// Closes the audio device (the toolkit does this at process end, after the application is gone).
void closeSoundDevice();

}  // namespace tk
