/*
 * Ties stored upgrade records to the screen's buttons. OnInit first fills the feedback targets,
 * then makes sure there is a record for each button's key, repairs its level and passes record,
 * coins and feedback to the button's Init. The hide handler is subscribed after that and is
 * dropped the first time Hide runs. Null buttons are skipped throughout.
 */
#include "upgrades/UpgradeDataInserterSystem.h"

#include <algorithm>

#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/PlayerStats.h"
#include "platform/Log.h"
#include "platform/ui/Button.h"
#include "upgrades/Upgrade.h"
#include "upgrades/UpgradeObject.h"

namespace vendaloo {

namespace {

// Picks the feedback entries whose targets SetupVisFeed replaces with the player's character; an
// entry with another key keeps the objects the scene gave it.
bool PunchesTheCharacter(const std::string& key) {
  for (const char* known : {kBallHpStat, kInkStat, kFireRateStat, kDamageStat})
    if (key == known) return true;
  return false;
}

// A stored level below 0, or one whose price at the current definition passes the int range,
// would break the row; the record starts again from level 1, and says so.
void RepairStored(tovarn::UpgradeData& data, int pricePerLevel) {
  std::string reason;
  // Priced on a copy, because the record's own PricePerLevel may come from an older definition and
  // only Level may change here.
  tovarn::UpgradeData priced = data;
  priced.PricePerLevel = pricePerLevel;
  // The sign is tested first, so a negative level never reaches UpgradePrice.
  if (data.Level < 0) {
    reason = "is below 0";
  } else if (!UpgradePrice(priced)) {
    reason = "prices past the int range";
  } else {
    return;
  }
  platform::Log::Warning("Upgrade \"" + data.Key + "\": stored Level " + std::to_string(data.Level) + " " + reason +
                         "; it starts again at level 1");
  data.Level = UpgradeDataInserterSystem::kFallbackLevel;
}

}  // namespace

void UpgradeDataInserterSystem::OnInit() {
  SetupVisFeed();
  SetData();
  hideHandler_ = tovarn::EventManager::Instance()->OnDrawLine.Add(*this, [this] { Hide(); });
  // Hide removes hideHandler_, so the subscription above has to come before this call.
  if (player->completedLevelCount == 0) {
    if (platform::Button* shop = screen->ShopButton()) shop->gameObject().SetActive(false);
    Hide();
  }
}

void UpgradeDataInserterSystem::SetupVisFeed() {
  CharacterComponent* character = game->playerPlane ? game->playerPlane->characterComponent.Get() : nullptr;
  for (UpgradeVisualFeedbackContainer& feedback : visFeedBack) {
    if (!PunchesTheCharacter(feedback.key)) continue;
    // Cleared even when there is no character; such an entry then punches nothing but keeps its
    // particles.
    feedback.ScaleWithUpgrages.clear();
    if (character) feedback.ScaleWithUpgrages.emplace_back(character->gameObject());
  }
}

void UpgradeDataInserterSystem::SetData() {
  std::vector<tovarn::UpgradeData>& records = player->UpgradeDatas;
  // Every record first: the buttons hold them by address, so the list must not grow afterwards.
  for (const auto& upgrade : screen->Upgrades) {
    if (!upgrade) continue;
    const std::string& key = upgrade->Key();
    // Two buttons with the same key share one record: the second finds what the first appended.
    const bool known = std::any_of(records.begin(), records.end(), [&](const auto& r) { return r.Key == key; });
    if (!known) {
      tovarn::UpgradeData fresh;
      fresh.Key = key;
      records.push_back(fresh);
    }
  }
  for (const auto& upgrade : screen->Upgrades) {
    if (!upgrade) continue;
    // This search cannot miss, since the loop above left a record for each non-null button.
    auto record = std::find_if(records.begin(), records.end(), [&](const auto& r) { return r.Key == upgrade->Key(); });
    RepairStored(*record, upgrade->upgradeObject->priceAddPerLevel);
    upgrade->Init(*record, player->Currencies, GetVisFeedbackData(upgrade->Key()));
  }
}

void UpgradeDataInserterSystem::Hide() {
  tovarn::EventManager::Instance()->OnDrawLine.Remove(hideHandler_);
  for (const auto& upgrade : screen->Upgrades)
    if (upgrade) upgrade->gameObject().SetActive(false);
}

// The first entry with the key wins, and a key without one gives null. The result points into
// visFeedBack, so it dangles if that vector grows.
const UpgradeVisualFeedbackContainer* UpgradeDataInserterSystem::GetVisFeedbackData(const std::string& key) const {
  for (const UpgradeVisualFeedbackContainer& feedback : visFeedBack)
    if (feedback.key == key) return &feedback;
  return nullptr;
}

}  // namespace vendaloo
