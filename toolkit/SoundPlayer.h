#pragma once
// A sound loaded from a file and played through the audio device. Copies share one underlying
// player; the sample is unloaded with the last copy. Without an audio device every call is silent.
#include <memory>
#include <string>
#include <vector>

#include "toolkit/PrefetchCounts.h"

namespace tk {

class SoundPlayer {
 public:
  SoundPlayer();

  // Loads the sound (a relative path is taken from the data folder). Returns false, with one line
  // on standard error, when the file cannot be read; the player then plays silence. A sound is
  // always decoded whole into memory, streamed or not.
  bool loadSound(const std::string& path, bool stream = false);
  // Starts decoding these files on a thread; a later loadSound of one of them takes its samples
  // (and reports its failure) as if it had decoded the file itself. dropPrefetched forgets what
  // no load took.
  static void prefetch(const std::vector<std::string>& paths);
  static void dropPrefetched();
  // What the loadSound calls of this process found.
  static PrefetchCounts prefetchCounts();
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

  struct Player;  // what copies share; the toolkit's own

 private:
  std::shared_ptr<Player> player_;
};

// Closes the audio device (the toolkit does this at process end, after the application is gone).
void closeSoundDevice();

// The launch's order: nothing can play before the first frame is shown, so the audio device need
// not delay it. After deferSoundDevice, loadSound decodes its file (and reports a failure) at once
// but hands the samples to the device only at openDeferredSounds, which the run calls before its
// second frame, or at the first play, whichever comes first.
void deferSoundDevice();
void openDeferredSounds();

}  // namespace tk
