// Destroy takes effect at once for every observer and frees memory at the end of the frame,
// so components may destroy themselves or their callers inside any callback. These tests are
// the ones the sanitizer build watches most closely.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Time.h"

using namespace platform;

namespace {

// Shared by all scripted components so that the order of hooks across objects can be compared. The
// fixture clears it before each test.
std::vector<std::string> calls;

// Runs a scripted action from the hook it is told to, and records every hook.
class Scripted : public Component {
 public:
  enum class Hook { Awake, OnEnable, Start, Update, LateUpdate, OnDisable, OnDestroy };
  // Without an action the component only records its hooks, which makes it usable as a bystander.
  Scripted(std::string tag, Hook hook = Hook::Update, std::function<void(Scripted&)> action = {})
      : tag_(std::move(tag)), hook_(hook), action_(std::move(action)) {}

  void Awake() override { Run(Hook::Awake, "Awake"); }
  void OnEnable() override { Run(Hook::OnEnable, "OnEnable"); }
  void Start() override { Run(Hook::Start, "Start"); }
  void Update() override { Run(Hook::Update, "Update"); }
  void LateUpdate() override { Run(Hook::LateUpdate, "LateUpdate"); }
  void OnDisable() override { Run(Hook::OnDisable, "OnDisable"); }
  void OnDestroy() override { Run(Hook::OnDestroy, "OnDestroy"); }

 private:
  // Records the call before running the action, so the hook is listed ahead of any hooks the
  // action sets off, such as OnDisable after Update.
  void Run(Hook hook, const char* name) {
    calls.push_back(tag_ + "." + name);
    // An empty std::function would throw when called, so components without an action are skipped
    // here.
    if (hook == hook_ && action_) action_(*this);
  }
  std::string tag_;
  Hook hook_;
  std::function<void(Scripted&)> action_;
};

using Hook = Scripted::Hook;

class DestructionTest : public ::testing::Test {
 protected:
  void SetUp() override { calls.clear(); }
  int Count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
  Engine engine;
};

TEST_F(DestructionTest, RefTurnsFalseAtOnceAndObjectLeavesQueriesAndUpdates) {
  GameObject& object = CreateGameObject("target");
  Scripted& component = object.AddComponent<Scripted>("t");
  // The child is destroyed only through its parent, which is why its reference is checked as well.
  GameObject& child = CreateGameObject("child", &object.transform());
  Ref<GameObject> objectRef(object);
  Ref<Scripted> componentRef(component);
  Ref<Transform> childTransform(child.transform());
  engine.Tick(0.02f);

  // No tick follows before the checks, so they see the state while the memory is still waiting to
  // be freed.
  Destroy(&object);
  EXPECT_FALSE(objectRef);
  EXPECT_FALSE(componentRef);
  EXPECT_FALSE(childTransform);
  EXPECT_EQ(componentRef.Get(), nullptr);
  EXPECT_TRUE(componentRef == nullptr);
  // Passing true includes inactive objects, so the destroyed component cannot merely be hidden
  // from the search.
  EXPECT_TRUE(FindObjectsOfType<Scripted>(true).empty());
  EXPECT_EQ(engine.scene().Find("child"), nullptr);
  EXPECT_TRUE(engine.scene().roots().empty());

  // Drops the hooks run by the destruction, so that the list shows only what the next frame calls.
  calls.clear();
  engine.Tick(0.02f);
  EXPECT_TRUE(calls.empty());
  // The count reaches 0 after the tick because the objects are freed at the end of the frame.
  EXPECT_EQ(engine.scene().objectCount(), 0u);
  EXPECT_FALSE(objectRef);
}

TEST_F(DestructionTest, RefsToDifferentObjectsStayDistinctAfterMemoryIsReused) {
  Ref<GameObject> first(CreateGameObject("first"));
  Destroy(first.Get());
  // Ends the frame so that the first object is freed and the second may be given the same address.
  // A reference that compared addresses alone could then take the two for one object.
  engine.Tick(0.02f);
  Ref<GameObject> second(CreateGameObject("second"));
  EXPECT_FALSE(first == second);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

// Each case destroys something from inside a hook; all must run each hook once, free
// cleanly and leave the survivors updating.
struct SelfDestroyCase {
  const char* name;
  Hook hook;
  bool destroyObject;  // the whole object rather than just the component
  std::vector<std::string> expected;
};

// Joins the fixture with the parameter interface, so the cases share its engine and Count.
class SelfDestroyTest : public DestructionTest, public ::testing::WithParamInterface<SelfDestroyCase> {};

TEST_P(SelfDestroyTest, EachHookRunsOnceAndTheRestKeepRunning) {
  const SelfDestroyCase& c = GetParam();
  GameObject& object = CreateGameObject("o");
  // Capturing by reference is fine because the case and the engine both outlive the ticks below.
  object.AddComponent<Scripted>("s", c.hook, [&](Scripted& self) {
    if (c.destroyObject) {
      Destroy(&self.gameObject());
    } else {
      Destroy(&self);
    }
  });
  // Created after the destroyed object, so it comes later in the frame and would be the one
  // skipped if removal disturbed the running loop.
  Scripted& bystander = CreateGameObject("b").AddComponent<Scripted>("b");
  Ref<Scripted> bystanderRef(bystander);
  engine.Ticks(3, 0.02f);

  // Keeps only the entries of the component under test, in order, since the bystander writes to
  // the same list.
  std::vector<std::string> own;
  for (const auto& call : calls)
    if (call.rfind("s.", 0) == 0) own.push_back(call);
  EXPECT_EQ(own, c.expected);
  EXPECT_TRUE(bystanderRef);
  // One update for each of the three ticks, so the destruction cost the bystander no frame.
  EXPECT_EQ(Count("b.Update"), 3);
  // Destroying only the component leaves its empty object behind, so two objects remain instead of
  // one.
  EXPECT_EQ(engine.scene().objectCount(), c.destroyObject ? 1u : 2u);
}

// The expected lists show the pairing of hooks: a component destroyed in Awake was not enabled
// yet, so it gets OnDestroy without OnDisable. From Start onwards both follow, and hooks later in
// the frame are left out.
INSTANTIATE_TEST_SUITE_P(
    Hooks, SelfDestroyTest,
    ::testing::Values(
        SelfDestroyCase{"ObjectInAwake", Hook::Awake, true, {"s.Awake", "s.OnDestroy"}},
        SelfDestroyCase{
            "ObjectInStart", Hook::Start, true, {"s.Awake", "s.OnEnable", "s.Start", "s.OnDisable", "s.OnDestroy"}},
        SelfDestroyCase{"ObjectInUpdate",
                        Hook::Update,
                        true,
                        {"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.OnDisable", "s.OnDestroy"}},
        SelfDestroyCase{"ComponentInUpdate",
                        Hook::Update,
                        false,
                        {"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.OnDisable", "s.OnDestroy"}},
        SelfDestroyCase{
            "ObjectInLateUpdate",
            Hook::LateUpdate,
            true,
            {"s.Awake", "s.OnEnable", "s.Start", "s.Update", "s.LateUpdate", "s.OnDisable", "s.OnDestroy"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DestructionTest, HooksThatDestroyAgainDuringDestructionRunOnce) {
  GameObject& parent = CreateGameObject("parent");
  GameObject& child = CreateGameObject("child", &parent.transform());
  // Asks again for the destruction of both the object and the component while it is already under
  // way, which must not run OnDestroy a second time.
  child.AddComponent<Scripted>("c", Hook::OnDestroy, [](Scripted& self) {
    Destroy(&self.gameObject());
    Destroy(&self);
  });
  // The captured reference is not needed by this action, which works through self alone.
  parent.AddComponent<Scripted>("p", Hook::OnDisable, [&](Scripted& self) {
    Destroy(&self.gameObject());
    self.gameObject().SetActive(true);  // no resurrection while being destroyed
  });
  engine.Tick(0.02f);
  calls.clear();
  // The hooks run inside this call, as the counts are checked before the next tick.
  Destroy(&parent);
  EXPECT_EQ(Count("c.OnDestroy"), 1);
  EXPECT_EQ(Count("p.OnDestroy"), 1);
  EXPECT_EQ(Count("p.OnDisable"), 1);
  // SetActive(true) in OnDisable must have had no effect, or OnEnable would be recorded after the
  // clear above.
  EXPECT_EQ(Count("p.OnEnable"), 0);
  engine.Tick(0.02f);
  EXPECT_EQ(engine.scene().objectCount(), 0u);
}

// A calls B, B destroys A's object (and its own), then A goes on using itself until it returns.
TEST_F(DestructionTest, ObjectDestroyedByTheComponentItIsCalling) {
  // Written as a local class because it has to go on running its own Update after its object was
  // destroyed.
  class Victim : public Component {
   public:
    std::function<void()> hit;
    // Points to a variable of the test, so the result can still be read once the component has
    // been freed.
    bool* sawItselfDead = nullptr;
    void Update() override {
      hit();
      // A new reference to a destroyed component must be false from the start. The object's name
      // and transform can still be read, since the memory stays until the frame ends.
      Ref<Victim> self(this);
      *sawItselfDead = !self && gameObject().name == "victim" && !transform().IsAlive();
    }
  };
  GameObject& victimObject = CreateGameObject("victim");
  Victim& victim = victimObject.AddComponent<Victim>();
  bool sawItselfDead = false;
  victim.sawItselfDead = &sawItselfDead;
  GameObject& hitterObject = CreateGameObject("hitter");
  // Destroys the victim while its Update is still on the call stack, and the hitter's object as
  // well.
  victim.hit = [&] {
    Destroy(&victimObject);
    Destroy(&hitterObject);
  };
  Ref<Victim> victimRef(victim);
  engine.Tick(0.02f);
  // This flag starts as false, so it also proves that Update ran to its last line.
  EXPECT_TRUE(sawItselfDead);
  EXPECT_FALSE(victimRef);
  EXPECT_EQ(engine.scene().objectCount(), 0u);
}

TEST_F(DestructionTest, DestroyingAParentFromAChildUpdateSkipsTheRestOfTheTree) {
  GameObject& parent = CreateGameObject("parent");
  GameObject& first = CreateGameObject("first", &parent.transform());
  // The first child updates before the second, so the parent and its whole tree are gone before
  // the second child's turn.
  first.AddComponent<Scripted>("first", Hook::Update, [&](Scripted&) { Destroy(&parent); });
  GameObject& second = CreateGameObject("second", &parent.transform());
  second.AddComponent<Scripted>("second");
  engine.Tick(0.02f);
  EXPECT_EQ(Count("first.Update"), 1);
  EXPECT_EQ(Count("second.Update"), 0);
  // The second child was awake, so it still gets its OnDestroy although it missed its update.
  EXPECT_EQ(Count("second.OnDestroy"), 1);
}

TEST_F(DestructionTest, DestroyWithDelayWaitsForGameTime) {
  Time::timeScale = 0.5f;
  GameObject& object = CreateGameObject("timed");
  object.AddComponent<Scripted>("t");
  Ref<GameObject> ref(object);
  Destroy(&object, 0.1f);  // 0.1 s of game time is 10 frames at half speed
  // Each tick adds 0.02 * 0.5 = 0.01 s of game time, so after nine ticks 0.09 s have passed and
  // the object must still be alive.
  engine.Ticks(9, 0.02f);
  EXPECT_TRUE(ref);
  engine.Tick(0.02f);
  EXPECT_FALSE(ref);
  EXPECT_EQ(Count("t.OnDestroy"), 1);
  EXPECT_EQ(engine.scene().objectCount(), 0u);

  // At scale 0 even a delay of 0.01 s must not run out, although the ticks add up to 0.4 s of real
  // time.
  Time::timeScale = 0;
  Scripted& component = CreateGameObject("frozen").AddComponent<Scripted>("f");
  Ref<Scripted> componentRef(component);
  Destroy(&component, 0.01f);
  engine.Ticks(20, 0.02f);
  EXPECT_TRUE(componentRef);  // game time stands still
}

TEST_F(DestructionTest, ObjectsDestroyedBeforeTheirFirstFrameNeverStart) {
  std::vector<GameObject*> made;
  for (int i = 0; i < 20; ++i) {
    GameObject& object = CreateGameObject("o" + std::to_string(i));
    // Even and odd objects get different tags, so the counts below tell the destroyed half from
    // the surviving one.
    object.AddComponent<Scripted>(i % 2 ? "odd" : "even");
    made.push_back(&object);
  }
  // Steps over every second object, which leaves gaps all through the list of components waiting
  // to start.
  for (size_t i = 0; i < made.size(); i += 2) Destroy(made[i]);
  engine.Tick(0.02f);
  EXPECT_EQ(Count("even.Start"), 0);
  // Of the 20 objects the ten with odd index survive, and each must start once.
  EXPECT_EQ(Count("odd.Start"), 10);
  EXPECT_EQ(engine.scene().objectCount(), 10u);
}

TEST_F(DestructionTest, NothingCanBeAttachedToADestroyedObject) {
  GameObject& dead = CreateGameObject("dead");
  Destroy(&dead);
  // The call still returns a usable reference, but the component counts as destroyed at once and
  // its hooks are not run.
  Scripted& late = dead.AddComponent<Scripted>("late");
  EXPECT_FALSE(Ref<Scripted>(late));
  // A destroyed parent is not accepted, so the new object ends up without a parent instead of
  // being freed with the dead one.
  GameObject& orphan = CreateGameObject("orphan", &dead.transform());
  GameObject& moved = CreateGameObject("moved");
  moved.transform().SetParent(&dead.transform());
  engine.Tick(0.02f);
  EXPECT_TRUE(calls.empty());
  EXPECT_EQ(orphan.transform().parent(), nullptr);
  EXPECT_EQ(moved.transform().parent(), nullptr);
  // The orphan and the moved object remain, and the dead one has been freed.
  EXPECT_EQ(engine.scene().objectCount(), 2u);
}

}  // namespace
