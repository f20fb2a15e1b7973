/*
 * Runs the shop: builds a tab and a panel for each catalogue, decides how the cells look, and
 * handles wearing, buying and video rewards. A pressed, bought or unlocked item goes through
 * TryEquip, which wears it if owned and otherwise only previews it. OnEquipped, the callback given
 * to EquipmentManager, announces the skin and writes its key into the player's Equipment.
 * lastChosenKey and lastChosenDB carry the selection from a press or a tab change to the Buy and
 * random-unlock handlers. The inventory and equipment managers must be initialised before the
 * panels, because the cells' first status is read from both.
 */
#include "shop/ShopLoaderSystem.h"

#include <stdexcept>

#include "framework/events/GameSignals.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "model/CoinsSpawner.h"
#include "model/EquipmentManager.h"
#include "model/InventoryManager.h"
#include "model/RewardCreator.h"
#include "model/RewardLoadManager.h"
#include "model/ShopItemDB.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Random.h"
#include "platform/Routine.h"
#include "platform/Signals.h"
#include "platform/animation/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shop/ChoosePanelBtn.h"
#include "shop/PanelItem.h"
#include "shop/ShopPanel.h"
#include "shop/ShopUIFactory.h"

namespace vendaloo {

namespace {

constexpr float kReapplyDelay = 0.5f;  // seconds: the scene has finished building by then
constexpr int kMoreMoneyReward = 300;
constexpr int kBallSlot = 0;
constexpr int kCharacterSlot = 1;
constexpr const char* kDefaultBall = "ball0";
constexpr const char* kDefaultCharacter = "body0";

// Applies the worn skins a second time, after OnInit has already done so once. The system may be
// gone when the wait ends, so the routine holds a Ref and tests it both before the call and inside
// the callback.
platform::Routine ReapplyLater(platform::Ref<ShopLoaderSystem> shop) {
  co_await platform::WaitSeconds(kReapplyDelay);
  if (shop)
    shop->SetInventoryEquipment([shop](const std::string& slot, const std::string& item) {
      if (shop) shop->OnEquipped(slot, item);
    });
}

}  // namespace

// The order of the steps matters. The listeners go on before BuildPanels, whose closing
// SetActivePanel(0) raises OnChangeShopPanel and through OnChangePanel sets the first selection.
// The button images must be found before TryNotifyIfSmthAvailable switches them.
void ShopLoaderSystem::OnInit() {
  if (!ballSkinDB || !epicBallSkinDB || !characterSkinDB || !epicCharacterSkinDB)
    throw std::logic_error("ShopLoaderSystem needs its four catalogues");
  FindShopButtonImages();
  game->shopCallBacks.OnChangeShopPanel.Add(*this, [this](int panel) { OnChangePanel(panel); });
  platform::SignalHub::Get<tovarn::TryEquipShopItemSignal>().AddListener(
      *this, [this](const std::string& itemKey, const std::string& dbKey) { TryEquip(itemKey, dbKey); });
  BindScreen();
  InitInventory();
  InitEquipment();
  BuildPanels();
  TryNotifyIfSmthAvailable();
  SetInventoryEquipment([this](const std::string& slot, const std::string& item) { OnEquipped(slot, item); });
  StartRoutine(ReapplyLater(*this));
}

// The images are found by their place in the hierarchy: the animator's parent is the background,
// its first child the icon and its second the notification mark. Reordering those children in the
// scene breaks this; a missing one is left unset and skipped later.
void ShopLoaderSystem::FindShopButtonImages() {
  if (!shakeBtnAnimator) return;
  platform::Transform* background = shakeBtnAnimator->transform().parent();
  if (!background) return;
  btnBackgrndImg = background->gameObject().GetComponent<platform::Image>();
  if (background->childCount() > 0) btnIcon = background->GetChild(0)->gameObject().GetComponent<platform::Image>();
  if (background->childCount() > 1)
    notificationImg = background->GetChild(1)->gameObject().GetComponent<platform::Image>();
}

void ShopLoaderSystem::BindScreen() {
  if (platform::Button* getMoney = screen->GetMoneyButton()) {
    // Held as a Ref because the transform is used only after the video, when the button may no
    // longer exist.
    const platform::Ref<platform::Transform> start(getMoney->transform());
    getMoney->onClick.AddListener(*this, [this, start] { GetMoreMoney(start.Get()); });
  }
  if (platform::Button* unlock = screen->UnlockRandomBtn())
    unlock->onClick.AddListener(*this, [this] { UnlockRandom(); });
  if (platform::Button* close = screen->CloseButton())
    close->onClick.AddListener(*this, [this] { TryNotifyIfSmthAvailable(); });
  if (platform::Button* buy = screen->BuyButton()) buy->onClick.AddListener(*this, [this] { OnBuyBtnPressed(); });
  // Own events: they die with this system.
  OnBuySuccess.Add([this] { HideBuyBtn(); });
  OnChangedPanel.Add([this](bool allow) { ResetChoosenItem(allow); });
  OnItemWasPressed.Add([this](int price, bool allow, bool afford) { ShowItemActionOptions(price, allow, afford); });
}

void ShopLoaderSystem::InitInventory() {
  tovarn::PlayerData* record = player;
  // InventoryManager is reached through a global instance and may keep the callback longer than
  // the record lives, so the callback tests a Ref instead of holding a plain pointer.
  const platform::Ref<tovarn::PlayerData> live(record);
  InventoryManager::GetInstance().Init(*this, record->Inventory,
                                       [live](const std::string& key) {
                                         // A re-granted item (a daily prize, a reward) is stored once.
                                         if (!live) return;
                                         auto& stored = live->Inventory;
                                         if (std::find(stored.begin(), stored.end(), key) == stored.end())
                                           stored.push_back(key);
                                       },
                                       record->UnlockedItems, {player->RefusedRewardKey});
}

// Checks both worn keys against the catalogues of their own slot before EquipmentManager sees
// them. The check has to come first because OnEquipped throws on a key it cannot find.
void ShopLoaderSystem::InitEquipment() {
  // The record's Equipment is a fixed pair already: the reading keeps two entries.
  auto& equipment = player->Equipment;
  const std::array<std::vector<const ShopItemDB*>, 2> slotCatalogues{
      {{ballSkinDB, epicBallSkinDB}, {characterSkinDB, epicCharacterSkinDB}}};
  for (size_t slot = 0; slot < equipment.size(); ++slot) {
    const std::string& worn = equipment[slot];
    if (worn.empty()) continue;
    bool known = false;
    for (const ShopItemDB* catalogue : slotCatalogues[slot]) known = known || catalogue->Find(worn);
    if (known) continue;
    // A removed item, or a key of the other slot: the slot counts as empty and wears its default.
    platform::Log::Warning("The worn item \"" + worn + "\" is in no catalogue of the slot \"" +
                           slotCatalogues[slot].front()->DBKey() + "\"; the slot wears its default");
    equipment[slot].clear();
  }
  const platform::Ref<ShopLoaderSystem> self(this);
  EquipmentManager& manager = EquipmentManager::GetInstance();
  manager.Init(
      *this, {ballSkinDB->DBKey(), characterSkinDB->DBKey()},
      [self](const std::string& slot, const std::string& item) {
        if (self) self->OnEquipped(slot, item);
      },
      equipment);
  // The plain and the epic catalogue of a kind are linked because they share one entry of the
  // record: OnEquipped writes a ball from either to index 0 and a character from either to index
  // 1.
  manager.LinqSlots(ballSkinDB->DBKey(), epicBallSkinDB->DBKey());
  manager.LinqSlots(characterSkinDB->DBKey(), epicCharacterSkinDB->DBKey());
}

void ShopLoaderSystem::BuildPanels() {
  if (!shopUIFactory) throw std::logic_error("ShopLoaderSystem has no panel factory");
  lastChosenDB = ballSkinDB->DBKey();
  const platform::Ref<ShopLoaderSystem> self(this);
  // One index serves AllShopDBs, shopPanels and choosePanelBtns alike: SetActivePanel announces a
  // panel's index and OnChangePanel uses it to pick the catalogue. Each pass must therefore add
  // exactly one panel and one tab.
  for (size_t i = 0; i < AllShopDBs.size(); ++i) {
    ShopItemDB& catalogue = *AllShopDBs[i];
    const std::string dbKey = catalogue.DBKey();
    ShopPanel* panel = nullptr;
    ChoosePanelBtn* tab = nullptr;
    shopUIFactory->CreateShopUI(catalogue.GetElements(), catalogue.DisplayName, catalogue.IconActive,
                                catalogue.IconInActive, i < activePanelSprites.size() ? activePanelSprites[i] : nullptr,
                                i < inActivePanelSprites.size() ? inActivePanelSprites[i] : nullptr, dbKey, panel, tab);
    // The map keeps addresses, not copies, so the catalogues' items must stay in place while this
    // system lives.
    for (const ShopItemData& item : catalogue.GetElements()) itemsDataDict[item.key] = &item;
    tab->OnChoosePressed.Add(*this, [this, dbKey] { SetActivePanel(dbKey); });
    for (const auto& cell : panel->GetUIItems()) {
      cell->AddOnClick([self, dbKey](const std::string& itemKey) {
        if (self) self->OnItemPressed(itemKey, dbKey);
      });
      shopUIItemsDict[cell->ItemKey()] = cell;
    }
    shopPanels.emplace_back(panel);
    choosePanelBtns.emplace_back(tab);
    // Runs after the cells are in shopUIItemsDict and the panel is in shopPanels: SetItemStatus
    // looks in the first, and TryEquip searches the second for the panel to swipe.
    SetInitialStatus(*panel);
    panelKeyToDBKey[panel->Key()] = dbKey;
  }
  SetActivePanel(0);
}

// Gives each cell its first look. The panel's Key() is used as the catalogue key, so the two must
// be equal; otherwise TryEquip finds no catalogue and only logs an error.
void ShopLoaderSystem::SetInitialStatus(const ShopPanel& panel) {
  for (const auto& cell : panel.GetUIItems()) {
    if (!cell) continue;
    const std::string itemKey = cell->ItemKey();
    const EEquipmentStatus status = GetItemStatus(itemKey, panel.Key());
    if (status == EEquipmentStatus::Equiped) TryEquip(itemKey, panel.Key());
    SetItemStatus(itemKey, status);
  }
}

// Reports one item for each slot, ball first. An empty slot reports its default, so with
// OnEquipped as the callback an empty ball slot becomes "ball0" in the record and is saved. For a
// filled slot the key itself tells whether the epic or the plain catalogue is named.
void ShopLoaderSystem::SetInventoryEquipment(const EquipCallback& callback) {
  const auto& equipment = player->Equipment;
  const std::string& ball = equipment[kBallSlot];
  if (!ball.empty()) {
    callback(ShopItemDB::IsEpicKey(ball) ? epicBallSkinDB->DBKey() : ballSkinDB->DBKey(), ball);
  } else {
    callback(ballSkinDB->DBKey(), kDefaultBall);
  }
  const std::string character = player->Equipment[kCharacterSlot];
  if (!character.empty()) {
    callback(ShopItemDB::IsEpicKey(character) ? epicCharacterSkinDB->DBKey() : characterSkinDB->DBKey(), character);
  } else {
    callback(characterSkinDB->DBKey(), kDefaultCharacter);
  }
}

// Puts a skin into effect: announces it, records it and saves the game. A ball skin is announced
// as the instantiated objects from BallSkin, a character skin as the item's own object. An unknown
// key throws before anything changes.
void ShopLoaderSystem::OnEquipped(const std::string& slotKey, const std::string& itemKey) {
  const ShopItemData* item = FindItem(itemKey);
  if (!item) throw std::logic_error("No shop item \"" + itemKey + "\" to wear");
  if (IsBallCatalogue(slotKey)) {
    const BallSkinObjects& objects = BallSkin(*item);
    game->shopCallBacks.OnBallSkinChagnge.Invoke(objects.main, objects.secondary);
    player->Equipment[kBallSlot] = itemKey;
  } else {
    game->shopCallBacks.OnCharacterSkinChagnge.Invoke(item->ItemObject());
    player->Equipment[kCharacterSlot] = itemKey;
  }
  tovarn::Bootstrap::SaveGame();
}

// Works out a cell's look, and is not a plain query: it can add an item and equip it. An item that
// is neither default nor owned is Locked or NotBought. Otherwise, if the slot wears something
// else, it is Bought; if not, it is Equiped. For example, with an empty ball slot, a default item
// not yet owned is added, worn and reported as Equiped.
EEquipmentStatus ShopLoaderSystem::GetItemStatus(const std::string& itemKey, const std::string& dbKey) {
  const ShopItemData* item = FindItem(itemKey);
  if (!item) throw std::logic_error("No shop item \"" + itemKey + "\"");
  InventoryManager& inventory = InventoryManager::GetInstance();
  const std::string worn = EquipmentManager::GetInstance().EquippedAtSlot(dbKey);
  if (!item->IsDefault() && !inventory.HasItem(itemKey))
    return item->IsLockedByDefault() && !inventory.IsUnlocked(itemKey) ? EEquipmentStatus::Locked
                                                                       : EEquipmentStatus::NotBought;
  if (!worn.empty() && worn != itemKey) return EEquipmentStatus::Bought;
  // The worn item, or a default or owned one in an empty slot: a default item is given here.
  if (!inventory.HasItem(itemKey)) {
    // The item must be added before TryEquip, which equips only owned items. TryEquip also calls
    // GetItemStatus again, and that inner call stops here because the item is owned by then.
    inventory.AddItem(itemKey);
    TryEquip(itemKey, dbKey);
  }
  return EEquipmentStatus::Equiped;
}

void ShopLoaderSystem::SetItemStatus(const std::string& itemKey, EEquipmentStatus status) {
  auto found = shopUIItemsDict.find(itemKey);
  // A key without a cell is ignored, so statuses may arrive before the panel holding the item is
  // built.
  if (found == shopUIItemsDict.end() || !found->second) return;
  PanelItem& cell = *found->second;
  switch (status) {
    case EEquipmentStatus::NotBought:
      cell.SetNotBought();
      break;
    case EEquipmentStatus::Equiped:
      cell.SetEquipped();
      break;
    case EEquipmentStatus::Locked:
      cell.SetLocked();
      break;
    case EEquipmentStatus::Bought:
      cell.SetNotEquipped();
      break;
  }
}

// Wears or previews the pressed item, remembers it for the Buy button and decides how that button
// looks. Buy is offered for items that are neither owned nor epic. At a price of 500 and a balance
// of 300 it is shown but cannot be pressed.
void ShopLoaderSystem::OnItemPressed(const std::string& itemKey, const std::string& dbKey) {
  lastChosenKey = itemKey;
  TryEquip(itemKey, dbKey);
  lastChosenDB = dbKey;
  const ShopItemData* item = FindItem(itemKey);
  if (!item) return;
  const bool allowed = !InventoryManager::GetInstance().HasItem(itemKey) && item->ERarity != ERarity::epic;
  int price = 0;
  const bool affordable = TryBuy(itemKey, price);
  // Passes the item's own price, because TryBuy leaves its output at 0 when the purchase is not
  // possible and the label would then read 0.
  OnItemWasPressed.Invoke(item->Price(), allowed, affordable);
}

// Only tests a purchase; nothing is spent or added here. The item must be unlocked, not yet owned
// and affordable, and a balance equal to the price is enough. moneyChange is the price on success
// and 0 otherwise.
bool ShopLoaderSystem::TryBuy(const std::string& itemKey, int& moneyChange) const {
  moneyChange = 0;
  const ShopItemData* item = FindItem(itemKey);
  if (!item) return false;
  const InventoryManager& inventory = InventoryManager::GetInstance();
  const bool possible = player->Currencies.Money() >= item->Price() &&
                        (inventory.IsUnlocked(itemKey) || !item->IsLockedByDefault()) && !inventory.HasItem(itemKey);
  if (possible) moneyChange = item->Price();
  return possible;
}

void ShopLoaderSystem::OnBuyBtnPressed() {
  int price = 0;
  // Tested again at the press, since the balance or the inventory may have changed since the
  // button was shown.
  if (!TryBuy(lastChosenKey, price)) return;
  // The balance, the item and the worn key reach the store in the save of the equip below.
  player->Currencies.Money(player->Currencies.Money() - price);
  // Comes before TryEquip, which would otherwise only preview the item and skip the save.
  InventoryManager::GetInstance().AddItem(lastChosenKey);
  game->shopCallBacks.OnBuyNewSkin.Invoke();
  TryEquip(lastChosenKey, lastChosenDB);
  OnBuySuccess.Invoke();
  auto& missions = platform::SignalHub::Get<tovarn::DailyMissionSignal>();
  if (IsCharacterCatalogue(lastChosenDB)) missions.Dispatch(tovarn::EDailyMissionType::GetCharacterSkin);
  if (IsBallCatalogue(lastChosenDB)) missions.Dispatch(tovarn::EDailyMissionType::GetBallSkin);
}

// Wears an owned item and refreshes its cell, or leaves an item that is not owned unworn; the
// preview is raised in both cases. The item must belong to the named catalogue, otherwise nothing
// happens beyond the log entry.
void ShopLoaderSystem::TryEquip(const std::string& itemKey, const std::string& dbKey) {
  const ShopItemDB* catalogue = FindCatalogue(dbKey);
  const ShopItemData* item = catalogue ? catalogue->Find(itemKey) : nullptr;
  if (!item) {
    platform::Log::Error("Cannot wear \"" + itemKey + "\" from \"" + dbKey +
                         "\": no such item in that catalogue; nothing changes");
    return;
  }
  if (InventoryManager::GetInstance().HasItem(itemKey)) {
    const platform::Ref<ShopLoaderSystem> self(this);
    EquipmentManager::GetInstance().Equip(itemKey, dbKey, [self, itemKey] {
      if (self) self->SetItemStatus(itemKey, EEquipmentStatus::Bought);
    });
    // Asked after Equip, so that the answer reflects the item now worn.
    const EEquipmentStatus status = GetItemStatus(itemKey, dbKey);
    for (const auto& panel : shopPanels)
      if (panel && panel->Key() == dbKey) {
        panel->SwipeToItem(itemKey);
        break;
      }
    // Painted last, so this look stands over any that the callback above has given the cell.
    SetItemStatus(itemKey, status);
    tovarn::Bootstrap::SaveGame();
  }
  RaisePreview(*item, dbKey);
}

// Any key that is not one of the two ball catalogues counts as a character catalogue. These are
// the preview events; the worn skin is announced separately in OnEquipped.
void ShopLoaderSystem::RaisePreview(const ShopItemData& item, const std::string& dbKey) {
  if (!IsBallCatalogue(dbKey)) {
    game->shopCallBacks.OnPreviewCharacterSkinChagnge.Invoke(item.ItemObject());
    return;
  }
  const BallSkinObjects& objects = BallSkin(item);
  game->shopCallBacks.OnPreviewBallSkinChagnge.Invoke(objects.main, objects.secondary);
}

// Draws a random common item of the current catalogue that the inventory allows as a reward, then
// grants it if the video is watched to the end. With no candidate left, no video is shown.
void ShopLoaderSystem::UnlockRandom() {
  ShopItemDB* catalogue = FindCatalogue(lastChosenDB);
  if (!catalogue) return;
  const InventoryManager& inventory = InventoryManager::GetInstance();
  std::vector<std::string> candidates;
  for (const ShopItemData& item : catalogue->GetElements())
    if (inventory.CanSetAsReward(item.key) && item.ERarity == ERarity::common) candidates.push_back(item.key);
  if (candidates.empty()) return;
  const std::string chosen =
      candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
  RewardLoadManager* videos = RewardLoadManager::Instance();
  if (!videos) throw std::logic_error("The scene has no RewardLoadManager");
  // The catalogue is the one shown when the video was asked for.
  const std::string dbKey = lastChosenDB;
  const platform::Ref<ShopLoaderSystem> self(this);
  // The item and its catalogue are captured by value: the player may change tabs during the video,
  // which overwrites lastChosenDB. An unwatched video grants nothing.
  videos->ShowRewardedVideo([self, chosen, dbKey](bool watched) {
    if (!watched || !self) return;
    auto& missions = platform::SignalHub::Get<tovarn::DailyMissionSignal>();
    if (self->IsCharacterCatalogue(dbKey)) missions.Dispatch(tovarn::EDailyMissionType::GetCharacterSkin);
    if (self->IsBallCatalogue(dbKey)) missions.Dispatch(tovarn::EDailyMissionType::GetBallSkin);
    // As with a purchase, ownership comes first so that TryEquip wears the item instead of only
    // previewing it.
    InventoryManager::GetInstance().AddItem(chosen);
    self->game->shopCallBacks.OnBuyNewSkin.Invoke();
    self->TryEquip(chosen, dbKey);
  });
}

void ShopLoaderSystem::GetMoreMoney(platform::Transform* startCoinsTransform) {
  RewardLoadManager* videos = RewardLoadManager::Instance();
  if (!videos) throw std::logic_error("The scene has no RewardLoadManager");
  const platform::Ref<ShopLoaderSystem> self(this);
  // Both the shop and the start transform are held as Refs across the video. Without the shop
  // nothing is paid; without the transform the coins are still paid and null is passed on as their
  // start.
  const platform::Ref<platform::Transform> start(startCoinsTransform);
  videos->ShowRewardedVideo([self, start](bool watched) {
    if (watched && self) self->AddMoneyreward(kMoreMoneyReward, start.Get());
  });
}

void ShopLoaderSystem::AddMoneyreward(int addAmmount, platform::Transform* spawnTrans) {
  // Checked here and not in OnInit, because only paying coins needs this catalogue; the rest of
  // the shop works without it.
  if (!dailyMissionsDB) throw std::logic_error("ShopLoaderSystem needs its dailyMissionsDB to pay coins");
  auto reward = std::make_shared<tovarn::MissionReward>();
  reward->Ammount = addAmmount;
  std::shared_ptr<tovarn::MissionReward> coins;
  const RewardCreator::RewardCallback grant = RewardCreator::GetRewardCallback(
      reward, *characterSkinDB, *dailyMissionsDB, tovarn::ERewardType::Currency, coins, addAmmount);
  if (grant) grant(this, {});
  CoinsSpawner::SpawnToMoneyHolder(*game, spawnTrans);
}

// Lights the shop button when some item of the plain ball catalogue can be had; the other
// catalogues do not count. The price must be strictly below the balance: with 300 coins an item at
// 299 counts and one at 300 does not. It runs at the start and whenever the shop is closed.
void ShopLoaderSystem::TryNotifyIfSmthAvailable() {
  const InventoryManager& inventory = InventoryManager::GetInstance();
  bool available = false;
  for (const ShopItemData& item : ballSkinDB->GetElements())
    available = available || (item.Price() < player->Currencies.Money() && inventory.CanSetAsReward(item.key));
  // A null material takes the shine off again when nothing is available.
  const std::shared_ptr<platform::Material> shine = available ? ShiningMat : nullptr;
  if (notificationImg) notificationImg->gameObject().SetActive(available);
  if (shakeBtnAnimator) shakeBtnAnimator->SetBool("IfShake", available);
  if (btnBackgrndImg) btnBackgrndImg->material = shine;
  if (btnIcon) btnIcon->material = shine;
}

// Shows the panel at the index, hides the others, matches the tabs and then announces the index.
// OnChangePanel hears that announcement and must not call back into this method, or the two would
// never end.
void ShopLoaderSystem::SetActivePanel(int ind) {
  for (size_t i = 0; i < shopPanels.size(); ++i) {
    if (!shopPanels[i]) continue;
    if (static_cast<int>(i) == ind) {
      shopPanels[i]->Activate();
    } else {
      shopPanels[i]->Dectivate();
    }
  }
  for (size_t i = 0; i < choosePanelBtns.size(); ++i)
    if (choosePanelBtns[i]) choosePanelBtns[i]->SetStatus(static_cast<int>(i) == ind);
  game->shopCallBacks.OnChangeShopPanel.Invoke(ind);
}

void ShopLoaderSystem::SetActivePanel(const std::string& key) {
  // A key that matches no panel falls back to the first one.
  int index = 0;
  for (size_t i = 0; i < shopPanels.size(); ++i)
    if (shopPanels[i] && shopPanels[i]->Key() == key) index = static_cast<int>(i);
  SetActivePanel(index);
  game->shopCallBacks.OnChangeShopPanel.Invoke(index);
}

// Moves the selection to the newly shown catalogue, taking the item worn there as the chosen one.
// Indices outside AllShopDBs are ignored, since the event is shared through GameData.
void ShopLoaderSystem::OnChangePanel(int panelInd) {
  if (panelInd < 0 || panelInd >= static_cast<int>(AllShopDBs.size())) return;
  const ShopItemDB& catalogue = *AllShopDBs[static_cast<size_t>(panelInd)];
  lastChosenDB = catalogue.DBKey();
  lastChosenKey = EquipmentManager::GetInstance().EquippedAtSlot(lastChosenDB);
  const auto& items = catalogue.elementsList;
  // The first item's rarity stands for the whole catalogue: random unlocking is offered only if
  // that item is common, and never for an empty catalogue.
  OnChangedPanel.Invoke(!items.empty() && items.front().ERarity == ERarity::common);
}

void ShopLoaderSystem::ShowItemActionOptions(int itemPrice, bool ifAllow, bool ifCanAfford) {
  platform::Button* buy = screen->BuyButton();
  if (!buy) return;
  // The search includes inactive objects, because the button may still be hidden when its price is
  // written.
  if (auto* label = buy->GetComponentInChildren<platform::Text>(true)) label->text = std::to_string(itemPrice);
  platform::SetShown(buy, ifAllow);
  buy->interactable = ifCanAfford;
}

void ShopLoaderSystem::HideBuyBtn() { platform::SetShown(screen->BuyButton(), false); }

// After a tab change Buy stays hidden until an item is pressed, so it cannot offer the price of an
// item from the previous tab.
void ShopLoaderSystem::ResetChoosenItem(bool allowUnlockRandom) {
  platform::SetShown(screen->UnlockRandomBtn(), allowUnlockRandom);
  platform::SetShown(screen->BuyButton(), false);
  platform::SetShown(screen->GetMoneyButton(), false);
}

bool ShopLoaderSystem::IsBallCatalogue(const std::string& dbKey) const {
  return dbKey == ballSkinDB->DBKey() || dbKey == epicBallSkinDB->DBKey();
}

bool ShopLoaderSystem::IsCharacterCatalogue(const std::string& dbKey) const {
  return dbKey == characterSkinDB->DBKey() || dbKey == epicCharacterSkinDB->DBKey();
}

const ShopItemData* ShopLoaderSystem::FindItem(const std::string& itemKey) const {
  auto found = itemsDataDict.find(itemKey);
  if (found != itemsDataDict.end()) return found->second;
  // Before the panels are built the catalogues answer themselves.
  for (const ShopItemDB* catalogue : {ballSkinDB, epicBallSkinDB, characterSkinDB, epicCharacterSkinDB})
    if (const ShopItemData* item = catalogue ? catalogue->Find(itemKey) : nullptr) return item;
  return nullptr;
}

// Searches AllShopDBs, not the four named catalogues, so one left out of that list cannot be worn
// from: TryEquip gets null and logs an error.
ShopItemDB* ShopLoaderSystem::FindCatalogue(const std::string& dbKey) const {
  for (ShopItemDB* catalogue : AllShopDBs)
    if (catalogue && catalogue->DBKey() == dbKey) return catalogue;
  return nullptr;
}

// Returns the real objects of a ball skin, made on first use and kept by item key. Previewing and
// then wearing a skin therefore uses the same instances instead of adding new ones each time.
const ShopLoaderSystem::BallSkinObjects& ShopLoaderSystem::BallSkin(const ShopItemData& item) {
  auto found = ballSkinObjects_.find(item.key);
  if (found != ballSkinObjects_.end()) return found->second;
  if (!skinObjectsHolder_) {
    // Templates made real but never shown: the skin systems read their meshes and materials.
    platform::GameObject& holder = platform::CreateGameObject("ShopSkinObjects");
    // Deactivated before the first skin is created under it, so no template shows up in the scene.
    holder.SetActive(false);
    skinObjectsHolder_ = holder;
  }
  BallSkinObjects objects;
  if (item.ItemObject()) objects.main = &platform::Instantiate(*item.ItemObject(), &skinObjectsHolder_->transform());
  // Null entries are left out, so the list may be shorter than the item's own.
  for (const platform::Prefab* further : item.ItemSecondaryObjects())
    if (further) objects.secondary.push_back(&platform::Instantiate(*further, &skinObjectsHolder_->transform()));
  return ballSkinObjects_.emplace(item.key, std::move(objects)).first->second;
}

}  // namespace vendaloo
