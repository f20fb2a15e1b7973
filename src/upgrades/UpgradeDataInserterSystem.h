#pragma once
// UpgradeDataInserterSystem: gives each upgrade button of the drawing screen its stored record,
// the player's coins and its feedback, and hides the buttons when the first stroke begins (on
// the first level they never show, nor does the shop button).
#include <string>
#include <vector>

#include "framework/events/Event.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "upgrades/UpgradeVisualFeedbackContainer.h"

namespace vendaloo {

class UpgradeDataInserterSystem : public tovarn::GameSystemWithScreen<tovarn::DrawingUIScreen>,
                                  public tovarn::IIniting {
 public:
  // Scene data.
  std::vector<UpgradeVisualFeedbackContainer> visFeedBack;

  void OnInit() override;

  void SetupVisFeed();
  void SetData();
  void Hide();
  const UpgradeVisualFeedbackContainer* GetVisFeedbackData(const std::string& key) const;

  // The stored level a record starts from when what was saved cannot be used.
  static constexpr int kFallbackLevel = 1;

 private:
  tovarn::EventHandlerId hideHandler_ = 0;
};

}  // namespace vendaloo
