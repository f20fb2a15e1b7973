/*
 * Checks the event hub, the singleton bases and the plain event type. Most tests subscribe a
 * lambda to one of the hub's events, call the matching hub method and compare what the lambda
 * received. The hub is a component on a live object, so these tests need the fixture's engine,
 * while the last test drives an Event on its own. Frames matter only to the effect limit, which is
 * counted per frame.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "framework/events/EventManager.h"
#include "framework/events/GameSignals.h"
#include "framework/events/Singleton.h"
#include "platform/Signals.h"

namespace vendaloo {
// Stand-ins for the drawing subsystem's types, enough for the hub's templates.
class IAddingMenuItem {};
class BluePrint : public platform::Component {};
class PlaneComponent : public platform::Component {
 public:
  // The member has the same name as its type, so the type is written with its namespace; the bare
  // name would change meaning inside the class.
  platform::Ref<vendaloo::BluePrint> BluePrint;
};
}  // namespace vendaloo

namespace tovarn {
namespace {

using testing::FrameworkTest;

class EventManagerTest : public FrameworkTest {
 protected:
  // Initialised after the base fixture, whose engine must exist before an object can be created.
  EventManager& hub = platform::CreateGameObject("hub").AddComponent<EventManager>();
};

// Of 12 calls in one frame 11 get through. The twelfth is dropped and not queued: after the next
// frame a single call brings the total to 12, where a delayed one would have made it 13.
TEST_F(EventManagerTest, AtMostElevenEffectsPassPerFrame) {
  int spawned = 0;
  hub.OnSpawnVFX.Add([&](platform::Transform*, EVFXType, bool) { ++spawned; });
  Frames(1);
  for (int i = 0; i < 12; ++i) hub.SpawnVFX(nullptr, EVFXType::Explosion, false);
  EXPECT_EQ(spawned, 11);
  Frames(1);
  hub.SpawnVFX(nullptr, EVFXType::PlayerHit, true);
  EXPECT_EQ(spawned, 12);
}

// The offset of 1.5 is added to y while dragging and on release (2 becomes 3.5, 5 becomes 6.5),
// whereas a removal reports its position as given (8 stays 8).
TEST_F(EventManagerTest, DragPositionsCarryTheFingerOffsetAndRemovalDoesNot) {
  vendaloo::IAddingMenuItem item;
  hub.SetFingerOffset({0, 1.5f, 0});
  glm::vec3 dragged{0}, stopped{0}, removed{0};
  hub.OnDraggingItemUI.Add([&](vendaloo::IAddingMenuItem*, platform::Transform*, glm::vec3 p) { dragged = p; });
  hub.OnStopDraggingItemUI.Add([&](vendaloo::IAddingMenuItem*, platform::Transform*, glm::vec3 p) { stopped = p; });
  hub.OnItemToRemove.Add([&](vendaloo::IAddingMenuItem*, glm::vec3 p) { removed = p; });
  hub.DraggingItemUI(&item, nullptr, {1, 2, 3});
  hub.StopDraggingItemUI(&item, nullptr, {4, 5, 6});
  hub.ItemToRemove(&item, {7, 8, 9});
  EXPECT_EQ(dragged, glm::vec3(1, 3.5f, 3));
  EXPECT_EQ(stopped, glm::vec3(4, 6.5f, 6));
  EXPECT_EQ(removed, glm::vec3(7, 8, 9));
}

// Nobody listens to the hub's own ink event here, so the mission signal must be sent regardless of
// whether that event has handlers.
TEST_F(EventManagerTest, InkOverWithoutHandlersStillReportsTheMissionStep) {
  std::vector<EDailyMissionType> steps;
  platform::SignalHub::Get<DailyMissionSignal>().AddListener([&](EDailyMissionType type) { steps.push_back(type); });
  hub.InkOver();
  EXPECT_EQ(steps, std::vector<EDailyMissionType>{EDailyMissionType::SpendInk});
}

// With the BluePrint reference empty the plane's own transform is reported; once it is set, the
// transform of the object it refers to takes its place.
TEST_F(EventManagerTest, VerticalFlyReportsTheBlueprintWhenThereIsOne) {
  platform::Transform* reported = nullptr;
  hub.OnStartVerticalFly.Add([&](platform::Transform* t) { reported = t; });
  auto& plane = platform::CreateGameObject("plane").AddComponent<vendaloo::PlaneComponent>();
  hub.StartVerticalFly(plane);
  EXPECT_EQ(reported, &plane.transform());
  auto& blueprint = platform::CreateGameObject("bp", &plane.transform()).AddComponent<vendaloo::BluePrint>();
  plane.BluePrint = platform::Ref<vendaloo::BluePrint>(blueprint);
  hub.StartVerticalFly(plane);
  EXPECT_EQ(reported, &blueprint.transform());
}

class Haptics : public Singleton<Haptics> {};
class Launcher : public DontDestroySingleton<Launcher> {};

// A plain singleton leaves a later instance alive but does not make it the current one. The
// persistent kind marks its object to survive scene loads and destroys the whole object of a
// latecomer.
TEST_F(EventManagerTest, SingletonsKeepTheFirstLiveInstance) {
  EXPECT_EQ(EventManager::Instance(), &hub);
  auto& first = platform::CreateGameObject("h1").AddComponent<Haptics>();
  auto& second = platform::CreateGameObject("h2").AddComponent<Haptics>();
  EXPECT_EQ(Haptics::Instance(), &first);
  EXPECT_TRUE(second.IsAlive());
  platform::Destroy(&first.gameObject());
  // The place freed by the first goes to the next one created. The second, though still alive,
  // does not move up.
  auto& third = platform::CreateGameObject("h3").AddComponent<Haptics>();
  EXPECT_EQ(Haptics::Instance(), &third);

  auto& launcher = platform::CreateGameObject("l1").AddComponent<Launcher>();
  EXPECT_TRUE(launcher.gameObject().dontDestroyOnLoad);
  platform::GameObject& duplicate = platform::CreateGameObject("l2");
  // The returned reference is not kept, because adding the component already destroys its object;
  // the check below runs without a frame in between.
  duplicate.AddComponent<Launcher>();
  EXPECT_FALSE(duplicate.IsAlive());
  EXPECT_EQ(Launcher::Instance(), &launcher);
}

// The size is 1 only during the first raising, so exactly one extra handler is added. Invoke(1)
// records just 1; Invoke(2) records 2 and then 102 from the added handler, which also shows that
// handlers run in the order they were added.
TEST(EventTest, HandlerAddedWhileRaisingWaitsForTheNextRaising) {
  Event<int> event;
  std::vector<int> seen;
  event.Add([&](int v) {
    seen.push_back(v);
    if (seen.size() == 1) event.Add([&](int w) { seen.push_back(100 + w); });
  });
  event.Invoke(1);
  EXPECT_EQ(seen, std::vector<int>{1});
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 102}));
  // Removed before any raising, so -1 must not appear; Invoke(3) ends with 103 from the handler
  // added during the first raising.
  const EventHandlerId id = event.Add([&](int) { seen.push_back(-1); });
  event.Remove(id);
  event.Invoke(3);
  EXPECT_EQ(seen.back(), 103);
}

}  // namespace
}  // namespace tovarn
