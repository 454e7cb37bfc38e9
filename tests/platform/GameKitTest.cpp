#include "platform/ClassLookup.h"
#include "platform/GameKit.h"

#include "ServiceFixture.h"
#include "platform/Folders.h"

namespace {

using platform::GKAchievement;
using platform::GKLocalPlayer;

class GameCenter : public ServiceFixture {
 protected:
  // The local player is shared, so it is reset on both sides of every test.
  void SetUp() override {
    ServiceFixture::SetUp();
    GKLocalPlayer::resetLocalPlayer();
  }
  void TearDown() override {
    GKLocalPlayer::resetLocalPlayer();
    ServiceFixture::TearDown();
  }

  // Signs in and reports win5 at 100 percent; returns what the two completions said.
  std::pair<std::string, std::string> signInAndReport() {
    // "not called" tells a completion that never ran apart from one that reported an error.
    std::string signIn = "not called";
    std::string report = "not called";
    GKLocalPlayer::localPlayer().authenticateWithCompletionHandler(
        [&](const platform::NSError* error) { signIn = error ? error->localizedDescription : "ok"; });
    EXPECT_FALSE(GKLocalPlayer::localPlayer().isAuthenticated());  // completes later, on the main queue
    settle();
    std::shared_ptr<GKAchievement> achievement = GKAchievement::initWithIdentifier("win5");
    // When GameKit is off, initWithIdentifier gives null; an achievement is built directly so
    // reporting is still tried.
    if (!achievement) achievement = std::make_shared<GKAchievement>("win5");
    // The banner is set only when the selector is answered, which follows the gameCenterBanner
    // setting.
    if (achievement->respondsToSelector("setShowsCompletionBanner:")) achievement->setShowsCompletionBanner(true);
    achievement->setPercentComplete(100.0);
    achievement->reportAchievementWithCompletionHandler(
        [&](const platform::NSError* error) { report = error ? error->localizedDescription : "ok"; });
    settle();
    return {signIn, report};
  }

  std::string records() { return readFile(platform::documentsDirectory() + "achievements.log"); }
};

TEST_F(GameCenter, SignInThenReportIsRecordedWithItsBanner) {
  ASSERT_NE(platform::NSClassFromString("GKLocalPlayer"), nullptr);
  auto result = signInAndReport();
  EXPECT_EQ(result.first, "ok");
  EXPECT_EQ(result.second, "ok");
  EXPECT_TRUE(GKLocalPlayer::localPlayer().isAuthenticated());
  std::vector<std::string> recorded = lines(records());
  ASSERT_EQ(recorded.size(), 1u);
  // A report is one JSON line with a UTC time, the identifier and the percent.
  EXPECT_THAT(recorded[0], testing::MatchesRegex("\\{\"time\":\"[-0-9T:.]+Z\",\"identifier\":\"win5\",\"percent\":100\\}"));
  // A completed achievement with its banner logs one line.
  EXPECT_THAT(log, testing::Contains("Game Center: achievement completed: win5"));
}

// A 50 percent report with a banner and a 100 percent report without one are both recorded, but
// neither logs a banner line.
TEST_F(GameCenter, APartialReportOrOneWithoutBannerShowsNone) {
  GKLocalPlayer::localPlayer().authenticateWithCompletionHandler(nullptr);
  settle();
  auto partial = GKAchievement::initWithIdentifier("win10");
  partial->setShowsCompletionBanner(true);
  partial->setPercentComplete(50.0);
  partial->reportAchievementWithCompletionHandler(nullptr);
  auto quiet = GKAchievement::initWithIdentifier("win20");
  quiet->setPercentComplete(100.0);
  quiet->reportAchievementWithCompletionHandler(nullptr);
  settle();
  EXPECT_EQ(lines(records()).size(), 2u);
  EXPECT_TRUE(log.empty());
}

// Both completions must run with an error, and nothing is recorded.
TEST_F(GameCenter, RefusedSignInReportsNothing) {
  changeSettings([](platform::Settings& s) { s.gameCenterRefuses = true; });
  auto result = signInAndReport();
  EXPECT_NE(result.first, "ok");
  EXPECT_NE(result.first, "not called");
  EXPECT_NE(result.second, "ok");
  EXPECT_NE(result.second, "not called");
  EXPECT_FALSE(GKLocalPlayer::localPlayer().isAuthenticated());
  EXPECT_EQ(records(), "");
}

TEST_F(GameCenter, WithoutGameKitNothingIsThere) {
  changeSettings([](platform::Settings& s) { s.gameKit = false; });
  EXPECT_EQ(platform::NSClassFromString("GKLocalPlayer"), nullptr);
  EXPECT_EQ(platform::NSClassFromString("GKAchievement"), nullptr);
  EXPECT_EQ(GKAchievement::initWithIdentifier("win5"), nullptr);
  // The calls are still made: both completions report errors, and nothing is logged.
  auto result = signInAndReport();  // called anyway: both fail
  EXPECT_NE(result.first, "ok");
  EXPECT_NE(result.second, "ok");
  EXPECT_FALSE(GKLocalPlayer::localPlayer().isAuthenticated());
  EXPECT_EQ(records(), "");
  EXPECT_TRUE(log.empty());
}

TEST_F(GameCenter, TheBannerSelectorFollowsTheSystem) {
  EXPECT_TRUE(GKAchievement("win5").respondsToSelector("setShowsCompletionBanner:"));
  EXPECT_FALSE(GKAchievement("win5").respondsToSelector("somethingElse:"));
  // An empty identifier gives no achievement.
  EXPECT_EQ(GKAchievement::initWithIdentifier(""), nullptr);
  changeSettings([](platform::Settings& s) { s.gameCenterBanner = false; });
  EXPECT_FALSE(GKAchievement("win5").respondsToSelector("setShowsCompletionBanner:"));
}

}  // namespace
