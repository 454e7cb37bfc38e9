#include "app/StartupPrefetch.h"

#include <sstream>

#include "app/DeviceClass.h"
#include "app/halvoria.h"
#include "toolkit/AppWindow.h"
#include "toolkit/Image.h"
#include "toolkit/SoundPlayer.h"
#include "toolkit/TrueTypeFont.h"

void prefetchStartupAssets() {
  std::ostringstream unprinted;  // setup prints the class line in its place
  const DeviceAssets& a = deviceAssets(chooseDeviceClass(tk::screenWidth(), unprinted).deviceScale);
  tk::Image::prefetch({a.goalImage, a.buttonImage, a.overlayImage, a.burstImage, a.tutBurstImage, a.menuImage,
                       a.sheetFile});
  for (int size : {a.titleFontSize, a.tutorialFontSize, a.messageFontSize})
    tk::TrueTypeFont::prefetch(gameFontFile, size, true, true, fontResolution);
  std::vector<std::string> sounds;
  for (int i = 0; i < toneTypes; ++i) sounds.push_back(toneSoundFile(i));
  tk::SoundPlayer::prefetch(sounds);
}
