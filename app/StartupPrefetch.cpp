/*
 * Picks the device class from the screen width, then hands its start-up images, three font sizes
 * and tone sounds to the toolkit's prefetchers. The image list follows setup's loading order: six
 * textures, then the localized text images only when the chosen language is not English, then the
 * ring sheet.
 */
#include "app/StartupPrefetch.h"

#include <sstream>

#include "app/DeviceClass.h"
#include "app/Language.h"
#include "app/halvoria.h"
#include "platform/Languages.h"
#include "toolkit/AppWindow.h"
#include "toolkit/Image.h"
#include "toolkit/SoundPlayer.h"
#include "toolkit/TrueTypeFont.h"

namespace {

// The images in the order setup loads them: the six textures, the localized texts, the ring sheet.
std::vector<std::string> startupImages(const DeviceAssets& a) {
  std::vector<std::string> images = {a.goalImage,  a.buttonImage,   a.overlayImage,
                                     a.burstImage, a.tutBurstImage, a.menuImage};
  // The language is chosen from the first preferred language, as setup chooses languageCode.
  const std::string language = chooseLanguageCode(platform::NSLocale::preferredLanguages().front());
  if (language != "en")
    for (int i = 0; i < langImageCount; ++i) images.push_back(langImageFile(language, i, a.langImageSuffix));
  images.push_back(a.sheetFile);
  return images;
}

}  // namespace

void prefetchStartupAssets() {
  std::ostringstream unprinted;  // setup prints the class line in its place
  const DeviceAssets& a = deviceAssets(chooseDeviceClass(tk::screenWidth(), unprinted).deviceScale);
  tk::Image::prefetch(startupImages(a));
  // Same font file, sizes and resolution as loadAssets passes to loadFont.
  for (int size : {a.titleFontSize, a.tutorialFontSize, a.messageFontSize})
    tk::TrueTypeFont::prefetch(gameFontFile, size, true, true, fontResolution);
  std::vector<std::string> sounds;
  // Indices 0 to toneTypes - 1: the files loadToneSounds loads.
  for (int i = 0; i < toneTypes; ++i) sounds.push_back(toneSoundFile(i));
  tk::SoundPlayer::prefetch(sounds);
}
