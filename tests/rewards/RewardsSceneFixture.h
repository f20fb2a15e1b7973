/*
 * Builds a small running game in the constructor and clears its static state in the destructor, so
 * a derived test starts one frame into a fresh scene. Make hands the same three records to the
 * systems under test. A changed balance reaches the counter's text through OnMoneyChange, while
 * saves, animator triggers, added items and equipment are caught in lists for the tests to
 * compare. Order counts: statics are reset before anything is registered, and the screens exist
 * before the UIManager.
 */
#pragma once
// A small scene for the reward systems: the shared overlay with its money counter (an animator
// that records its triggers), the loading and fight screens, the event hub, the shop managers
// filled for one load with a ball catalogue, and a mission list whose first coin mission has the
// coin pictures. Systems are made and injected with the fixture's records; saves are recorded
// with the balance they hold.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/events/EventManager.h"
#include "framework/injection/InjectionsInstaller.h"
#include "framework/records/GameConfig.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/screens/CommonCanvasComponent.h"
#include "framework/screens/GameUIScreen.h"
#include "framework/screens/LoadingUIScreen.h"
#include "framework/screens/MoneyCounter.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/CoinsSpawner.h"
#include "model/DailyMissionsDB.h"
#include "model/EquipmentManager.h"
#include "model/InventoryManager.h"
#include "model/ShopItemDB.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Prefs.h"
#include "platform/Time.h"
#include "platform/animation/Animator.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace vendaloo::testing {

// Derived fixtures add their systems in their own constructors, when this scene is already
// complete. Make ticks a frame, so a test's frame count starts after the last call to it.
class RewardsSceneTest : public ::testing::Test {
 protected:
  RewardsSceneTest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Time::Reset();
    tovarn::ResetRunStatics();
    CoinsSpawner::ClearQueue();
    // After the reset, which clears the template registry.
    coinTemplate = &platform::PrefabRegistry::Register("TestCoin", [](platform::GameObject& root) {
      platform::RectTransform::Of(root).SetSize({60, 60});
      root.AddComponent<platform::Image>();
    });
    platform::CreateGameObject("EventManager").AddComponent<tovarn::EventManager>();

    canvas = &platform::CreateGameObject("Canvas");
    canvas->AddComponent<platform::Canvas>();
    platform::GameObject& counter = platform::CreateGameObject("MoneyCounter", &canvas->transform());
    counter.transform().SetPosition({1000, 1850, 0});
    moneyText = &platform::CreateGameObject("Amount", &counter.transform()).AddComponent<platform::Text>();
    auto& animator = counter.AddComponent<platform::Animator>();
    // The lambda copies the pointer, which refers to a string literal and so stays valid after the
    // loop.
    for (const char* trigger : {"Show", "Return"})
      animator.OnTrigger(trigger, [this, trigger](platform::Animator&) { triggers.push_back(trigger); });
    overlay = &canvas->AddComponent<tovarn::CommonCanvasComponent>();
    overlay->moneyAnimator = platform::Ref<platform::Animator>(animator);
    overlay->moneyText = platform::Ref<platform::Text>(moneyText);
    Screen<tovarn::LoadingUIScreen>("LoadingScreen", tovarn::EGamestate::Loading);
    Screen<tovarn::GameUIScreen>("GameScreen", tovarn::EGamestate::Game);
    platform::CreateGameObject("UIManager").AddComponent<tovarn::UIManager>();

    balls.dbKey = "balls";
    for (const char* key : {"ball0", "ball1", "ball2"}) {
      ShopItemData& item = balls.elementsList.emplace_back();
      item.key = key;
      item.RewardFill = &skinFill;
    }
    DailyMission& coins = missions.elementsList.emplace_back();
    coins.key = "coins100";
    coins.missionReward.SpriteFill = &coinFill;
    DailyMission& skin = missions.elementsList.emplace_back();
    skin.key = "skin";
    skin.missionReward.eRewardType = tovarn::ERewardType::Skin;
    // Owning ball0 matches the starting value of worn and leaves ball1 and ball2 to be won.
    LoadManagers({"ball0"});

    // Added after the first LoadManagers, so a save made while setting up would not enter the
    // list.
    tovarn::Bootstrap::OnSaveEvent.Add([this] { savedMoney.push_back(player->Currencies.Money()); });
    // Ties the text to the balance: after a test calls Money(40), the counter stands at 40 without
    // further help.
    player->Currencies.OnMoneyChange.Add(
        [this](int money) { tovarn::MoneyCounter::Of(*moneyText).ShowBalance(money); });
    engine.Tick(kFrame);
  }
  ~RewardsSceneTest() override {
    // Both calls run before the members are destroyed, while the engine and its objects still
    // exist.
    CoinsSpawner::ClearQueue();
    tovarn::ResetRunStatics();
  }

  static constexpr float kFrame = 1.0f / 50.0f;

  template <class S>
  void Screen(const char* name, tovarn::EGamestate type) {
    platform::GameObject& root = platform::CreateGameObject(name, &canvas->transform());
    platform::CreateGameObject("View", &root.transform());
    auto& screen = root.AddComponent<S>();
    screen.type = type;
    screen.commonCanvasComponent = platform::Ref<tovarn::CommonCanvasComponent>(overlay);
  }
  // A system of the scene, injected and started.
  template <class T>
  T& Make() {
    // The system is injected before its first frame. OnInit is left to the test, because prefabs
    // and catalogues have to be assigned between the two.
    T& system = platform::CreateGameObject(typeid(T).name()).template AddComponent<T>();
    tovarn::InjectionsInstaller::Inject({&system}, {player.get(), config.get(), game.get()});
    engine.Tick(kFrame);
    return system;
  }
  void LoadManagers(const std::vector<std::string>& owned) {
    // The managers are singletons, so a test can call this again to give them another set of owned
    // skins. The new Load is built before the old one is destroyed, and the fixture keeps it
    // because the managers are initialised with a reference to it.
    load = std::make_unique<Load>();
    InventoryManager::GetInstance().Init(*load, owned,
                                         [this](const std::string& key) {
                                           // An added item goes to two places: the player's
                                           // record, as in the game, and the list in which the
                                           // tests look for duplicates.
                                           player->Inventory.push_back(key);
                                           added.push_back(key);
                                         },
                                         {}, {});
    EquipmentManager::GetInstance().Init(
        *load, {"balls"},
        [this](const std::string& slot, const std::string& item) {
          equipped.push_back(slot + ":" + item);
          // Putting an item on saves the game, so it also leaves an entry in savedMoney.
          tovarn::Bootstrap::SaveGame();
        },
        worn);
  }
  void Frames(int count) { engine.Ticks(count, kFrame); }
  // Gives the number on display, which lags behind the balance while a grant is counting up.
  int Shown() const { return tovarn::MoneyCounter::Of(*moneyText).shown(); }

  // Carries no data; its lifetime marks one load.
  class Load : public platform::Object {};

  platform::Engine engine;
  std::shared_ptr<tovarn::PlayerData> player = std::make_shared<tovarn::PlayerData>();
  std::shared_ptr<tovarn::GameConfig> config = std::make_shared<tovarn::GameConfig>();
  std::shared_ptr<tovarn::GameData> game = std::make_shared<tovarn::GameData>();
  std::unique_ptr<Load> load;
  platform::GameObject* canvas = nullptr;
  tovarn::CommonCanvasComponent* overlay = nullptr;
  platform::Text* moneyText = nullptr;
  ShopItemDB balls;
  DailyMissionsDB missions;
  platform::Sprite coinFill, skinFill;
  // One entry for the one slot, "balls". It is handed to the EquipmentManager, and tests read the
  // worn item back from it.
  std::array<std::string, 1> worn{"ball0"};
  std::vector<std::string> triggers, added, equipped;
  std::vector<int> savedMoney;  // the balance at each save
  // Refers to a template in the registry, which the reset clears, so it must not be used after
  // that.
  const platform::Prefab* coinTemplate = nullptr;
};

}  // namespace vendaloo::testing
