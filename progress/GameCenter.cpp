/*
 * Reaches Game Center only after finding its player class by name, then either signs the local
 * player in or reports an achievement, ignoring both outcomes.
 */
#include "progress/GameCenter.h"

#include <iostream>
#include <memory>

#include "platform/ClassLookup.h"
#include "platform/GameKit.h"

namespace {

bool gameKitPresent() { return platform::NSClassFromString("GKLocalPlayer") != nullptr; }

}  // namespace

void authenticateLocalPlayer() {
  if (!gameKitPresent()) return;
  platform::GKLocalPlayer& player = platform::GKLocalPlayer::localPlayer();
  // A player who is already signed in is left alone, and nothing is printed.
  if (player.isAuthenticated()) return;
  player.authenticateWithCompletionHandler([](const platform::NSError*) {
    // The sign-in state is asked for again at every report; the answer here changes nothing.
    (void)platform::GKLocalPlayer::localPlayer().isAuthenticated();
  });
  std::cout << "GC AUTHENTICATE" << std::endl;
}

void reportAchievement(float percent, const std::string& identifier) {
  if (!gameKitPresent() || !platform::GKLocalPlayer::localPlayer().isAuthenticated()) return;
  std::shared_ptr<platform::GKAchievement> achievement = platform::GKAchievement::initWithIdentifier(identifier);
  // When no achievement object can be made for the identifier, the report is dropped.
  if (!achievement) return;
  // The banner is set only where the achievement object answers to it.
  if (achievement->respondsToSelector("setShowsCompletionBanner:")) achievement->setShowsCompletionBanner(true);
  achievement->setPercentComplete(static_cast<double>(percent));
  achievement->reportAchievementWithCompletionHandler([](const platform::NSError*) {});
}
