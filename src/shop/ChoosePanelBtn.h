#pragma once
// ChoosePanelBtn: a tab button of the shop, with a chosen and a not-chosen look.
#include <array>
#include <string>

#include "framework/events/Event.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/UiForward.h"

namespace vendaloo {

class ChoosePanelBtn : public platform::Component {
 public:
  // Scene data.
  platform::Ref<platform::GameObject> chooseParent;
  platform::Ref<platform::GameObject> NOTChosenParent;
  platform::Ref<platform::Text> textChosen;
  platform::Ref<platform::Text> textNOTChosen;
  platform::Ref<platform::Button> chooseBtn;
  std::array<platform::Ref<platform::Image>, 2> iconImages;  // [0] chosen, [1] not chosen
  const platform::Sprite* activeSprite = nullptr;            // not read
  const platform::Sprite* inactiveSprite = nullptr;          // not read

  tovarn::Event<> OnChoosePressed;

  void Awake() override;

  void SetName(const std::string& name);
  void SetIcon(const platform::Sprite* newSPriteActive, const platform::Sprite* newSPriteInActive);
  void SetStatus(bool ifChosen);
  void ChangeStatus();
  void UpdateUI();

  bool IsChosen() const { return isChosen; }
  void IsChosen(bool chosen) {
    isChosen = chosen;
    UpdateUI();
  }

 private:
  bool isChosen = false;
};

}  // namespace vendaloo
