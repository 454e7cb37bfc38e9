#include "toolkit/SoundPlayer.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <sndfile.h>

#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "toolkit/AssetFile.h"
#include "toolkit/DataPath.h"
#include "toolkit/Prefetch.h"

namespace tk {
namespace {

// Voices one sound may have at once with multi-play on; a further play takes over the oldest.
constexpr std::size_t kMaxVoices = 16;

// The process's audio device. Opened on first use; without one every sound is silent.
struct SoundDevice {
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool tried = false;
  unsigned generation = 0;  // raised each time a device is opened, so stale AL names are never used
};

SoundDevice& soundDevice() {
  static SoundDevice* device = new SoundDevice;  // outlives every player, whatever the exit order
  return *device;
}

// The sound libraries report each step of a failed search for a device on standard error (ALSA
// alone prints eight lines when a machine has no sound card); the game says it in one line of its
// own. ALSA is quieted through its error hook, in the copy of the library that OpenAL loads later.
void quietAlsa(const char*, int, const char*, int, const char*, ...) {}

void quietSoundLibraries() {
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  using ErrorHook = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetErrorHook = int (*)(ErrorHook);
  if (void* alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_GLOBAL)) {
    if (auto setHook = reinterpret_cast<SetErrorHook>(dlsym(alsa, "snd_lib_error_set_handler"))) setHook(quietAlsa);
  }
}

bool openSoundDevice() {
  SoundDevice& d = soundDevice();
  if (d.context) return true;
  if (d.tried) return false;
  d.tried = true;
  quietSoundLibraries();
  d.device = alcOpenDevice(nullptr);
  if (!d.device) {
    std::fprintf(stderr, "No audio device: sounds are silent\n");
    return false;
  }
  d.context = alcCreateContext(d.device, nullptr);
  if (!d.context || !alcMakeContextCurrent(d.context)) {
    std::fprintf(stderr, "The audio device gave no mixing context: sounds are silent\n");
    if (d.context) alcDestroyContext(d.context);
    alcCloseDevice(d.device);
    d.context = nullptr;
    d.device = nullptr;
    return false;
  }
  ++d.generation;
  return true;
}

// A sound file decoded whole to 16-bit samples, mono or stereo; not ok when it could not be.
struct DecodedSound {
  bool ok = false;
  std::vector<short> samples;
  int channels = 0;
  int rate = 0;
};

// Samples stored as floating-point numbers, where full scale is 1.0.
bool isFloatFile(const SF_INFO& info) {
  const int samples = info.format & SF_FORMAT_SUBMASK;
  return samples == SF_FORMAT_FLOAT || samples == SF_FORMAT_DOUBLE;
}

// Reads the frames of a float file into 16-bit samples, 1.0 at full scale and anything louder
// clipped there. libsndfile's own reading of such a file as integers would take 1.0 as 1 (or,
// asked to scale, divide by the loudest sample of the file, so that a quiet sound plays loud).
short clippedSample(float value) {
  if (std::isnan(value)) return 0;
  return static_cast<short>(std::lrint(std::clamp(value, -1.0f, 1.0f) * 32767.0f));
}

sf_count_t readFloatsAsShorts(SNDFILE* file, std::vector<short>& samples, sf_count_t frames) {
  std::vector<float> floats(samples.size());
  const sf_count_t read = sf_readf_float(file, floats.data(), frames);
  std::transform(floats.begin(), floats.end(), samples.begin(), clippedSample);
  return read;
}

// A file that is no regular file of a sane size, or whose header claims more samples than a sound
// of the game could have, is refused.
DecodedSound decodeSound(const std::string& path) {
  DecodedSound d;
  if (!isAssetFile(path)) return d;
  SF_INFO info{};
  SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
  if (!file) return d;
  d.ok = (info.channels == 1 || info.channels == 2) && info.frames >= 0 && info.samplerate > 0 &&
         static_cast<std::uint64_t>(info.frames) * static_cast<std::uint64_t>(info.channels) <= maxSoundSamples;
  if (d.ok) {
    d.samples.resize(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t read = isFloatFile(info) ? readFloatsAsShorts(file, d.samples, info.frames)
                                              : sf_readf_short(file, d.samples.data(), info.frames);
    d.samples.resize(static_cast<std::size_t>(read) * static_cast<std::size_t>(info.channels));
    d.channels = info.channels;
    d.rate = info.samplerate;
  }
  sf_close(file);
  return d;
}

// Decodes started by prefetch, by resolved path, until a loadSound takes them.
PrefetchStore<DecodedSound>& prefetched() {
  static auto* store = new PrefetchStore<DecodedSound>;  // outlives every thread that might still decode
  return *store;
}

}  // namespace

struct SoundPlayer::Player {
  float volume = 1.0f;
  bool multiPlay = false;
  bool loaded = false;
  // Decoded while the device is deferred, handed to it by openDeferredSounds.
  std::vector<short> pendingSamples;
  int pendingChannels = 0;
  int pendingRate = 0;
  bool pending = false;
  ALuint buffer = 0;
  std::vector<ALuint> voices;
  std::size_t nextVoice = 0;  // the voice a full multi-play takes over next
  unsigned generation = 0;

  ~Player() { unload(); }

  bool live() const { return buffer != 0 && generation == soundDevice().generation && soundDevice().context; }

  void unload() {
    if (live()) {
      for (ALuint voice : voices) alSourceStop(voice);
      if (!voices.empty()) alDeleteSources(static_cast<ALsizei>(voices.size()), voices.data());
      alDeleteBuffers(1, &buffer);
    }
    voices.clear();
    nextVoice = 0;
    buffer = 0;
    loaded = false;
    pending = false;
    pendingSamples.clear();
  }

  // Gives the samples to the audio device (silence when there is none).
  void upload(const std::vector<short>& samples, int channels, int rate) {
    if (!openSoundDevice()) return;
    alGetError();
    alGenBuffers(1, &buffer);
    alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, samples.data(),
                 static_cast<ALsizei>(samples.size() * sizeof(short)), rate);
    if (alGetError() != AL_NO_ERROR) {
      if (buffer) alDeleteBuffers(1, &buffer);
      buffer = 0;
      return;
    }
    generation = soundDevice().generation;
  }

  ALuint newVoice() {
    ALuint voice = 0;
    alGenSources(1, &voice);
    if (alGetError() != AL_NO_ERROR) return 0;
    alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
    voices.push_back(voice);
    return voice;
  }

  static bool playing(ALuint voice) {
    ALint state = AL_STOPPED;
    alGetSourcei(voice, AL_SOURCE_STATE, &state);
    return state == AL_PLAYING;
  }

  // The voice the next play uses: with multi-play a free one, a new one, or the oldest.
  ALuint voiceForPlay() {
    if (!multiPlay) return voices.empty() ? newVoice() : voices[0];
    for (ALuint voice : voices)
      if (!playing(voice)) return voice;
    if (voices.size() < kMaxVoices) {
      if (ALuint voice = newVoice()) return voice;
    }
    if (voices.empty()) return 0;
    ALuint voice = voices[nextVoice % voices.size()];
    nextVoice = (nextVoice + 1) % voices.size();
    return voice;
  }
};

namespace {

// While deferred, the players whose samples wait for the device, in the order they were loaded.
struct Deferral {
  bool on = false;
  std::vector<std::weak_ptr<SoundPlayer::Player>> waiting;
};

Deferral& deferral() {
  static Deferral* d = new Deferral;
  return *d;
}

}  // namespace

void deferSoundDevice() { deferral().on = true; }

void openDeferredSounds() {
  Deferral& d = deferral();
  if (!d.on) return;
  d.on = false;
  std::vector<std::weak_ptr<SoundPlayer::Player>> waiting;
  waiting.swap(d.waiting);
  for (const auto& weak : waiting) {
    std::shared_ptr<SoundPlayer::Player> p = weak.lock();
    if (!p || !p->pending) continue;
    p->pending = false;
    p->upload(p->pendingSamples, p->pendingChannels, p->pendingRate);
    p->pendingSamples.clear();
    p->pendingSamples.shrink_to_fit();
  }
}

SoundPlayer::SoundPlayer() : player_(std::make_shared<Player>()) {}

bool SoundPlayer::loadSound(const std::string& path, bool /*stream*/) {
  Player& p = *player_;
  p.unload();
  const std::string resolved = resolveDataPath(path);
  DecodedSound d = prefetched().takeOrMake(resolved, decodeSound);
  if (!d.ok) {
    std::fprintf(stderr, "Couldn't load sound from %s\n", resolved.c_str());
    return false;
  }
  p.loaded = true;
  if (deferral().on) {
    p.pendingSamples = std::move(d.samples);
    p.pendingChannels = d.channels;
    p.pendingRate = d.rate;
    p.pending = true;
    deferral().waiting.push_back(player_);
    return true;
  }
  p.upload(d.samples, d.channels, d.rate);  // without a device: silence, not a failure
  return true;
}

// One thread decodes the files in the order given, which is the order the game loads them in.
void SoundPlayer::prefetch(const std::vector<std::string>& paths) {
  std::vector<std::string> files;
  for (const std::string& path : paths) files.push_back(resolveDataPath(path));
  prefetched().startInOrder(files, decodeSound);
}

void SoundPlayer::dropPrefetched() { prefetched().drop(); }

PrefetchCounts SoundPlayer::prefetchCounts() { return prefetched().counts(); }

void SoundPlayer::unloadSound() { player_->unload(); }

bool SoundPlayer::isLoaded() const { return player_->loaded; }

void SoundPlayer::setVolume(float volume) {
  Player& p = *player_;
  p.volume = volume;
  if (p.live())
    for (ALuint voice : p.voices) alSourcef(voice, AL_GAIN, volume);
}

float SoundPlayer::getVolume() const { return player_->volume; }

void SoundPlayer::setMultiPlay(bool on) { player_->multiPlay = on; }

bool SoundPlayer::getMultiPlay() const { return player_->multiPlay; }

void SoundPlayer::play() {
  Player& p = *player_;
  if (p.pending) openDeferredSounds();
  if (p.pending) {  // loaded while a run deferred the device, played after that run
    p.pending = false;
    p.upload(p.pendingSamples, p.pendingChannels, p.pendingRate);
    p.pendingSamples.clear();
  }
  if (!p.live()) return;
  ALuint voice = p.voiceForPlay();
  if (!voice) return;
  alSourceStop(voice);
  alSourceRewind(voice);
  alSourcef(voice, AL_GAIN, p.volume);
  alSourcePlay(voice);
}

void SoundPlayer::stop() {
  Player& p = *player_;
  if (!p.live()) return;
  for (ALuint voice : p.voices) alSourceStop(voice);
}

bool SoundPlayer::isPlaying() const {
  const Player& p = *player_;
  if (!p.live()) return false;
  for (ALuint voice : p.voices)
    if (Player::playing(voice)) return true;
  return false;
}

void closeSoundDevice() {
  deferral().on = false;
  deferral().waiting.clear();
  SoundDevice& d = soundDevice();
  if (d.context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(d.context);
    alcCloseDevice(d.device);
  }
  d.context = nullptr;
  d.device = nullptr;
  d.tried = false;
}

}  // namespace tk
