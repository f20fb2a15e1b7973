/*
 * Builds screens and a UIManager by hand and checks, through active flags and the shared
 * background image, what opening, closing and looking up screens does. Where a manager is used,
 * the screens are added before it, because it fills its static registries while it wakes; after
 * that the tests drive it through static functions. One test also starts the whole core, to follow
 * money from the stored record to the overlay's text. The layout test at the end borrows the
 * fixture for its scene and frames and needs no manager.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "framework/StateProbes.h"
#include "framework/screens/CommonCanvasComponent.h"
#include "framework/screens/LoadingUIScreen.h"
#include "framework/screens/ShopUIScreen.h"
#include "framework/screens/UIElementSystem.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace tovarn {
namespace {

using namespace tovarn::testing;

class UIManagerTest : public FrameworkTest {
 protected:
  // The view child exists before the component is added, so the screen can find its visual root.
  // The key is set only after AddComponent, so the screen has to be finished before a manager
  // wakes and registers it by type.
  template <class S = UIScreen>
  S& AddScreen(EGamestate type) {
    platform::GameObject& object = platform::CreateGameObject("Screen " + FramerokExtensions::GetName(type));
    platform::CreateGameObject("view", &object.transform());
    auto& screen = object.AddComponent<S>();
    screen.type = type;
    return screen;
  }
  UIManager& AddManager() {
    platform::GameObject& object = platform::CreateGameObject("UI");
    auto& background = platform::CreateGameObject("background").AddComponent<platform::Image>();
    backgroundImage = &background;
    // Wired as the scene does it, before the manager wakes and takes it up.
    object.SetActive(false);
    auto& manager = object.AddComponent<UIManager>();
    manager.backgroundScreen = platform::Ref<platform::Image>(background);
    // Waking happens inside this call, so the registries are filled by the time the manager is
    // returned.
    object.SetActive(true);
    return manager;
  }
  // Reads the flag of the visual root, not of the object that carries the component. Being
  // activeSelf, it ignores whether a parent is inactive.
  static bool Shown(const UIScreen& screen) { return screen.screen->activeSelf(); }

  // Null until AddManager has run.
  platform::Image* backgroundImage = nullptr;
};

TEST_F(UIManagerTest, OpenScreenClosesEveryOtherScreenAndSetsTheBackground) {
  auto& drawing = AddScreen(EGamestate::Drawing);
  auto& settings = AddScreen(EGamestate::Settings);
  auto& game = AddScreen(EGamestate::Game);
  platform::Sprite sky;
  game.backgroundSprite = &sky;
  game.backgroundColor = platform::Color(0.2f, 0.3f, 0.4f);
  game.useBackground = false;
  drawing.useBackground = true;
  AddManager();

  UIManager::OpenScreen(EGamestate::Drawing);
  // Opens on top of what is there: Drawing stays visible, whereas the plain OpenScreen below
  // closes both.
  UIManager::OpenScreenAdditionaly(EGamestate::Settings);
  EXPECT_TRUE(Shown(drawing));
  EXPECT_TRUE(Shown(settings));
  EXPECT_FALSE(Shown(game));
  EXPECT_TRUE(backgroundImage->gameObject().activeSelf());

  UIManager::OpenScreen(EGamestate::Game);
  EXPECT_FALSE(Shown(drawing));
  EXPECT_FALSE(Shown(settings));
  EXPECT_TRUE(Shown(game));
  // Without a background of its own the shared one hides, but still takes the picture and colour.
  EXPECT_FALSE(backgroundImage->gameObject().activeSelf());
  // Compared by address, so it must be this very sprite and not an equal one.
  EXPECT_EQ(backgroundImage->sprite, &sky);
  EXPECT_EQ(backgroundImage->color, platform::Color(0.2f, 0.3f, 0.4f));

  UIManager::OpenScreen(EGamestate::Shop);  // no screen: everything closes, the background stays
  EXPECT_FALSE(Shown(game));
  EXPECT_EQ(backgroundImage->sprite, &sky);
}

// Works without a manager: the two lists belong to the screen itself and are handled by its own
// Open and Close.
TEST_F(UIManagerTest, HideAndShowListsActOnOpenAndClose) {
  auto& screen = AddScreen(EGamestate::Menu);
  platform::GameObject& hidden = platform::CreateGameObject("hidden on open");
  platform::GameObject& shown = platform::CreateGameObject("shown on close");
  // Starts inactive, otherwise the check after Close would pass without the list doing anything.
  shown.SetActive(false);
  screen.elementsToHideOnOpen = {platform::Ref<platform::GameObject>(hidden)};
  screen.elementsToShowOnHide = {platform::Ref<platform::GameObject>(shown)};
  screen.Open();
  EXPECT_FALSE(hidden.activeSelf());
  screen.Close();
  EXPECT_TRUE(shown.activeSelf());
  EXPECT_FALSE(Shown(screen));
}

TEST_F(UIManagerTest, RegistryRefusesDuplicatesAndMissingKeys) {
  AddScreen(EGamestate::Menu);
  auto& shop = AddScreen<ShopUIScreen>(EGamestate::Shop);
  AddManager();
  EXPECT_EQ(&UIManager::GetUIScreen<ShopUIScreen>(), &shop);
  EXPECT_EQ(&UIManager::GetUIScreen(EGamestate::Shop), &shop);
  EXPECT_EQ(UIManager::uiScreens.size(), 1u);  // plain screens are reached by key only
  // Adding or closing a screen needs a registered key and throws without one, unlike OpenScreen,
  // which accepts an unknown key and just closes the rest.
  EXPECT_THROW(UIManager::OpenScreenAdditionaly(EGamestate::Cheats), std::out_of_range);
  EXPECT_THROW(UIManager::CloseScreen(EGamestate::Cheats), std::out_of_range);
  EXPECT_THROW(UIManager::GetUIScreen<LoadingUIScreen>(), std::out_of_range);

  AddScreen(EGamestate::Menu);
  // This object is active from the start, so the manager wakes during AddComponent and the refusal
  // of the second Menu screen comes straight out of that call.
  EXPECT_THROW(platform::CreateGameObject("UI again").AddComponent<UIManager>(), std::invalid_argument);
}

TEST_F(UIManagerTest, ShopScreenHidesItsGetMoneyButtonWhenRegistered) {
  auto& shop = AddScreen<ShopUIScreen>(EGamestate::Shop);
  platform::GameObject& getMoney = platform::CreateGameObject("get money", &shop.screen->transform());
  shop.getMoneyButton = platform::Ref<platform::Button>(getMoney.AddComponent<platform::Button>());
  // No screen is opened in this test, so registration alone has to hide the button.
  AddManager();
  EXPECT_FALSE(getMoney.activeSelf());
}

TEST_F(UIManagerTest, OverlayShowsTheStoredMoneyAtOnceAndAfterEveryChange) {
  // Stored before the core starts, because the first frame loads the player record from this key.
  platform::Prefs::SetString("saveKey", R"({"Currencies":{"money":75}})");
  auto& loading = AddScreen<LoadingUIScreen>(EGamestate::Loading);
  platform::GameObject& overlayObject = platform::CreateGameObject("overlay");
  auto& overlay = overlayObject.AddComponent<CommonCanvasComponent>();
  overlay.moneyText = platform::Ref<platform::Text>(
      platform::CreateGameObject("money", &overlayObject.transform()).AddComponent<platform::Text>());
  platform::GameObject& restart = platform::CreateGameObject("restart", &overlayObject.transform());
  overlay.restartTrigger = platform::Ref<platform::EventTrigger>(restart.AddComponent<platform::EventTrigger>());
  loading.commonCanvasComponent = platform::Ref<CommonCanvasComponent>(overlay);
  AddManager();
  auto& state = AddState(EGamestate::Loading, {});
  auto& system = AddSystem<UIElementSystem>(state);
  AddCore({EGamestate::Loading});
  Frames(1);
  EXPECT_EQ(overlay.moneyText->text, "75");

  // Relies on the player record being the first injected item; for an item of another type the
  // cast would give null.
  auto& player = *dynamic_cast<PlayerData*>(Bootstrap::itemsToInject.front().get());
  // No frame runs between the change and the check, so the text has to follow within the call
  // itself.
  player.Currencies.Money(80);
  EXPECT_EQ(overlay.moneyText->text, "80");
  // The argument is the amount to show, not a difference: 80 becomes 3, not 83.
  system.ChangeMoney(3);
  EXPECT_EQ(overlay.moneyText->text, "3");

  loading.SetRestartButton(false);
  EXPECT_FALSE(restart.activeSelf());
  // An assertion rather than an expectation, so that an empty list ends the test before element 0
  // is read.
  ASSERT_EQ(overlay.restartTrigger->triggers.size(), 1u);
  EXPECT_EQ(overlay.restartTrigger->triggers[0].eventID, platform::EventTriggerType::PointerClick);
}

}  // namespace
}  // namespace tovarn

#include "framework/screens/LayouRebuilder.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace tovarn {
namespace {

TEST_F(UIManagerTest, LayouRebuilderLaysOutAtStartAndShortlyAfterEnabling) {
  platform::GameObject& row = platform::CreateGameObject("row");
  platform::RectTransform::Of(row).SetSize({400, 100});
  auto& layout = row.AddComponent<platform::HorizontalLayoutGroup>();
  layout.spacing = 10;
  platform::GameObject& first = platform::CreateGameObject("a", &row.transform());
  platform::RectTransform::Of(first).SetSize({100, 100});
  platform::GameObject& second = platform::CreateGameObject("b", &row.transform());
  platform::RectTransform::Of(second).SetSize({100, 100});
  row.AddComponent<LayouRebuilder>();
  Frames(1);
  const float placed = platform::RectTransform::Of(second).anchoredPosition().x -
                       platform::RectTransform::Of(first).anchoredPosition().x;
  // The first child's width of 100 plus the spacing of 10. Taking the difference of two positions
  // keeps the row's own origin out of the result.
  EXPECT_FLOAT_EQ(placed, 110);

  layout.spacing = 30;
  row.SetActive(false);
  row.SetActive(true);
  // Read after enabling but before any frame. The later difference of 20, from spacing 10 to 30,
  // therefore also shows that enabling does not lay out at once; had it done so, the difference
  // would be 0.
  const float before = platform::RectTransform::Of(second).anchoredPosition().x;
  Frames(6);  // 0.12 s
  EXPECT_FLOAT_EQ(platform::RectTransform::Of(second).anchoredPosition().x - before, 20);
}

}  // namespace
}  // namespace tovarn
