#pragma once
// The file manager's view of the cloud container.
#include <optional>
#include <string>

#include "platform/URL.h"

namespace platform {

class NSFileManager {
 public:
  static NSFileManager& defaultManager();

  // Whether the file manager answers a message. "URLForUbiquityContainerIdentifier:" is answered
  // unless the system lacks cloud documents (--no-cloud-support).
  bool respondsToSelector(const std::string& selector) const;

  // The cloud container's folder URL (ending in "/"), or none when there is no access: no cloud
  // support, no container set (--cloud DIR or HALVORIA_CLOUD_DIR), or a folder that cannot be made.
  // The one container there is serves every identifier; nullptr selects the first (and only) one.
  // The folder is made on first access.
  std::optional<NSURL> URLForUbiquityContainerIdentifier(const char* containerIdentifier) const;
};

}  // namespace platform
