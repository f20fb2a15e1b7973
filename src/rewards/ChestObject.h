#pragma once
// ChestObject: one chest of the chest panel's grid. A tap on a closed chest raises OnChosen; the
// panel's handler, set by SetOpenEvent, opens it while the panel has tries left and shows what it
// held: coins with their amount, or a skin.
#include <functional>
#include <memory>

#include "framework/events/Event.h"
#include "framework/records/RewardInfo.h"
#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class EventTrigger;
class GameObject;
class Image;
class Text;
}  // namespace platform

namespace vendaloo {

class ChestCompositePanel;

class ChestObject : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::EventTrigger> eventTrigger;
  platform::Ref<platform::Image> countableRewardImg;
  platform::Ref<platform::GameObject> countableRewardPanel;
  platform::Ref<platform::Image> uncountableRewardImg;
  platform::Ref<platform::GameObject> uncountablerewardPanel;
  platform::Ref<platform::GameObject> chestIcon;
  platform::Ref<platform::Text> ammountText;

  tovarn::Event<> OnChosen;
  bool isOpen = false;

  void Awake() override;
  // `handler` grants `reward` and spends the panel's try.
  void SetOpenEvent(std::shared_ptr<tovarn::MissionReward> reward, std::function<void()> handler,
                    ChestCompositePanel& panel);

 private:
  void ShowReward(const tovarn::MissionReward& reward);
};

}  // namespace vendaloo
