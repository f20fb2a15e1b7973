/*
 * Shows a rewarded video at once if one is ready, and otherwise waits for one behind a loading
 * screen. While waiting, Update polls the ad service every frame and a looping sequence changes
 * the picture. The wait ends when a video arrives or the player closes the screen, and both ways
 * go through StopWaiting. Every video is requested through ShowVideo, which wraps the caller's
 * callback so that it runs at most once and only while this component exists.
 */
#include "model/RewardLoadManager.h"

#include <algorithm>
#include <memory>

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace vendaloo {

namespace {

// A zero-length endless loop would never leave its frame.
constexpr float kShortestFrameDelay = 0.01f;

bool Online() {
  const platform::NetworkReachability reach = platform::Services::Network().internetReachability();
  return reach == platform::NetworkReachability::ReachableViaLocalAreaNetwork ||
         reach == platform::NetworkReachability::ReachableViaCarrierDataNetwork;
}

}  // namespace

void RewardLoadManager::Start() {
  _canCloseTime = canCloseDelay;
  if (closeBtn) closeBtn->onClick.AddListener(*this, [this] { CloseLoader(); });
}

void RewardLoadManager::ShowRewardedVideo(RewardedFinished rewardedFinished) {
  if (platform::Services::Ads().IsRewardedVideoAvailable()) {
    ShowVideo(std::move(rewardedFinished));
    return;
  }
  // With no video ready and no connection the request ends here, and the callback is not called.
  if (Online()) Activate(std::move(rewardedFinished));
}

void RewardLoadManager::Activate(RewardedFinished rewardedFinished) {
  // A request made during a wait is ignored; the first caller's callback stays in place.
  if (_isActive) return;
  if (!parent) {
    platform::Log::Error("RewardLoadManager has no waiting screen (parent); the video request is dropped");
    return;
  }
  _rewardedFinished = std::move(rewardedFinished);
  _isActive = true;
  _canCloseTime = canCloseDelay;
  parent->SetActive(true);
  // The close button stays hidden until canCloseDelay has run out, even if an earlier wait left it
  // visible.
  platform::SetShown(closeBtn.Get(), false);
  _animation.Kill();
  // The sequence loops without end, so its callback checks this reference rather than relying on
  // the component still being there.
  const platform::Ref<RewardLoadManager> self(this);
  _animation = platform::Sequence::Create()
                   .AppendCallback([self] {
                     if (self) self->ChangeSprite();
                   })
                   .AppendInterval(std::max(animDelay, kShortestFrameDelay))
                   .SetLoops(-1)
                   .SetTarget(*this);
}

void RewardLoadManager::Update() {
  if (!_isActive) return;
  if (platform::Services::Ads().IsRewardedVideoAvailable()) {
    Deactivate();
    return;
  }
  // The time is tested before this frame's share is taken off, so the button appears on a frame
  // after the one that brings it below zero.
  if (_canCloseTime < 0 && closeBtn && !closeBtn->gameObject().activeSelf()) platform::SetShown(closeBtn.Get(), true);
  _canCloseTime -= platform::Time::deltaTime;
}

void RewardLoadManager::Deactivate() {
  // The wait must end first: with _isActive cleared, the next Update does not request the video a
  // second time.
  StopWaiting();
  ShowVideo(std::move(_rewardedFinished));
  _rewardedFinished = nullptr;
}

void RewardLoadManager::CloseLoader() {
  StopWaiting();
  platform::SetShown(closeBtn.Get(), false);
  // Dropped unanswered: the caller's panel stays as it was and offers its other buttons.
  _rewardedFinished = nullptr;
}

void RewardLoadManager::ChangeSprite() {
  // Without pictures the waiting screen stays still.
  if (sprites.empty() || !loadingImage) return;
  // Wraps round: with 3 pictures, a wait that starts from index 0 shows 1, 2, 0, 1 and so on.
  _index = (_index + 1) % static_cast<int>(sprites.size());
  loadingImage->sprite = sprites[static_cast<size_t>(_index)];
}

void RewardLoadManager::StopWaiting() {
  _isActive = false;
  if (parent) parent->SetActive(false);
  _animation.Kill();
  _index = 0;
}

void RewardLoadManager::ShowVideo(RewardedFinished rewardedFinished) {
  platform::Services::Ads().ShowRewardedVideo(OnceWhileAlive(std::move(rewardedFinished)));
}

RewardLoadManager::RewardedFinished RewardLoadManager::OnceWhileAlive(RewardedFinished rewardedFinished) {
  // Held through a shared pointer so that all copies of the returned function see the same pending
  // callback, and a call on one uses it up for the others.
  auto pending = std::make_shared<RewardedFinished>(std::move(rewardedFinished));
  const platform::Ref<RewardLoadManager> self(this);
  return [pending, self](bool watched) {
    if (!*pending) return;
    // Taken out and cleared before it runs, so a repeated or nested call finds nothing pending.
    // The explicit clearing is needed because a moved-from function need not be empty.
    const RewardedFinished callback = std::move(*pending);
    *pending = nullptr;
    if (!self) {
      platform::Log::Info("A rewarded video ended after its scene was reloaded; its result is dropped");
      return;
    }
    callback(watched);
  };
}

}  // namespace vendaloo
