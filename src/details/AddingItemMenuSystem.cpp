/*
 * Picks one detail set for the level and turns its templates into live details that pass from the
 * menu to the fighter. The chosen index is fixed in OnInit and the later steps read the set
 * through Variation(). The set's size goes into the game data, where DragItemPlacerSystem picks it
 * up as its countdown, so this system must initialise before that one. AddItem announces each
 * detail to HUDSystem, and a drop returns as OnItemToRemove, which RemoveItem answers by handing
 * the detail over and announcing its removal.
 */
#include "details/AddingItemMenuSystem.h"

#include <algorithm>
#include <cassert>
#include <stdexcept>

#include "details/SpawningPointsComponent.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/utilities/FramerokExtensions.h"
#include "model/PlaneComponent.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/physics/Collider.h"

namespace vendaloo {

namespace {
void SetColliderEnabled(ItemComponent& item, bool enabled) {
  if (auto* collider = item.GetComponent<platform::Collider>()) collider->SetEnabled(enabled);
}
}  // namespace

void AddingItemMenuSystem::OnInit() {
  // The index must be chosen first, because both CountPlayerItems and Activate read the set it
  // points to.
  ChooseVariation();
  game->countPlayerItems = CountPlayerItems();
  Activate();
  tovarn::EventManager& events = *tovarn::EventManager::Instance();
  // An emptied menu stays hidden: its last detail is on the fighter and the start button takes its place.
  events.OnDrawLine.Add(*this, [this] {
    if (!mItems.empty()) ShowMenu(true);
  });
  events.OnItemToRemove.Add(*this, [this](IAddingMenuItem* item, glm::vec3 screenPos) { RemoveItem(item, screenPos); });
}

// Sets are used in order until the completed levels reach their number, and then one is drawn at
// random. With three sets, a count of 1 takes set 1, while a count of 3 or 7 draws from indices 0
// to 2.
void AddingItemMenuSystem::ChooseVariation() {
  if (itemsPrefabsVariations.empty()) throw std::logic_error("AddingItemMenuSystem has no detail sets");
  int index = player->completedLevelCount;
  // The cheats lower the count without a floor; a negative one would read before the first set.
  if (index < 0) {
    platform::Log::Warning("completedLevelCount is " + std::to_string(index) + "; the details use the first set");
    index = 0;
  }
  const int count = static_cast<int>(itemsPrefabsVariations.size());
  if (index >= count) index = platform::Random::Range(0, count);
  indexOfItemsVarient = index;
}

const ItemsPrefabsVariation& AddingItemMenuSystem::Variation() const {
  // The assert stops debug builds at a bad index; where asserts are compiled out, at() still
  // throws instead of reading past the sets.
  assert(indexOfItemsVarient >= 0 && indexOfItemsVarient < static_cast<int>(itemsPrefabsVariations.size()));
  return itemsPrefabsVariations.at(static_cast<size_t>(indexOfItemsVarient));
}

void AddingItemMenuSystem::ShowMenu(bool shown) {
  if (screen->uIElementsParent) screen->uIElementsParent->gameObject().SetActive(shown);
}

int AddingItemMenuSystem::CountPlayerItems() const { return static_cast<int>(Variation().playerItemsPrefabs.size()); }

void AddingItemMenuSystem::Activate() {
  ArmFirstEnemy();
  for (const platform::Prefab* prefab : Variation().playerItemsPrefabs) {
    platform::GameObject& created = platform::Instantiate(*prefab);
    auto* item = created.GetComponent<ItemComponent>();
    if (!item) throw std::logic_error("The detail template " + prefab->name() + " has no ItemComponent");
    AddItem(*item);
  }
  ShowMenu(false);
}

// Arms the enemy at index 0 and leaves the others alone. A missing enemy or one without mount
// points is skipped quietly, but a boss level whose theme has no set throws, since there is
// nothing to arm the boss with.
void AddingItemMenuSystem::ArmFirstEnemy() {
  if (game->enemiesPlanes.empty() || !game->enemiesPlanes[0]) return;
  auto* points = game->enemiesPlanes[0]->GetComponent<SpawningPointsComponent>();
  if (!points) return;
  if (!game->LevelInfo.IsBossLevel) {
    points->Spawn(Variation().baseBotPrefabs, 1);
    return;
  }
  const auto boss = std::find_if(itemsBossPrefabsVariations.begin(), itemsBossPrefabsVariations.end(),
                                 [this](const auto& v) { return v.themeType == game->LevelInfo.CurrentTheme; });
  if (boss == itemsBossPrefabsVariations.end())
    throw std::logic_error(std::string("No boss detail set for the theme ") +
                           tovarn::FramerokExtensions::GetName(game->LevelInfo.CurrentTheme));
  points->Spawn(boss->bossItemPrefabs, 1);
}

void AddingItemMenuSystem::AddItem(ItemComponent& item) {
  // The collider stays off for as long as the detail is in the menu; RemoveItem turns it on again.
  SetColliderEnabled(item, false);
  mItems.emplace_back(item);
  item.OnPickup();
  tovarn::EventManager::Instance()->ItemAdded(&item);
}

void AddingItemMenuSystem::RemoveItem(IAddingMenuItem* item, glm::vec3 curScreenPos) {
  // Matches by identity, not by name, so two details from the same template stay distinct. An item
  // that is not in the menu, such as one already removed, ends the call without raising an event.
  const auto found = std::find_if(mItems.begin(), mItems.end(), [item](const platform::Ref<ItemComponent>& held) {
    return held && static_cast<IAddingMenuItem*>(held.Get()) == item;
  });
  if (found == mItems.end()) return;
  // Taken before the erase, which drops the list's reference but leaves the component alive for
  // the calls below. Erasing first also means that listeners of ItemRemoved find the menu without
  // this detail.
  ItemComponent& detail = **found;
  mItems.erase(found);
  detail.OnDrop(curScreenPos);
  if (hapticManager) hapticManager->Vibrate();
  SetColliderEnabled(detail, true);
  tovarn::EventManager::Instance()->ItemRemoved(item);
  if (mItems.empty()) ShowMenu(false);
}

}  // namespace vendaloo
