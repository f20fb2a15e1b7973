/*
 * Passes the button's click on as OnChoosePressed and shows one of two looks according to
 * isChosen. A press does not change the look by itself: the listener has to call SetStatus.
 */
#include "shop/ChoosePanelBtn.h"

#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vendaloo {

void ChoosePanelBtn::Awake() {
  if (!chooseBtn) return;
  chooseBtn->onClick.AddListener(*this, [this] { OnChoosePressed.Invoke(); });
}

// Both labels get the name, since either may be the visible one after the next UpdateUI.
void ChoosePanelBtn::SetName(const std::string& name) {
  if (textChosen) textChosen->text = name;
  if (textNOTChosen) textNOTChosen->text = name;
}

void ChoosePanelBtn::SetIcon(const platform::Sprite* newSPriteActive, const platform::Sprite* newSPriteInActive) {
  if (iconImages[0]) iconImages[0]->sprite = newSPriteActive;
  if (iconImages[1]) iconImages[1]->sprite = newSPriteInActive;
}

void ChoosePanelBtn::SetStatus(bool ifChosen) { IsChosen(ifChosen); }

void ChoosePanelBtn::ChangeStatus() {
  platform::Log::Info("Shpuld be updating UI");
  IsChosen(!isChosen);
}

// The two parents are switched oppositely, so one look replaces the other.
void ChoosePanelBtn::UpdateUI() {
  if (chooseParent) chooseParent->SetActive(isChosen);
  if (NOTChosenParent) NOTChosenParent->SetActive(!isChosen);
}

}  // namespace vendaloo
