// The details of the real game scene, played headless with the scripted pointer: a level with
// five levels done, its three details dragged from the menu onto the drawn fighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "details/AddingItemMenuSystem.h"
#include "details/HUDSystem.h"
#include "drawing/DrawingSystem.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameData.h"
#include "framework/states/Bootstrap.h"
#include "framework/states/RunStatics.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "model/ShootingComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Prefs.h"
#include "platform/Signals.h"
#include "platform/input/Input.h"
#include "platform/input/PointerScript.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/services/Services.h"
#include "platform/ui/RectTransform.h"
#include "scene/GameScene.h"

namespace vendaloo {
namespace {

// Plays the real scene without a window, from the drawing of the fighter to the drop of its last
// detail. The fixture stores a record of five completed levels, loads the scene and ticks until
// the drawing state is ready; the helpers then turn world positions and menu slots into screen
// points, which Play feeds to the input module as a timed pointer script. The accessors read the
// shared run statics and rely on that ready state. The test goes in the order the game demands: a
// locked menu, a finished drawing, a missed drop, then three good ones.
constexpr float kStep = 1.0f / 50.0f;
// Where a detail is parked when it is not on the fighter; the test compares it exactly, without a
// tolerance.
constexpr glm::vec3 kOutOfSight{0, -1000, 0};

class DetailsE2ETest : public ::testing::Test {
 protected:
  // The record and the haptics have to be in place before the scene loads. The loop gives up after
  // 200 frames, or 4 s, without failing, so a test has to assert Ready itself.
  DetailsE2ETest() {
    platform::Log::SetQuiet(true);
    platform::Prefs::Use(std::make_unique<platform::MemoryPrefsStore>());
    platform::Prefs::SetString("saveKey", R"({"completedLevelCount": 5})");
    // The services own the object; this pointer is borrowed and ends with the Reset in the
    // destructor.
    haptics = &platform::Services::Install(std::make_unique<platform::ScriptedHaptics>());
    tovarn::ResetRunStatics();
    RegisterGameScene();
    engine.LoadSceneNow(kGameSceneIndex);
    for (int frame = 0; frame < 200 && !Ready(); ++frame) engine.Tick(kStep);
  }
  // The body runs before the engine member is destroyed, so the statics let go while the scene is
  // still alive.
  ~DetailsE2ETest() override {
    tovarn::ResetRunStatics();
    platform::Services::Reset();
  }

  // Finds the record by its type among the injected items and returns null while there is none.
  static tovarn::GameData* FindGame() {
    for (const auto& item : tovarn::Bootstrap::itemsToInject)
      if (auto* game = dynamic_cast<tovarn::GameData*>(item.get())) return game;
    return nullptr;
  }
  static bool Ready() {
    const tovarn::GameData* game = FindGame();
    // The order matters: the game and the current state are checked for null before anything is
    // read through them.
    return game && tovarn::Bootstrap::currentState &&
           tovarn::Bootstrap::GetCurrentGamestate() == tovarn::EGamestate::Drawing && game->playerPlane &&
           game->PlaneToDrawing;
  }
  // Dereferences without a check, so it may be called only once Ready has held.
  tovarn::GameData& Game() const { return *FindGame(); }
  PlaneComponent& Player() const { return *Game().playerPlane; }
  AddingItemMenuSystem& Menu() const { return tovarn::Bootstrap::GetSystem<AddingItemMenuSystem>(); }
  HUDSystem& Hud() const { return tovarn::Bootstrap::GetSystem<HUDSystem>(); }

  static glm::vec2 OnScreen(const glm::vec3& world) {
    return glm::vec2(platform::Camera::main()->WorldToScreenPoint(world));
  }
  // The handlers close up after a successful drop, so slot 0 then means the next detail; at()
  // throws for a slot that is gone.
  glm::vec2 SlotCentre(size_t slot) const {
    return platform::RectTransform::Of(Hud().itemDragHandlers.at(slot)->gameObject()).ScreenRect().center();
  }
  // Where the finger goes so that the dragged point, raised by the offset, is `target`.
  static glm::vec2 FingerFor(glm::vec2 target) {
    // With an offset of (0, 100), a target at (540, 900) needs the finger at (540, 800).
    return target - glm::vec2(tovarn::EventManager::Instance()->FingerOffset());
  }

  // Press at the first point, move through the rest a few pixels a frame, release at the last.
  void Play(const std::vector<glm::vec2>& points, float pixelsPerFrame = 20) {
    platform::PointerScript script;
    long long frame = 0;
    script.Press(frame, points.front());
    for (size_t i = 1; i < points.size(); ++i) {
      // A leg of 100 pixels at 20 a frame takes 5 moves. One of 15 would round down to 0, so the
      // minimum of 1 still gets the pointer to its point.
      const int steps = std::max(1, static_cast<int>(glm::distance(points[i - 1], points[i]) / pixelsPerFrame));
      for (int step = 1; step <= steps; ++step)
        script.Move(++frame, glm::mix(points[i - 1], points[i], static_cast<float>(step) / steps));
    }
    script.Release(++frame, points.back());
    engine.Module<platform::InputModule>().Play(script);
    // Events are numbered from 0 to frame, so this runs one tick more than the script spans.
    engine.Ticks(static_cast<int>(frame) + 2, kStep);
  }
  void DragSlotTo(size_t slot, glm::vec2 target) { Play({SlotCentre(slot), FingerFor(target)}); }

  std::vector<glm::vec2> ThroughEveryZone() const {
    std::vector<glm::vec2> points;
    for (const auto& zone : Player().spawningObjectComponents) points.push_back(OnScreen(zone->ZoneCentre()));
    return points;
  }

  // A drawn ball inside the seat's box, which lies in front of it.
  BallComponent& BallInsideTheSeat() const {
    // The first spawning object is the seat.
    const SpawningObjectComponent& seat = *Player().spawningObjectComponents.front();
    const glm::vec3 half = seat.GetComponent<platform::BoxCollider>()->size() * 0.5f;
    for (const auto& ball : Player().ballsComponents) {
      // Only x and y are compared, since the ball lies at another depth than the seat; the 0.1
      // keeps it clear of the box's sides.
      const glm::vec3 d = glm::abs(ball->transform().position() - seat.transform().position());
      if (ball->gameObject().activeInHierarchy() && d.x < half.x - 0.1f && d.y < half.y) return *ball;
    }
    // A reference can't be null, so a missing ball ends the test with an exception.
    throw std::logic_error("no ball inside the seat");
  }

  platform::Engine engine{platform::EngineOptions{.headless = true}};
  platform::ScriptedHaptics* haptics = nullptr;
};

TEST_F(DetailsE2ETest, EveryDetailOfTheSetGoesOntoItsOwnBall) {
  ASSERT_TRUE(Ready());
  ASSERT_EQ(Menu().indexOfItemsVarient, 5);
  ASSERT_EQ(Menu().mItems.size(), 3u);
  std::vector<ItemComponent*> details;
  // Kept apart because the menu's list shrinks with the drops, while the checks at the end still
  // need the details in their first order.
  for (const auto& item : Menu().mItems) details.push_back(item.Get());
  int allAdded = 0;
  size_t dropsWhenAllAdded = 0;
  tovarn::EventManager::Instance()->OnAllDetailsAdded.Add([&] {
    ++allAdded;
    // Records the count at the moment of the event, to show that the third detail was already on
    // the plane when it fired.
    dropsWhenAllAdded = Player().itemsComponents.size();
  });

  // The enemy carries its own set on its mount points.
  const PlaneComponent& enemy = *Game().enemiesPlanes.at(0);
  ASSERT_EQ(enemy.itemsComponents.size(), 3u);
  std::vector<std::string> enemyDetails;
  for (const auto& item : enemy.itemsComponents) {
    enemyDetails.push_back(item->Name());
    EXPECT_NE(item->transform().parent()->gameObject().name.find("Point"), std::string::npos);
  }
  EXPECT_EQ(enemyDetails, (std::vector<std::string>{"Gun", "Twin Gun", "Shredder"}));

  // A first short stroke shows the menu, still locked: a slot pressed now does nothing.
  const glm::vec2 free = OnScreen(Player().transform().position() + glm::vec3(0, 1.6f, 0));
  // 40 pixels make two moves, enough to begin the drawing but not to finish it.
  Play({free, free + glm::vec2(40, 0)});
  ASSERT_TRUE(Game().PlaneToDrawing);
  engine.Ticks(60, kStep);
  EXPECT_FALSE(Game().allDetailsWereConnected);
  Play({SlotCentre(0), FingerFor(OnScreen(glm::vec3(0)))});
  EXPECT_FALSE(details[0]->gameObject().activeSelf()) << "a locked slot was dragged";
  EXPECT_EQ(Hud().itemDragHandlers[0]->transform().parent()->gameObject().name, "DetailSlot");
  EXPECT_EQ(Menu().mItems.size(), 3u);

  Play(ThroughEveryZone(), 14);
  // The balls are still being placed after the release, so this waits up to 20 s for the drawing
  // to end.
  for (int frame = 0; frame < 1000 && tovarn::Bootstrap::GetSystem<DrawingSystem>().isDrawingNow; ++frame)
    engine.Tick(kStep);
  ASSERT_TRUE(Game().allDetailsWereConnected);
  ASSERT_TRUE(Game().allBallsSpawned);

  // Off the balls: the detail goes back out of sight and keeps its slot.
  DragSlotTo(0, OnScreen(Player().transform().position() + glm::vec3(-1.6f, 2.2f, 0)));
  EXPECT_EQ(details[0]->transform().position(), kOutOfSight);
  EXPECT_EQ(Hud().itemDragHandlers.size(), 3u);
  // A missed drop must not vibrate, which also keeps the count at the end to the three good ones.
  EXPECT_TRUE(haptics->played.empty());

  // The first target overlaps the seat on screen, so the drop has to choose the ball over the part
  // behind it.
  std::vector<BallComponent*> targets = {&BallInsideTheSeat()};
  const auto& balls = Player().ballsComponents;
  targets.push_back(balls.front().Get());
  targets.push_back(balls.back().Get());
  for (size_t i = 0; i < targets.size(); ++i) {
    // 25 frames of 0.02 s make 0.5 s.
    engine.Ticks(25, kStep);  // drops at least half a second apart
    DragSlotTo(0, OnScreen(targets[i]->transform().position()));
    ASSERT_EQ(Player().itemsComponents.size(), i + 1) << "drop " << i;
    // The drops with i at 0, 1 and 2 leave 2, 1 and 0 handlers, so the unsigned subtraction can't
    // wrap.
    EXPECT_EQ(Hud().itemDragHandlers.size(), 2 - i);
  }

  EXPECT_TRUE(Menu().mItems.empty());
  EXPECT_EQ(Game().CurrentItemDragHandle.Get(), nullptr);
  for (size_t i = 0; i < targets.size(); ++i) {
    SCOPED_TRACE(details[i]->Name());
    EXPECT_EQ(Player().itemsComponents[i].Get(), details[i]) << "in drop order";
    EXPECT_EQ(details[i]->transform().parent(), &targets[i]->transform());
    // The detail's anchor has to meet the ball's centre; its own origin may lie elsewhere.
    EXPECT_LT(glm::distance(details[i]->Anchor()->position(), targets[i]->transform().position()), 1e-3f);
    // The world scale stays 1, so becoming a child of the ball must not resize the detail.
    EXPECT_NEAR(details[i]->transform().lossyScale().x, 1, 1e-3f);
  }
  // Only the first two details shoot; the third adds no shooting component.
  ASSERT_EQ(Player().shootingComponents.size(), 2u);
  EXPECT_EQ(Player().shootingComponents[0].Get(), details[0]->GetComponent<ShootingComponent>());
  EXPECT_EQ(Player().shootingComponents[1].Get(), details[1]->GetComponent<ShootingComponent>());
  EXPECT_EQ(allAdded, 1);
  EXPECT_EQ(dropsWhenAllAdded, 3u);
  EXPECT_TRUE(Game().allDetailsWereAdded);
  EXPECT_EQ(haptics->played, (std::vector<std::string>{"Vibrate", "Vibrate", "Vibrate"}));
}

}  // namespace
}  // namespace vendaloo
