#pragma once
// Game Center: the local player's sign-in and achievement reports.
//
// A local stand-in for the service: the sign-in completes on the main queue, signed in unless the
// settings say Game Center refuses (--gamecenter-refuse); each achievement report is recorded as one
// line (time, identifier, percent) in "achievements.log" in the documents folder, and a completed
// achievement's banner shows as a log line. Without Game Center (--no-gamekit) the lookup by name
// finds no class, and calls made anyway fail with an error. Use from the main thread; completions
// run on the main thread.
#include <functional>
#include <memory>
#include <string>

#include "platform/Error.h"

namespace platform {

class GKLocalPlayer {
 public:
  // The shared local player.
  static GKLocalPlayer& localPlayer();

  bool isAuthenticated() const;

  // Signs the player in; the completion runs on the main thread afterwards, with nullptr when signed
  // in, else the error (refused, or no Game Center).
  void authenticateWithCompletionHandler(std::function<void(const NSError* error)> completionHandler);

  // Signs the player out again: a new process's state. For tests.
  static void resetLocalPlayer();

 private:
  GKLocalPlayer() = default;
};

class GKAchievement {
 public:
  // alloc + initWithIdentifier: the achievement, or nullptr for an empty identifier or without Game Center.
  static std::shared_ptr<GKAchievement> initWithIdentifier(const std::string& identifier);

  explicit GKAchievement(std::string identifier) : identifier_(std::move(identifier)) {}

  const std::string& identifier() const { return identifier_; }

  // Whether the achievement answers a message: "setShowsCompletionBanner:" unless the system is one
  // without completion banners (the settings' gameCenterBanner off).
  bool respondsToSelector(const std::string& selector) const;

  void setShowsCompletionBanner(bool shows) { showsCompletionBanner_ = shows; }
  bool showsCompletionBanner() const { return showsCompletionBanner_; }

  void setPercentComplete(double percent) { percentComplete_ = percent; }
  double percentComplete() const { return percentComplete_; }

  // Reports the achievement with its current percent. The completion runs on the main thread with
  // nullptr once the report is recorded, else the error (not signed in, no Game Center, or the record
  // could not be written); nothing is kept for a later try.
  void reportAchievementWithCompletionHandler(std::function<void(const NSError* error)> completionHandler);

 private:
  std::string identifier_;
  double percentComplete_ = 0.0;
  bool showsCompletionBanner_ = false;
};

}  // namespace platform
