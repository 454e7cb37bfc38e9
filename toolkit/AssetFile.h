#pragma once
// What the toolkit accepts as an asset file before it reads one: a damaged install or a wrong
// --data folder must give the asset's one-line error at once, never a start that hangs or runs
// out of memory.
#include <cstdint>
#include <string>

namespace tk {

// Far above every asset of the game (the largest is a 2048 x 1536 image of a few kilobytes).
constexpr std::uintmax_t maxAssetFileBytes = 64u << 20;
constexpr int maxImageSide = 8192;
constexpr std::uint64_t maxImagePixels = std::uint64_t{4096} * 4096;
constexpr std::uint64_t maxSoundSamples = std::uint64_t{32} << 20;  // about six minutes of stereo at 44.1 kHz

// True when `path` names a regular file (links followed) of at most maxAssetFileBytes: no folder,
// FIFO, device or endless file.
bool isAssetFile(const std::string& path);

// True when an image of width x height pixels is one the toolkit decodes.
bool isSaneImageSize(std::uint64_t width, std::uint64_t height);

}  // namespace tk
