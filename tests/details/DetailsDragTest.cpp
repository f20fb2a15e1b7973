// Following a drag, the drop decisions, and attaching a detail to a ball.
#include <gtest/gtest.h>

#include "DetailsFixture.h"
#include "model/ShootingComponent.h"
#include "platform/physics/Collider.h"

namespace vendaloo::testing {
namespace {

constexpr glm::vec3 kOutOfSight{0, -1000, 0};

class DetailsDragTest : public DetailsTest {
 protected:
  DetailsDragTest() { Init(1); }  // Gun and Chainsaw

  // A point on the ball away from its centre, as a finger rarely hits the middle.
  glm::vec3 NearEdgeOf(size_t ball) const {
    return ScreenPoint(balls[ball]->transform().position() + glm::vec3(0.1f, 0.08f, 0));
  }
  glm::vec3 Background() const { return ScreenPoint({0, 3, 0}); }

  bool Drag(ItemComponent& item, glm::vec3 point) { return placer->CheckItemPos(&item, point, nullptr); }
  void Release(ItemComponent& item, glm::vec3 point) { placer->CheckItemPosAndSpawn(&item, nullptr, point); }
  // A bounce shows as growth a few frames on; the frames let any bounce run out.
  bool Bounces(ItemComponent& item) {
    Frames(5);
    const bool grew = item.transform().localScale().x > 1.01f;
    Frames(30);
    return grew;
  }
};

TEST_F(DetailsDragTest, TheFingerOffsetScalesWithTheScreensWidth) {
  struct Case {
    int width, height;
    float up;
  };
  for (const Case& c : {Case{1080, 1920, 108}, Case{540, 960, 54}, Case{720, 1600, 72}}) {
    platform::Screen::width = c.width;
    platform::Screen::height = c.height;
    placer->OnInit();
    EXPECT_FLOAT_EQ(events->FingerOffset().y, c.up) << c.width;
    EXPECT_FLOAT_EQ(events->FingerOffset().x, 0);
    // The drag events carry it.
    glm::vec3 seen{0.0f};
    const auto id =
        events->OnDraggingItemUI.Add([&](IAddingMenuItem*, platform::Transform*, glm::vec3 p) { seen = p; });
    events->DraggingItemUI(&Item(0), nullptr, {100, 200, 0});
    events->OnDraggingItemUI.Remove(id);
    EXPECT_FLOAT_EQ(seen.y, 200 + c.up);
  }
  platform::Screen::width = 1080;
  platform::Screen::height = 1920;
}

TEST_F(DetailsDragTest, OverABallTheDetailShowsOnTheHitPointAndBouncesOncePerEntry) {
  ItemComponent& gun = Item(0);
  EXPECT_FALSE(Drag(gun, Background()));
  EXPECT_TRUE(gun.gameObject().activeSelf());
  EXPECT_FALSE(Bounces(gun));

  EXPECT_TRUE(Drag(gun, NearEdgeOf(1)));
  // The anchor on the ball's near surface under the finger.
  EXPECT_NEAR(gun.Anchor()->position().x, 0.1f, 0.02f);
  EXPECT_LT(gun.Anchor()->position().z, 0);
  EXPECT_TRUE(Bounces(gun));
  EXPECT_FLOAT_EQ(gun.transform().localScale().x, 1);
  for (size_t ball : {1u, 0u, 2u}) {
    EXPECT_TRUE(Drag(gun, NearEdgeOf(ball)));
    EXPECT_FALSE(Bounces(gun)) << "a bounce moving over balls, at ball " << ball;
  }
  EXPECT_FALSE(Drag(gun, Background()));
  EXPECT_TRUE(Drag(gun, NearEdgeOf(0)));
  EXPECT_TRUE(Bounces(gun)) << "no bounce on coming back";
}

TEST_F(DetailsDragTest, AReleaseOffTheBallsHidesTheDetailAndKeepsItsSlot) {
  ItemComponent& gun = Item(0);
  Drag(gun, NearEdgeOf(0));
  Release(gun, Background());
  EXPECT_EQ(gun.transform().position(), kOutOfSight);
  EXPECT_EQ(menu->mItems.size(), 2u);
  EXPECT_EQ(screen->ItemsContainer()->childCount(), 2);
  EXPECT_EQ(placer->countItemsInInventory, 2);
  EXPECT_TRUE(haptics->played.empty());
  // It can be taken again.
  EXPECT_TRUE(Drag(gun, NearEdgeOf(0)));
}

TEST_F(DetailsDragTest, DropsAttachEachDetailOnItsBallsCentreAndTheLastOneCompletesTheFighter) {
  events->DrawLine();  // the stroke that showed the menu
  ASSERT_TRUE(screen->uIElementsParent->gameObject().activeSelf());
  ItemComponent& gun = Item(0);
  ItemComponent& saw = Item(1);
  Drag(gun, NearEdgeOf(2));
  Release(gun, NearEdgeOf(2));
  EXPECT_EQ(gun.transform().parent(), &balls[2]->transform());
  EXPECT_LT(glm::length(gun.Anchor()->position() - balls[2]->transform().position()), 1e-4f);
  EXPECT_TRUE(gun.GetComponent<platform::Collider>()->enabled());
  EXPECT_FALSE(game->allDetailsWereAdded);
  EXPECT_EQ(allAdded, 0);
  EXPECT_EQ(screen->ItemsContainer()->childCount(), 1);
  EXPECT_TRUE(screen->uIElementsParent->gameObject().activeSelf());
  // A second release of a detail already out of the menu changes nothing.
  events->ItemToRemove(&gun, NearEdgeOf(0));
  EXPECT_EQ(gun.transform().parent(), &balls[2]->transform());

  Frames(25);  // the haptics' interval
  Drag(saw, NearEdgeOf(0));
  Release(saw, NearEdgeOf(0));
  EXPECT_EQ(saw.transform().parent(), &balls[0]->transform());
  EXPECT_TRUE(game->allDetailsWereAdded);
  EXPECT_EQ(allAdded, 1);
  EXPECT_TRUE(menu->mItems.empty());
  EXPECT_EQ(screen->ItemsContainer()->childCount(), 0);
  const PlaneComponent& fighter = *game->playerPlane;
  ASSERT_EQ(fighter.itemsComponents.size(), 2u);
  EXPECT_EQ(fighter.itemsComponents[0].Get(), &gun);
  EXPECT_EQ(fighter.itemsComponents[1].Get(), &saw);
  ASSERT_EQ(fighter.shootingComponents.size(), 1u);
  EXPECT_EQ(fighter.shootingComponents[0].Get(), gun.GetComponent<ShootingComponent>());
  EXPECT_EQ(haptics->played, (std::vector<std::string>{"Vibrate", "Vibrate"}));
  // The empty menu goes, and a later stroke does not bring it back.
  EXPECT_FALSE(screen->uIElementsParent->gameObject().activeSelf());
  events->DrawLine();
  EXPECT_FALSE(screen->uIElementsParent->gameObject().activeSelf());
}

TEST_F(DetailsDragTest, APartInFrontOfTheBallDoesNotTakeTheDetail) {
  // A seat's box reaching in front of the ball, as the blueprints' seats do.
  platform::GameObject& seat = platform::CreateGameObject("Seat", &game->playerPlane->transform());
  seat.SetLayer(kSpawningObjectsLayer);
  seat.transform().SetPosition({0, 0, -0.3f});
  seat.AddComponent<platform::BoxCollider>().SetSize({0.6f, 0.6f, 0.3f});
  Frames(1);
  ItemComponent& gun = Item(0);
  Drag(gun, NearEdgeOf(1));
  Release(gun, NearEdgeOf(1));
  EXPECT_EQ(gun.transform().parent(), &balls[1]->transform());
}

TEST_F(DetailsDragTest, ADropDuringTheBounceKeepsTheDetailsSize) {
  ItemComponent& gun = Item(0);
  Drag(gun, NearEdgeOf(1));
  Frames(8);  // inside the 0.5 s bounce
  ASSERT_GT(gun.transform().localScale().x, 1.01f);
  Release(gun, NearEdgeOf(1));
  for (int step = 0; step < 3; ++step) {
    EXPECT_NEAR(gun.transform().lossyScale().x, 1, 1e-4f) << "frame " << step * 20;
    Frames(20);
  }
}

}  // namespace
}  // namespace vendaloo::testing
