/*
 * Handles the local player's sign-in and achievement reports on top of the main and background
 * queues. Each request first checks that the GKLocalPlayer class can be looked up by name, then
 * hands its work to a queue. Every completion, success or error, runs later from a main-queue
 * drain and never inside the call. Sign-in state is one process-wide atomic flag: authentication
 * sets it and resetLocalPlayer clears it. A report needs that flag, and it writes one JSON line on
 * a background thread before it returns to the main queue.
 */
#include "platform/GameKit.h"

#include <atomic>
#include <cmath>
#include <cstdio>

#include "platform/ClassLookup.h"
#include "platform/Folders.h"
#include "platform/Log.h"
#include "platform/MainQueue.h"
#include "platform/Records.h"
#include "platform/Settings.h"
#include "platform/WorkQueue.h"

namespace platform {
namespace {

// Allocated once and never destroyed, so tasks still running at exit find it. It is atomic because
// the main thread sets it while any thread may read it.
std::atomic<bool>& signedIn() {
  static std::atomic<bool>* flag = new std::atomic<bool>(false);
  return *flag;
}

// Looked up on every call rather than once, so each request sees whether the class can be found
// now.
bool gameKitPresent() { return NSClassFromString("GKLocalPlayer") != nullptr; }

NSError gameKitError(int code, const char* description) { return NSError{"GameKit", code, description}; }

enum { notAvailable = 1, refused = 2, notAuthenticated = 6, recordFailed = 3 };

// The error is copied into the task, so the pointer handed to the completion stays valid while it
// runs.
void failOnMain(std::function<void(const NSError*)> completion, NSError error) {
  dispatchToMain([completion, error] {
    if (completion) completion(&error);
  });
}

// JSON has no NaN or infinity, so those are written as null. %.17g keeps every bit of a double:
// 100 gives "100", and 0.1 gives "0.10000000000000001".
std::string percentText(double percent) {
  if (!std::isfinite(percent)) return "null";
  char text[32];
  std::snprintf(text, sizeof text, "%.17g", percent);
  return text;
}

}  // namespace

GKLocalPlayer& GKLocalPlayer::localPlayer() {
  static GKLocalPlayer* player = new GKLocalPlayer;
  return *player;
}

// Both conditions must hold, so a flag set earlier does not count once the class can no longer be
// found.
bool GKLocalPlayer::isAuthenticated() const { return gameKitPresent() && signedIn().load(); }

void GKLocalPlayer::authenticateWithCompletionHandler(std::function<void(const NSError* error)> completionHandler) {
  if (!gameKitPresent()) {
    failOnMain(completionHandler, gameKitError(notAvailable, "Game Center is not available"));
    return;
  }
  // The refusal setting is read on the calling thread and captured, so a later setSettings does
  // not change the outcome of this call.
  const bool refuses = settings().gameCenterRefuses;
  dispatchToMain([completionHandler, refuses] {
    if (refuses) {
      signedIn().store(false);
      NSError error = gameKitError(refused, "The player did not sign in to Game Center");
      if (completionHandler) completionHandler(&error);
      return;
    }
    // The flag changes only when the main queue drains, so isAuthenticated keeps its old answer
    // until then.
    signedIn().store(true);
    if (completionHandler) completionHandler(nullptr);
  });
}

void GKLocalPlayer::resetLocalPlayer() { signedIn().store(false); }

std::shared_ptr<GKAchievement> GKAchievement::initWithIdentifier(const std::string& identifier) {
  if (identifier.empty() || !NSClassFromString("GKAchievement")) return nullptr;
  return std::make_shared<GKAchievement>(identifier);
}

bool GKAchievement::respondsToSelector(const std::string& selector) const {
  // Only this one selector is ever answered, and only while the settings' gameCenterBanner is on.
  return selector == "setShowsCompletionBanner:" && settings().gameCenterBanner;
}

void GKAchievement::reportAchievementWithCompletionHandler(std::function<void(const NSError* error)> completionHandler) {
  if (!gameKitPresent()) {
    failOnMain(completionHandler, gameKitError(notAvailable, "Game Center is not available"));
    return;
  }
  // Game Center presence is checked before sign-in, so without Game Center the error is
  // notAvailable even for a player who signed in earlier.
  if (!GKLocalPlayer::localPlayer().isAuthenticated()) {
    failOnMain(completionHandler, gameKitError(notAuthenticated, "The local player is not signed in"));
    return;
  }
  // Built now from the current values: identifier "win" at 100 gives
  // {"time":"…","identifier":"win","percent":100}, and a later setPercentComplete does not change
  // this report.
  const std::string record = "{\"time\":" + jsonString(utcTimestamp()) + ",\"identifier\":" +
                             jsonString(identifier_) + ",\"percent\":" + percentText(percentComplete_) + "}";
  const std::string path = documentsDirectory() + "achievements.log";
  // Decided at call time: 99.9 shows no banner, while 100 or 150 does when showsCompletionBanner_
  // is set.
  const bool banner = showsCompletionBanner_ && percentComplete_ >= 100.0;
  const std::string identifier = identifier_;
  // Only copies are captured, never this, so the achievement may be destroyed before the
  // completion runs.
  dispatchToBackground([record, path, banner, identifier, completionHandler] {
    const bool written = appendLine(path, record);
    dispatchToMain([written, banner, identifier, completionHandler] {
      if (!written) {
        NSError error = gameKitError(recordFailed, "The achievement report could not be recorded");
        if (completionHandler) completionHandler(&error);
        return;
      }
      if (banner) NSLog("Game Center: achievement completed: %s", identifier.c_str());
      if (completionHandler) completionHandler(nullptr);
    });
  }, "writing " + path);
}

}  // namespace platform
