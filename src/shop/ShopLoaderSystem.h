#pragma once
// ShopLoaderSystem: the shop. It fills the inventory and equipment managers from the player
// record, builds one tabbed panel per catalogue, puts the worn skins on the fighter, and handles
// the shop screen's actions: pressing an item (preview, and wear it if owned), buying, unlocking
// a random common item for a rewarded video and coins for a video. It is the only writer of the
// record's Inventory and Equipment, and makes the drawing screen's shop button shake while a
// ball skin is affordable.
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "framework/events/Event.h"
#include "framework/screens/ShopUIScreen.h"
#include "framework/states/GameSystemWithScreen.h"
#include "model/EEquipmentStatus.h"
#include "platform/Ref.h"

namespace platform {
class Animator;
class GameObject;
class Image;
class Material;
class Sprite;
class Transform;
}  // namespace platform

namespace vendaloo {

class ChoosePanelBtn;
class DailyMissionsDB;
class PanelItem;
class ShopItemDB;
class ShopPanel;
class SkinShopUIFactory;
struct ShopItemData;

class ShopLoaderSystem : public tovarn::GameSystemWithScreen<tovarn::ShopUIScreen>, public tovarn::IIniting {
 public:
  using EquipCallback = std::function<void(const std::string& slotKey, const std::string& itemKey)>;

  // Scene values.
  ShopItemDB* ballSkinDB = nullptr;
  ShopItemDB* epicBallSkinDB = nullptr;
  ShopItemDB* characterSkinDB = nullptr;
  ShopItemDB* epicCharacterSkinDB = nullptr;
  const DailyMissionsDB* dailyMissionsDB = nullptr;  // for reward creation
  std::vector<ShopItemDB*> AllShopDBs;               // in tab order
  std::vector<const platform::Sprite*> activePanelSprites;
  std::vector<const platform::Sprite*> inActivePanelSprites;
  // The shop button; its parent is the button's background, whose children are the icon and the badge.
  platform::Ref<platform::Animator> shakeBtnAnimator;
  std::shared_ptr<platform::Material> ShiningMat;
  platform::Ref<SkinShopUIFactory> shopUIFactory;

  // Found or built at initialisation.
  platform::Ref<platform::Image> notificationImg;
  platform::Ref<platform::Image> btnBackgrndImg;
  platform::Ref<platform::Image> btnIcon;
  std::vector<platform::Ref<ShopPanel>> shopPanels;
  std::vector<platform::Ref<ChoosePanelBtn>> choosePanelBtns;
  std::unordered_map<std::string, platform::Ref<PanelItem>> shopUIItemsDict;
  std::unordered_map<std::string, const ShopItemData*> itemsDataDict;
  std::unordered_map<std::string, std::string> panelKeyToDBKey;
  std::string lastChosenKey;
  std::string lastChosenDB;

  tovarn::Event<> OnBuySuccess;
  tovarn::Event<bool> OnChangedPanel;               // the panel offers unlock-random
  tovarn::Event<int, bool, bool> OnItemWasPressed;  // price, buying allowed, affordable

  void OnInit() override;

  // The screen's actions.
  void OnItemPressed(const std::string& itemKey, const std::string& dbKey);
  void OnBuyBtnPressed();
  void UnlockRandom();
  void GetMoreMoney(platform::Transform* startCoinsTransform);
  void TryNotifyIfSmthAvailable();

  // Whether the item can be bought now, and for how much; changes nothing.
  bool TryBuy(const std::string& itemKey, int& moneyChange) const;
  // Wears the item if it is owned; previews it in any case. An item the catalogue lacks is an error.
  void TryEquip(const std::string& itemKey, const std::string& dbKey);
  EEquipmentStatus GetItemStatus(const std::string& itemKey, const std::string& dbKey);
  void SetItemStatus(const std::string& itemKey, EEquipmentStatus status);
  void SetActivePanel(int ind);
  void SetActivePanel(const std::string& key);
  void OnChangePanel(int panelInd);
  // A coin reward of `addAmmount`, flying from `spawnTrans` to the counter.
  void AddMoneyreward(int addAmmount, platform::Transform* spawnTrans);
  void ShowItemActionOptions(int itemPrice, bool ifAllow, bool ifCanAfford);
  void HideBuyBtn();
  void ResetChoosenItem(bool allowUnlockRandom);
  void SetInventoryEquipment(const EquipCallback& callback);

  // The equip callback: puts the skin on the fighter, records the worn key and saves.
  void OnEquipped(const std::string& slotKey, const std::string& itemKey);
  bool IsBallCatalogue(const std::string& dbKey) const;
  bool IsCharacterCatalogue(const std::string& dbKey) const;
  const ShopItemData* FindItem(const std::string& itemKey) const;
  ShopItemDB* FindCatalogue(const std::string& dbKey) const;

 private:
  void FindShopButtonImages();
  void BindScreen();
  void InitInventory();
  void InitEquipment();
  void BuildPanels();
  void SetInitialStatus(const ShopPanel& panel);
  // The scene objects of a ball skin (its main look and further looks), made once a load.
  struct BallSkinObjects {
    platform::GameObject* main = nullptr;
    std::vector<platform::GameObject*> secondary;
  };
  const BallSkinObjects& BallSkin(const ShopItemData& item);
  void RaisePreview(const ShopItemData& item, const std::string& dbKey);

  platform::Ref<platform::GameObject> skinObjectsHolder_;
  std::unordered_map<std::string, BallSkinObjects> ballSkinObjects_;
};

}  // namespace vendaloo
