/*
 * Puts together the scene objects of the rewards and gives the reward systems their scene values.
 * The win chain is built under the win panel, while the confirm dialog and the waiting screen go
 * on a canvas of their own. Components whose creation handler reads these references are added
 * with the handler held back until their fields are set. The Configure functions hand over plain
 * pointers and numbers; the systems get no ownership, so the catalogues, templates and coin prefab
 * must outlive them.
 */
#include "scene/RewardsStage.h"

#include "model/CompositePanel.h"
#include "model/ConfirmPanel.h"
#include "model/RewardLoadManager.h"
#include "platform/Engine.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "rewards/InitPlayerRewardSystem.h"
#include "rewards/RewardGetterSystem.h"
#include "rewards/SpawnMoneySystem.h"
#include "scene/MultiplierPanelBuilder.h"
#include "scene/RewardContent.h"
#include "scene/RewardPanelsView.h"
#include "scene/RewardSprites.h"
#include "scene/SceneBuilding.h"
#include "scene/ShopCatalogues.h"

namespace vendaloo {

namespace {

using platform::Color;
using platform::GameObject;
using platform::UiKit;
using platform::UiPalette;

constexpr int kOverlaysOrder = 100;  // above the screens and the shared overlay
constexpr float kCoinPixels = 120;
constexpr float kAnimDelay = 0.08f;
constexpr float kCanCloseDelay = 3.0f;

void BuildWaitingScreen(platform::Transform& canvas) {
  // The loader sits on an object of its own, outside the screen, so switching the screen off
  // doesn't switch the loader off with it.
  GameObject& manager = platform::CreateGameObject("RewardLoadManager");
  GameObject& screen = UiKit::Node(canvas, "WaitingScreen", {{0.5f, 0.5f}, {0, 0}, {1080, 1920}});
  platform::RectTransform::Of(screen).StretchToParent();
  // Takes every tap while the player waits.
  auto& shade = screen.AddComponent<platform::Image>();
  shade.color = Color(0.04f, 0.05f, 0.10f, 0.92f);
  UiKit::Label(screen.transform(), "Title", "Loading the video...", {{0.5f, 0.5f}, {0, 260}, {1000, 140}}, 64);
  GameObject& spinner = UiKit::Node(screen.transform(), "Spinner", {{0.5f, 0.5f}, {0, 20}, {220, 220}});
  auto& picture = spinner.AddComponent<platform::Image>();
  picture.sprite = &SpinnerSprite(0);
  picture.raycastTarget = false;
  platform::Button& close = UiKit::TextButton(screen.transform(), "Close", "CLOSE",
                                              {{0.5f, 0.5f}, {0, -320}, {420, 150}}, UiPalette::kSecondary);
  AddConfigured<RewardLoadManager>(manager, [&](RewardLoadManager& loader) {
    loader.parent = platform::Ref<GameObject>(screen);
    loader.loadingImage = platform::Ref<platform::Image>(picture);
    loader.closeBtn = platform::Ref<platform::Button>(close);
    loader.animDelay = kAnimDelay;
    loader.canCloseDelay = kCanCloseDelay;
    // In index order, so that stepping through the list moves the lit dot round the circle. The
    // sprites are held for the whole run, so plain pointers stay valid.
    for (int i = 0; i < kSpinnerPictures; ++i) loader.sprites.push_back(&SpinnerSprite(i));
  });
  // Screen and button are hidden only after the loader has been set up with them. The button has a
  // switch of its own, so showing the screen alone doesn't bring it up.
  close.gameObject().SetActive(false);
  screen.SetActive(false);
}

void BuildConfirmDialog(platform::Transform& canvas) {
  GameObject& holder = UiKit::Node(canvas, "ConfirmPanel", {{0.5f, 0.5f}, {0, 0}, {1080, 1920}});
  platform::RectTransform::Of(holder).StretchToParent();
  // ConfirmPanel lives on the holder and gets this child to turn on and off, so the component's
  // own object stays active while the dialog is hidden.
  GameObject& dialog = UiKit::Node(holder.transform(), "Dialog", {{0.5f, 0.5f}, {0, 0}, {1080, 1920}});
  platform::RectTransform::Of(dialog).StretchToParent();
  dialog.AddComponent<platform::Image>().color = Color(0, 0, 0, 0.5f);
  UiKit::Panel(dialog.transform(), "Panel", {{0.5f, 0.5f}, {0, 0}, {860, 520}});
  UiKit::Label(dialog.transform(), "Question", "Are you sure?", {{0.5f, 0.5f}, {0, 120}, {800, 120}}, 72);
  // The two buttons are placed 400 apart and are 340 wide, which leaves a gap of 60 between them.
  platform::Button& agree = UiKit::TextButton(dialog.transform(), "Yes", "YES",
                                              {{0.5f, 0.5f}, {-200, -110}, {340, 150}}, UiPalette::kSuccess);
  platform::Button& decline =
      UiKit::TextButton(dialog.transform(), "No", "NO", {{0.5f, 0.5f}, {200, -110}, {340, 150}}, UiPalette::kDanger);
  AddConfigured<ConfirmPanel>(holder, [&](ConfirmPanel& panel) {
    panel.agreeBtn = platform::Ref<platform::Button>(agree);
    panel.declineBtn = platform::Ref<platform::Button>(decline);
    panel.turnMeOnOff = platform::Ref<GameObject>(dialog);
  });
}

}  // namespace

const platform::Prefab& RegisterCoinTemplate() {
  // Returns the earlier registration if there is one, so several systems can ask for the template
  // without registering it twice.
  if (const platform::Prefab* registered = platform::PrefabRegistry::Find(kCoinTemplateName)) return *registered;
  return platform::PrefabRegistry::Register(kCoinTemplateName, [](GameObject& root) {
    platform::RectTransform::Of(root).SetSize({kCoinPixels, kCoinPixels});
    auto& image = root.AddComponent<platform::Image>();
    image.sprite = &CoinSprite();
    // Flying coins must not catch taps meant for what lies beneath them.
    image.raycastTarget = false;
  });
}

void BuildWinChain(GameObject& winPanel) {
  // Opened before the root component is added, so that its creation handler waits until the
  // chain's panels are its children.
  platform::DeferredAwake deferred(winPanel.scene());
  auto& root = winPanel.AddComponent<CompositePanel>();
  root.addEventTriggerOnMain = false;
  // The chain, in the order the player meets it. The multiplier panel pays the level's coins,
  // so the plain claim panel, which would show "+0" after it, is not part of it.
  BuildMultiplierPanel(root.transform(), *LoadShopCatalogues().pilots, RewardTemplatesAsset());
  BuildChestPanel(winPanel, RewardTemplatesAsset());
  BuildSkinPanel(winPanel);
  deferred.Close(winPanel);
}

void BuildRewardOverlays() {
  GameObject& canvas = platform::CreateGameObject("RewardsCanvas");
  canvas.AddComponent<platform::Canvas>().sortingOrder = kOverlaysOrder;
  // The dialog is made first, so that the waiting screen, a later sibling, lies above it.
  BuildConfirmDialog(canvas.transform());
  BuildWaitingScreen(canvas.transform());
}

void ConfigureRewardGetter(RewardGetterSystem& system) { system.coinPrefab = &RegisterCoinTemplate(); }

void ConfigureInitPlayerReward(InitPlayerRewardSystem& system) {
  const ShopCatalogues& catalogues = LoadShopCatalogues();
  system.charSkinsDB = catalogues.pilots.get();
  system.ballSkinsDB = catalogues.balls.get();
  system.dailyMissionsDB = &RewardTemplatesAsset();
}

void ConfigureSpawnMoney(SpawnMoneySystem& system) {
  system.charSkinsDB = LoadShopCatalogues().pilots.get();
  system.dailyMissionsDB = &RewardTemplatesAsset();
  // The same template as the reward getter's, whichever of the two is configured first.
  system.coinPrefab = &RegisterCoinTemplate();
  system.coinsToSpawn = 50;
  system.switchOffMoneyCounterAtStartTime = 2;
  system.switchOffMoneyCounterTime = 2;
}

}  // namespace vendaloo
