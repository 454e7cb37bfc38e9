/*
 * Answers, as one shared manager, which cloud calls exist and where the cloud container is, both
 * from the settings; the container path is made absolute and its folders created on each call.
 */
#include "platform/FileManager.h"

#include "platform/Folders.h"
#include "platform/Settings.h"

namespace platform {

NSFileManager& NSFileManager::defaultManager() {
  static NSFileManager* manager = new NSFileManager;
  return *manager;
}

bool NSFileManager::respondsToSelector(const std::string& selector) const {
  return selector == "URLForUbiquityContainerIdentifier:" && settings().cloudSupport;
}

std::optional<NSURL> NSFileManager::URLForUbiquityContainerIdentifier(const char* containerIdentifier) const {
  (void)containerIdentifier;  // one container serves every identifier
  const Settings& s = settings();
  if (!s.cloudSupport || s.cloudDir.empty()) return std::nullopt;
  const std::string folder = absolutePath(s.cloudDir);
  // A folder that cannot be made or is not a folder means no access.
  if (!makeFolders(folder)) return std::nullopt;
  return NSURL::fileURLWithPath(folder, true);
}

}  // namespace platform
