#pragma once
// RewardLoadManager: the game's one way to a rewarded video. A caller grants its reward only
// when the callback reports true (watched to its end). When no video is ready but the device is
// online, a waiting screen spins until one is; the player may close it after `canCloseDelay`,
// and then the callback is never called. Offline, nothing happens.
//
// A callback runs once at most, and never once the scene that asked has been reloaded.
#include <functional>
#include <vector>

#include "framework/events/Singleton.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/tween/Sequence.h"

namespace platform {
class Button;
class Image;
class Sprite;
}  // namespace platform

namespace vendaloo {

class RewardLoadManager : public tovarn::Singleton<RewardLoadManager> {
 public:
  using RewardedFinished = std::function<void(bool watched)>;

  // Scene data.
  platform::Ref<platform::GameObject> parent;  // the waiting screen
  platform::Ref<platform::Image> loadingImage;
  platform::Ref<platform::Button> closeBtn;
  float animDelay = 0.08f;
  float canCloseDelay = 3.0f;
  std::vector<const platform::Sprite*> sprites;

  void Start() override;
  void Update() override;

  void ShowRewardedVideo(RewardedFinished rewardedFinished);
  void Activate(RewardedFinished rewardedFinished);
  void Deactivate();
  void CloseLoader();
  void ChangeSprite();

  bool isActive() const { return _isActive; }

 private:
  // Lets `rewardedFinished` through once, and only while this manager (this scene) lives.
  RewardedFinished OnceWhileAlive(RewardedFinished rewardedFinished);
  void ShowVideo(RewardedFinished rewardedFinished);
  void StopWaiting();

  int _index = 0;
  float _canCloseTime = 0;
  bool _isActive = false;
  platform::Sequence _animation;
  RewardedFinished _rewardedFinished;
};

}  // namespace vendaloo
