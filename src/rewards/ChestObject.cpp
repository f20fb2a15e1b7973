/*
 * Turns a press on a chest into an opening that grants a reward and shows it. Awake hides both
 * reward panels and forwards presses to OnChosen while isOpen is false; the listener added by
 * SetOpenEvent runs the caller's handler and then ShowReward. Both steps test isOpen, and nothing
 * here sets it back to false.
 */
#include "rewards/ChestObject.h"

#include <string>

#include "platform/GameObject.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "rewards/ChestCompositePanel.h"

namespace vendaloo {

void ChestObject::Awake() {
  if (eventTrigger)
    eventTrigger->AddListener(platform::EventTriggerType::PointerDown, *this, [this](platform::PointerEventData&) {
      if (!isOpen) OnChosen();
    });
  if (countableRewardPanel) countableRewardPanel->SetActive(false);
  if (uncountablerewardPanel) uncountablerewardPanel->SetActive(false);
}

void ChestObject::SetOpenEvent(std::shared_ptr<tovarn::MissionReward> reward, std::function<void()> handler,
                               ChestCompositePanel& panel) {
  const platform::Ref<ChestCompositePanel> owner(panel);
  // The panel is tested at tap time, not now, since it may be gone by then. With no tries left the
  // tap changes nothing and the chest stays closed.
  OnChosen.Add(*this, [this, owner, reward, handler] {
    if (!owner || !owner->HasTriesLeft() || isOpen) return;
    if (chestIcon) chestIcon->SetActive(false);
    // Marked first: a handler that fails halfway never leaves a chest that opens twice.
    isOpen = true;
    handler();
    ShowReward(*reward);
  });
}

void ChestObject::ShowReward(const tovarn::MissionReward& reward) {
  // Every type other than a skin falls through to the countable panel with its amount.
  if (reward.eRewardType == tovarn::ERewardType::Skin) {
    if (uncountableRewardImg) uncountableRewardImg->sprite = reward.SpriteFill.get();
    if (uncountablerewardPanel) uncountablerewardPanel->SetActive(true);
    return;
  }
  if (countableRewardImg) countableRewardImg->sprite = reward.SpriteFill.get();
  if (ammountText) ammountText->text = std::to_string(reward.Ammount);
  if (countableRewardPanel) countableRewardPanel->SetActive(true);
}

}  // namespace vendaloo
