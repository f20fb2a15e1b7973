// The rewarded-video wrapper: straight to the video, the waiting screen, closing it, offline,
// abandoned videos, answers after a reload, and one answer per request.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "model/RewardLoadManager.h"
#include "model/RewardsFixture.h"
#include "platform/services/ScriptedPublisherSdk.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace vendaloo {
namespace {

// An SDK that reports every ending twice.
class StutteringSdk : public platform::ScriptedPublisherSdk {
 public:
  // The base class keeps control of when a video ends; the wrapper only doubles the report,
  // passing the same result on twice in direct succession.
  void ShowRewardedVideo(Finished onFinished) override {
    ScriptedPublisherSdk::ShowRewardedVideo([onFinished](bool watched) {
      onFinished(watched);
      onFinished(watched);
    });
  }
};

class RewardLoadManagerTest : public testing::RewardsTest {
 protected:
  // The services are in place before the manager exists. Its references are assigned after
  // AddComponent, so the single frame comes last, once they are all set and the waiting screen is
  // hidden.
  RewardLoadManagerTest() {
    Install(std::make_unique<platform::ScriptedPublisherSdk>());
    network = &platform::Services::Install(std::make_unique<platform::ScriptedNetwork>());
    platform::GameObject& object = platform::CreateGameObject("RewardLoadManager");
    platform::GameObject& screen = platform::CreateGameObject("Waiting", &object.transform());
    manager = &object.AddComponent<RewardLoadManager>();
    manager->parent = platform::Ref<platform::GameObject>(screen);
    manager->loadingImage = platform::Ref<platform::Image>(screen.AddComponent<platform::Image>());
    close = &platform::CreateGameObject("Close", &screen.transform()).AddComponent<platform::Button>();
    manager->closeBtn = platform::Ref<platform::Button>(close);
    for (auto& sprite : spinner) manager->sprites.push_back(&sprite);
    screen.SetActive(false);
    Frames(1);
  }
  ~RewardLoadManagerTest() override { platform::Services::Reset(); }

  // Services takes ownership, and sdk is pointed at the newest one. Installing again replaces the
  // former SDK, so an older pointer must not be used after that.
  template <class S>
  void Install(std::unique_ptr<S> service) {
    sdk = &platform::Services::Install(std::move(service));
  }
  // Answers are appended and not overwritten, so a missing answer and a doubled one both show in
  // the vector's size.
  void Ask() {
    manager->ShowRewardedVideo([this](bool watched) { answers.push_back(watched); });
  }
  bool Waiting() const { return manager->parent->activeSelf(); }

  platform::ScriptedPublisherSdk* sdk = nullptr;
  platform::ScriptedNetwork* network = nullptr;
  RewardLoadManager* manager = nullptr;
  platform::Button* close = nullptr;
  platform::Sprite spinner[8];
  std::vector<bool> answers;
};

TEST_F(RewardLoadManagerTest, AReadyVideoIsShownAndItsEndingReported) {
  for (const bool watched : {true, false}) {
    SCOPED_TRACE(watched);
    answers.clear();
    sdk->rewardedWatched = watched;  // false: abandoned before its end
    Ask();
    EXPECT_FALSE(Waiting());
    // The answer is checked after two frames, not straight after the request, because it may
    // arrive later than the call itself.
    Frames(2);
    EXPECT_EQ(answers, std::vector<bool>{watched});
  }
}

TEST_F(RewardLoadManagerTest, WithoutAVideoTheWaitingScreenSpinsUntilOneIsReady) {
  sdk->rewardedAvailable = false;
  Ask();
  EXPECT_TRUE(Waiting());
  EXPECT_FALSE(close->gameObject().activeSelf());
  const platform::Sprite* first = manager->loadingImage->sprite;
  Frames(5);  // 0.1 s: past one picture's 0.08 s
  EXPECT_NE(manager->loadingImage->sprite, first);
  // Together with the five frames above this makes 165 x 0.02 s = 3.3 s of waiting, so the close
  // button has had time to appear.
  Frames(160);  // past the 3 s before it may be closed
  EXPECT_TRUE(close->gameObject().activeSelf());
  EXPECT_TRUE(answers.empty());
  sdk->rewardedAvailable = true;
  // The manager keeps looking for a video while it waits, so no second request is needed: within
  // three frames the screen closes, the video plays and the first request gets its answer.
  Frames(3);
  EXPECT_FALSE(Waiting());
  EXPECT_EQ(answers, std::vector<bool>{true});
}

TEST_F(RewardLoadManagerTest, ClosingTheWaitingScreenDropsTheRequestAndAskingAgainReopensIt) {
  sdk->rewardedAvailable = false;
  Ask();
  Frames(160);
  close->onClick.Invoke();
  EXPECT_FALSE(Waiting());
  sdk->rewardedAvailable = true;
  Frames(5);
  EXPECT_TRUE(answers.empty());
  // The count shows that closing cancels the request itself. Holding back only the answer would
  // still have started a video that nobody asked for any more.
  EXPECT_EQ(sdk->Count("ShowRewardedVideo"), 0);
  sdk->rewardedAvailable = false;
  Ask();
  EXPECT_TRUE(Waiting());
  // The button was showing when the screen was closed, so it has to be hidden again on reopening,
  // and the wait before closing starts over.
  EXPECT_FALSE(close->gameObject().activeSelf());
}

TEST_F(RewardLoadManagerTest, OfflineWithoutAVideoNothingHappens) {
  sdk->rewardedAvailable = false;
  network->reachability = platform::NetworkReachability::NotReachable;
  Ask();
  EXPECT_FALSE(Waiting());
  // A video turning up later must not revive the request: being offline drops it at once and
  // doesn't queue it.
  sdk->rewardedAvailable = true;
  Frames(5);
  EXPECT_TRUE(answers.empty());
}

TEST_F(RewardLoadManagerTest, WithoutSpinnerPicturesTheWaitingScreenStaysStill) {
  // An empty picture list leaves nothing to step through. Twenty frames, 0.4 s, span five picture
  // times of 0.08 s, and the image keeps its null sprite throughout.
  manager->sprites.clear();
  sdk->rewardedAvailable = false;
  Ask();
  Frames(20);
  EXPECT_TRUE(Waiting());
  EXPECT_EQ(manager->loadingImage->sprite, nullptr);
}

TEST_F(RewardLoadManagerTest, AnAnswerAfterTheSceneIsGoneIsDropped) {
  // With automatic endings off, the SDK holds the callback until FinishRewardedVideo, which lets
  // the manager be destroyed between the request and its answer.
  sdk->autoFinish = false;
  Ask();
  platform::Destroy(&manager->gameObject());
  // Destruction gets a frame to complete before the SDK answers, so the late callback meets a
  // manager that is really gone.
  Frames(1);
  sdk->FinishRewardedVideo(true);
  Frames(2);
  EXPECT_TRUE(answers.empty());
}

TEST_F(RewardLoadManagerTest, ACallbackRunsOnceEvenWhenTheSdkAnswersTwice) {
  // The SDK is swapped after the manager was created, so this also relies on the manager looking
  // the service up at the time of the request.
  Install(std::make_unique<StutteringSdk>());
  Ask();
  Frames(2);
  EXPECT_EQ(answers, std::vector<bool>{true});
}

}  // namespace
}  // namespace vendaloo
