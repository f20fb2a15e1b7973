// The shop of the real scene, played headless through its screen with the scripted pointer.
#include <gtest/gtest.h>

#include <algorithm>

#include "drawing/BallsPool.h"
#include "drawing/DrawingSystem.h"
#include "framework/events/GameSignals.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/ShopUIScreen.h"
#include "model/BallComponent.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/ShopItemDB.h"
#include "platform/Screen.h"
#include "platform/input/Input.h"
#include "platform/input/PointerScript.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shop/ChoosePanelBtn.h"
#include "shop/ShopSceneFixture.h"
#include "shop/SwitchingShopSystem.h"

namespace vendaloo::testing {
namespace {

using platform::json::Json;

class ShopE2ETest : public ShopSceneTest {
 protected:
  // A press and release on the middle of a widget, as a finger would.
  void Tap(const platform::Component& widget) {
    const glm::vec2 centre = platform::RectTransform::Of(widget.gameObject()).ScreenRect().center();
    const glm::vec2 reference =
        centre * platform::PointerScript::kReferenceSize / glm::vec2(platform::Screen::width, platform::Screen::height);
    platform::PointerScript script;
    script.Press(0, reference).Release(1, reference);
    engine.Module<platform::InputModule>().Play(script);
    engine.Ticks(4, kFrame);
  }
  tovarn::ShopUIScreen& ShopScreen() const { return tovarn::UIManager::GetUIScreen<tovarn::ShopUIScreen>(); }
  platform::Button& BuyButton() const { return *ShopScreen().BuyButton(); }
  platform::Button& CellButton(const std::string& key) const { return *Cell(key).button; }
  void OpenShop() { Tap(*tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>().ShopButton()); }
  void ShowTab(int index) { Tap(*Shop().choosePanelBtns[static_cast<size_t>(index)]->chooseBtn); }
  bool ShopOpen() const { return tovarn::Bootstrap::GetSystem<SwitchingShopSystem>().IsShopOpen(); }

  // The main look's material of a ball skin.
  const std::string& LookName(const std::string& key) const { return Shop().FindItem(key)->ItemObject()->name(); }
  // Draws a short stroke across the middle of the drawing and lets its balls come.
  void DrawStroke() {
    platform::PointerScript script;
    script.Press(0, {300, 770});
    for (int i = 1; i <= 20; ++i) script.Move(i, {300.0f + i * 20, 770});
    script.Release(21, {700, 770});
    engine.Module<platform::InputModule>().Play(script);
    engine.Ticks(80, kFrame);
  }
  std::vector<BallComponent*> ActiveBalls() const {
    std::vector<BallComponent*> balls;
    for (const auto& ball : Game().playerPlane->ballsComponents)
      if (ball && ball->gameObject().activeInHierarchy()) balls.push_back(ball.Get());
    return balls;
  }
};

TEST_F(ShopE2ETest, ANewPlayerWearsTheFreeSkinsFromTheFirstFrame) {
  StartLevel();
  Settle();
  EXPECT_EQ(Stored()["Equipment"], Json::array({"ball0", "body0"}));
  EXPECT_EQ(Stored()["Inventory"], Json::array({"ball0", "body0"}));
  CharacterComponent& pilot = *Game().playerPlane->characterComponent;
  ASSERT_TRUE(pilot.Animator());
  EXPECT_EQ(pilot.Animator()->gameObject().name, Shop().FindItem("body0")->ItemObject()->name());
  ASSERT_FALSE(Game().playersMat.empty());
  EXPECT_EQ(Game().playersMat.front()->name, LookName("ball0"));
  DrawStroke();
  const auto balls = ActiveBalls();
  ASSERT_FALSE(balls.empty());
  for (BallComponent* ball : balls)
    EXPECT_EQ(ball->GetComponent<platform::MeshRenderer>()->sharedMaterial()->name, "BallClassic");
}

TEST_F(ShopE2ETest, BuyingWearingUnlockingThroughTheScreenAndARelaunchKeepsItAll) {
  StartLevel(Record(700, {"ball0", "body0"}, {"ball0", "body0"}));
  Settle();
  int ballMissions = 0;
  platform::SignalHub::Get<tovarn::DailyMissionSignal>().AddListener(
      [&](tovarn::EDailyMissionType type) { ballMissions += type == tovarn::EDailyMissionType::GetBallSkin; });
  OpenShop();
  ASSERT_TRUE(ShopOpen());
  EXPECT_FALSE(Game().playerPlane->gameObject().activeSelf()) << "the fighter makes room for the shop";

  // Balls: ball3 shows its price and can be bought.
  EXPECT_EQ(Cell("ball3").priceText->text, "600");
  EXPECT_EQ(LookOf(Cell("ball3")), "price");
  Tap(CellButton("ball3"));
  ASSERT_TRUE(BuyButton().gameObject().activeInHierarchy());
  EXPECT_TRUE(BuyButton().IsInteractable());
  EXPECT_EQ(BuyButton().GetComponentInChildren<platform::Text>(true)->text, "600");
  Tap(BuyButton());
  // Stored in the frame of the press.
  Json stored = Stored();
  EXPECT_EQ(stored["Currencies"]["money"], 100);
  EXPECT_EQ(std::count(stored["Inventory"].begin(), stored["Inventory"].end(), "ball3"), 1);
  EXPECT_EQ(stored["Equipment"][0], "ball3");
  EXPECT_EQ(LookOf(Cell("ball3")), "worn");
  EXPECT_EQ(LookOf(Cell("ball0")), "check");
  EXPECT_EQ(ballMissions, 1);
  EXPECT_FALSE(BuyButton().gameObject().activeSelf());

  // Pilots: Robot costs more than is left.
  ShowTab(2);
  Tap(CellButton("body2"));
  EXPECT_TRUE(BuyButton().gameObject().activeInHierarchy());
  EXPECT_FALSE(BuyButton().IsInteractable());
  Tap(BuyButton());
  EXPECT_EQ(Player().Currencies.Money(), 100);
  // Epic balls are won only.
  ShowTab(1);
  Tap(CellButton("ballE1"));
  EXPECT_FALSE(BuyButton().gameObject().activeInHierarchy());

  // Unlock random on the balls: an unwatched video gives nothing, a watched one a common ball.
  ShowTab(0);
  platform::Button& unlock = *ShopScreen().UnlockRandomBtn();
  ASSERT_TRUE(unlock.gameObject().activeInHierarchy());
  ads->rewardedWatched = false;
  Tap(unlock);
  EXPECT_EQ(Player().Inventory.size(), 3u);
  ads->rewardedWatched = true;
  Tap(unlock);
  ASSERT_EQ(Player().Inventory.size(), 4u);
  const std::string won = Player().Inventory.back();
  ASSERT_NE(Shop().ballSkinDB->Find(won), nullptr);
  EXPECT_EQ(Shop().ballSkinDB->Find(won)->ERarity, ERarity::common);
  EXPECT_EQ(Player().Equipment[0], won);
  EXPECT_EQ(LookOf(Cell(won)), "worn");
  EXPECT_EQ(ads->Count("ShowRewardedVideo"), 2);

  // Closed: the fighter is back and its strokes wear the new skin.
  Tap(*ShopScreen().CloseButton());
  ASSERT_FALSE(ShopOpen());
  EXPECT_TRUE(Game().playerPlane->gameObject().activeSelf());
  DrawStroke();
  const auto balls = ActiveBalls();
  ASSERT_FALSE(balls.empty());
  const std::string look = LookName(won);
  for (BallComponent* ball : balls) {
    const std::string& worn = ball->GetComponent<platform::MeshRenderer>()->sharedMaterial()->name;
    // A skin of several looks wears them in turns; its main look comes first.
    EXPECT_EQ(worn.rfind(look.substr(0, 6), 0), 0u) << worn;
  }
  EXPECT_EQ(balls.front()->GetComponent<platform::MeshRenderer>()->sharedMaterial()->name, look);

  // Relaunch on the same store: the same record, cells and skins.
  const std::string before = platform::Prefs::GetString(tovarn::kPlayerDataKey);
  std::map<std::string, std::string> looks;
  for (const auto& [key, cell] : Shop().shopUIItemsDict) looks[key] = LookOf(*cell);
  StartLevel();
  Settle();
  // The skin the skin progress works towards is drawn anew at a load once it is owned, and the
  // ball bought here may be it.
  const auto withoutDraws = [](const std::string& text) {
    Json record = WithoutBasePrices(text);
    record["rewardInfo"].erase("SkinReward");
    return record;
  };
  EXPECT_EQ(withoutDraws(platform::Prefs::GetString(tovarn::kPlayerDataKey)), withoutDraws(before));
  for (const auto& [key, cellLook] : looks) EXPECT_EQ(LookOf(Cell(key)), cellLook) << key;
  EXPECT_EQ(Game().playersMat.front()->name, look);
  EXPECT_EQ(Game().playerPlane->characterComponent->Animator()->gameObject().name,
            Shop().FindItem("body0")->ItemObject()->name());
}

}  // namespace
}  // namespace vendaloo::testing
