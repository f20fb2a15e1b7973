/*
 * Pins down the order in which the engine calls component hooks, and how activation, time scale
 * and failing prefabs affect it. Most tests attach probes that append their tag and hook name to
 * one shared list, tick the engine, and compare the list with the expected sequence. Others count
 * fixed steps or search the object tree. The list is cleared between phases, so each comparison
 * covers just the calls made since then.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/Engine.h"
#include "platform/Prefab.h"
#include "platform/Time.h"

using namespace platform;

namespace {

// Lives outside the fixture because probes have no access to it, so SetUp has to empty it before
// each test.
std::vector<std::string> hooks;

class Probe : public Component {
 public:
  explicit Probe(std::string tag, int priority = 0) : tag_(std::move(tag)), priority_(priority) {}
  // Lower values come first, and the default of 0 places a probe between negative and positive
  // priorities.
  int StartPriority() const override { return priority_; }
  void Awake() override { hooks.push_back(tag_ + ".Awake"); }
  void OnEnable() override { hooks.push_back(tag_ + ".OnEnable"); }
  void Start() override { hooks.push_back(tag_ + ".Start"); }
  void Update() override { hooks.push_back(tag_ + ".Update"); }
  void FixedUpdate() override { hooks.push_back(tag_ + ".FixedUpdate"); }
  void LateUpdate() override { hooks.push_back(tag_ + ".LateUpdate"); }
  void OnDisable() override { hooks.push_back(tag_ + ".OnDisable"); }
  void OnDestroy() override { hooks.push_back(tag_ + ".OnDestroy"); }

 private:
  std::string tag_;
  int priority_;
};

class LifecycleTest : public ::testing::Test {
 protected:
  void SetUp() override { hooks.clear(); }
  Engine engine;
};

TEST_F(LifecycleTest, CreationComesBeforeStartsAndStartsRunByPriority) {
  // Created in the order late, early, plain with priorities 500, -10 and 0, so creation order and
  // priority order differ and the two lists below can tell them apart.
  CreateGameObject("late").AddComponent<Probe>("late", 500);
  CreateGameObject("early").AddComponent<Probe>("early", -10);
  CreateGameObject("plain").AddComponent<Probe>("plain");
  EXPECT_EQ(hooks, (std::vector<std::string>{"late.Awake", "late.OnEnable", "early.Awake", "early.OnEnable",
                                             "plain.Awake", "plain.OnEnable"}));
  hooks.clear();
  engine.Tick(0.02f);
  // The priority governs not just Start but also the later phases, and each phase finishes for all
  // probes before the next begins.
  EXPECT_EQ(hooks,
            (std::vector<std::string>{"early.Start", "plain.Start", "late.Start", "early.FixedUpdate",
                                      "plain.FixedUpdate", "late.FixedUpdate", "early.Update", "plain.Update",
                                      "late.Update", "early.LateUpdate", "plain.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringUpdateStartsBeforeItsFirstUpdate) {
  class Spawner : public Component {
   public:
    void Update() override {
      // Spawns in the first update only, as the flag is set right after.
      if (!spawned_) gameObject().AddComponent<Probe>("child");
      spawned_ = true;
    }
    bool spawned_ = false;
  };
  CreateGameObject("spawner").AddComponent<Spawner>();
  engine.Tick(0.02f);
  // The new component is awake and enabled at once, but gets neither Start nor an update in the
  // frame that made it.
  EXPECT_EQ(hooks, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  hooks.clear();
  engine.Tick(0.02f);
  // Stops the test here if the list is too short, since the next line indexes into it.
  ASSERT_GE(hooks.size(), 2u);
  EXPECT_EQ(hooks[0], "child.Start");
}

TEST_F(LifecycleTest, TemplateWhoseBuilderThrowsLeavesNothingAndLaterObjectsStillWake) {
  // The builder throws after adding components to the root and to a child, so both must be
  // discarded without having woken.
  const Prefab& broken = PrefabRegistry::Register("Broken", [](GameObject& root) {
    root.AddComponent<Probe>("half");
    CreateGameObject("part", &root.transform()).AddComponent<Probe>("part");
    throw std::runtime_error("no material named Steel");
  });
  const Prefab& nested = PrefabRegistry::Register("Nested", [&](GameObject& root) {
    root.AddComponent<Probe>("outer");
    // Instantiates the broken prefab inside another builder, so the exception passes through two
    // levels of unfinished construction.
    Instantiate(broken, &root.transform());
  });
  CreateGameObject("before").AddComponent<Probe>("before");
  EXPECT_THROW(Instantiate(broken), std::runtime_error);
  EXPECT_THROW(Instantiate(nested), std::runtime_error);
  // Waking is held back while a prefab is being built. If a failure left that hold in place, this
  // probe would stay silent.
  CreateGameObject("after").AddComponent<Probe>("after");
  EXPECT_EQ(hooks, (std::vector<std::string>{"before.Awake", "before.OnEnable", "after.Awake", "after.OnEnable"}));
  EXPECT_EQ(engine.scene().Find("Broken"), nullptr);
  EXPECT_EQ(engine.scene().Find("part"), nullptr);
  EXPECT_EQ(engine.scene().Find("Nested"), nullptr);
  // Removes both registrations, as the nested builder holds references to this test's locals.
  PrefabRegistry::Clear();
}

TEST_F(LifecycleTest, InactiveObjectIsCreatedOnlyWhenFirstActive) {
  GameObject& parent = CreateGameObject("parent");
  parent.SetActive(false);
  GameObject& child = CreateGameObject("child", &parent.transform());
  // The parent is already inactive, so the probe is attached without Awake or OnEnable until the
  // parent is switched on.
  child.AddComponent<Probe>("child");
  engine.Tick(0.02f);
  EXPECT_TRUE(hooks.empty());
  EXPECT_FALSE(child.activeInHierarchy());
  // activeSelf is the object's own flag and stays true, while activeInHierarchy also depends on
  // the parents.
  EXPECT_TRUE(child.activeSelf());
  parent.SetActive(true);
  EXPECT_EQ(hooks, (std::vector<std::string>{"child.Awake", "child.OnEnable"}));
  parent.SetActive(false);
  EXPECT_EQ(hooks.back(), "child.OnDisable");
  // The child is inactive again through its parent, so the plain search misses it and only the
  // search with true finds it.
  EXPECT_EQ(parent.GetComponentInChildren<Probe>(), nullptr);
  EXPECT_NE(parent.GetComponentInChildren<Probe>(true), nullptr);
}

TEST_F(LifecycleTest, DisabledComponentGetsNoUpdates) {
  Probe& probe = CreateGameObject("o").AddComponent<Probe>("p");
  engine.Tick(0.02f);
  probe.SetEnabled(false);
  // Cleared after disabling, so the OnDisable call does not count as activity of the next tick.
  hooks.clear();
  engine.Tick(0.02f);
  EXPECT_EQ(hooks, std::vector<std::string>{});
  probe.SetEnabled(true);
  // Enabling again calls OnEnable immediately but does not repeat Awake.
  EXPECT_EQ(hooks, std::vector<std::string>{"p.OnEnable"});
}

TEST_F(LifecycleTest, TimeScaleScalesGameTimeAndFixedSteps) {
  Time::timeScale = 0.5f;
  int fixedSteps = 0;
  class Counter : public Component {
   public:
    explicit Counter(int& steps) : steps_(steps) {}
    void FixedUpdate() override {
      ++steps_;
      // During a fixed step deltaTime reads as the fixed step, so code shared between Update and
      // FixedUpdate can use the same variable.
      EXPECT_FLOAT_EQ(Time::deltaTime, Time::fixedDeltaTime);
    }
    int& steps_;
  };
  CreateGameObject("o").AddComponent<Counter>(fixedSteps);
  engine.Ticks(10, 0.02f);
  // Ten frames of 0.02 s at half speed make 0.1 s of game time, which holds five fixed steps of
  // 0.02 s. Real time still advances by the full 0.2 s.
  EXPECT_EQ(fixedSteps, 5);
  EXPECT_NEAR(Time::time, 0.1, 1e-6);
  EXPECT_NEAR(Time::realtimeSinceStartup, 0.2, 1e-6);
  Time::timeScale = 0;
  engine.Ticks(10, 0.02f);
  // With the scale at 0 no game time accrues, so no step is owed.
  EXPECT_EQ(fixedSteps, 5);
  Time::timeScale = 1;
  Time::fixedDeltaTime = 0.01f;
  engine.Ticks(2, 0.02f);
  // Two frames make 0.04 s at full speed, which is four steps of 0.01 s on top of the five before.
  EXPECT_EQ(fixedSteps, 9);
}

TEST_F(LifecycleTest, NoUpdateBeforeStartWhateverPhaseCreatedTheComponent) {
  class Spawner : public Component {
   public:
    void FixedUpdate() override { Spawn("fixed"); }
    void LateUpdate() override { Spawn("late"); }
    void Spawn(const std::string& tag) {
      // Limited to the first frame, or each later frame would add more probes.
      if (Time::frameCount == 1) CreateGameObject(tag).AddComponent<Probe>(tag);
    }
  };
  CreateGameObject("spawner").AddComponent<Spawner>();
  engine.Tick(0.02f);
  // Made in a physics step: started before this frame's Update. Made in LateUpdate: next frame.
  EXPECT_EQ(hooks, (std::vector<std::string>{"fixed.Awake", "fixed.OnEnable", "fixed.Start", "fixed.Update",
                                             "late.Awake", "late.OnEnable", "fixed.LateUpdate"}));
  hooks.clear();
  engine.Tick(0.02f);
  // The probe from LateUpdate starts ahead of the fixed steps of its second frame, so it takes
  // part in all phases from there on.
  EXPECT_EQ(hooks, (std::vector<std::string>{"late.Start", "fixed.FixedUpdate", "late.FixedUpdate", "fixed.Update",
                                             "late.Update", "fixed.LateUpdate", "late.LateUpdate"}));
}

TEST_F(LifecycleTest, LargeTimeScaleRunsEveryFixedStepItOwes) {
  int steps = 0;
  class Counter : public Component {
   public:
    explicit Counter(int& count) : count_(count) {}
    void FixedUpdate() override { ++count_; }
    int& count_;
  };
  CreateGameObject("o").AddComponent<Counter>(steps);
  Time::timeScale = 20;
  engine.Ticks(5, 0.02f);
  // Each frame covers 0.02 * 20 = 0.4 s of game time and owes 20 steps, so five frames run 100. A
  // cap on steps per frame would make this fail.
  EXPECT_EQ(steps, 100);
  // Fixed time must have caught up with game time, with nothing left over.
  EXPECT_NEAR(Time::fixedTime, Time::time, 1e-4);
}

TEST_F(LifecycleTest, SearchesSeeActiveObjectsUnlessAskedOtherwise) {
  GameObject& root = CreateGameObject("root");
  GameObject& shown = CreateGameObject("shown", &root.transform());
  GameObject& hidden = CreateGameObject("hidden", &root.transform());
  GameObject& deep = CreateGameObject("deep", &hidden.transform());
  Probe& shownProbe = shown.AddComponent<Probe>("shown");
  Probe& deepProbe = deep.AddComponent<Probe>("deep");
  // Hides the deep object too, although its own flag stays true.
  hidden.SetActive(false);

  EXPECT_EQ(root.GetComponentInChildren<Probe>(), &shownProbe);
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(), std::vector<Probe*>{&shownProbe});
  EXPECT_EQ(root.GetComponentsInChildren<Probe>(true), (std::vector<Probe*>{&shownProbe, &deepProbe}));
  EXPECT_EQ(hidden.GetComponentInChildren<Probe>(true), &deepProbe);
  // The search upwards begins at the component's own object, so it finds deep's transform and not
  // that of a parent.
  EXPECT_EQ(deepProbe.GetComponentInParent<Transform>(), &deep.transform());
  // Found although the object is inactive in the hierarchy, so the upward search starting at the
  // object itself does not skip it.
  EXPECT_EQ(deep.GetComponentInParent<Probe>(), &deepProbe);
  EXPECT_EQ(FindObjectsOfType<Probe>(), std::vector<Probe*>{&shownProbe});
  EXPECT_EQ(FindObjectsOfType<Probe>(true).size(), 2u);
  EXPECT_EQ(FindObjectOfType<Probe>(), &shownProbe);
  // Find by name sees active objects only, so the deep object cannot be found while its parent is
  // hidden.
  EXPECT_EQ(engine.scene().Find("deep"), nullptr);
  EXPECT_EQ(engine.scene().Find("shown"), &shown);
  EXPECT_NE(shown.GetInstanceID(), deep.GetInstanceID());
  // Components have ids of their own, distinct from the id of the object they sit on.
  EXPECT_NE(shownProbe.GetInstanceID(), shown.GetInstanceID());
  EXPECT_FALSE(deep.activeInHierarchy());
  EXPECT_TRUE(deep.activeSelf());
}

}  // namespace
