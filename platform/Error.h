#pragma once
// What a failed operation reports to its completion.
#include <string>

namespace platform {

struct NSError {
  std::string domain;                // the service that failed, e.g. "GameKit"
  int code = 0;
  std::string localizedDescription;  // one line for a person
};

}  // namespace platform
