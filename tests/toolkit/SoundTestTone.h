#pragma once
// A short sine tone written as a 16-bit PCM CAF file, the format of the game's tone sounds.
#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

inline bool writeTone(const std::string& path, double seconds, int rate = 44100) {
  SF_INFO info{};
  info.samplerate = rate;
  info.channels = 1;
  info.format = SF_FORMAT_CAF | SF_FORMAT_PCM_16;
  SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
  if (!file) return false;
  std::vector<float> samples(static_cast<std::size_t>(seconds * rate));
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = 0.8f * std::sin(2.0 * M_PI * 440.0 * i / rate);
  sf_writef_float(file, samples.data(), static_cast<sf_count_t>(samples.size()));
  sf_close(file);
  return true;
}
