// The reward panel chain: order, the end of the chain, self-skipping panels, the next button,
// early requests and nested trees.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "model/CompositePanel.h"
#include "model/RewardsFixture.h"
#include "platform/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"

namespace vendaloo {
namespace {

// A panel with nothing to offer: it passes the turn on as soon as it is activated.
class SkippingPanel : public CompositePanel {
 public:
  void Activate() override { PassTurn(); }
};

class CompositePanelTest : public testing::RewardsTest {
 protected:
  template <class P = CompositePanel>
  P& Panel(const std::string& name, CompositePanel* parent) {
    return platform::CreateGameObject(name, &parent->transform()).AddComponent<P>();
  }
  // Builds the tree first and wakes it as a scene load would, parents first.
  template <class Build>
  CompositePanel& Tree(Build build) {
    // A panel straight under the top of the hierarchy has no parent panel, so the root sits lower.
    platform::GameObject& screen = platform::CreateGameObject("Screen");
    platform::DeferredAwake deferred(engine.scene());
    CompositePanel& root = platform::CreateGameObject("Root", &screen.transform()).AddComponent<CompositePanel>();
    root.OnTryActivateNextIfNoneLeft.Add([this](platform::Object*) { ++noneLeft; });
    build(root);
    deferred.Close(root.gameObject());
    return root;
  }
  static bool Shown(const CompositePanel& panel) { return panel.gameObject().activeInHierarchy(); }
  // The names of the visible panels below the root, depth first.
  static std::string Visible(const CompositePanel& panel) {
    std::string names;
    for (const auto& child : panel.childrenComposites) {
      if (!child || !Shown(*child)) continue;
      names += (names.empty() ? "" : " ") + child->gameObject().name;
      const std::string below = Visible(*child);
      if (!below.empty()) names += " " + below;
    }
    return names;
  }

  int noneLeft = 0;
};

TEST_F(CompositePanelTest, ARootWithoutChildrenShowsItselfAndEndsAtOnce) {
  CompositePanel& root = Tree([](CompositePanel&) {});
  EXPECT_FALSE(Shown(root));
  root.ActivateNext();
  EXPECT_TRUE(Shown(root));
  EXPECT_EQ(noneLeft, 1);
}

TEST_F(CompositePanelTest, ThreeChildrenShowInOrderAndTheFourthRequestEndsTheChainOnce) {
  std::vector<CompositePanel*> children;
  CompositePanel& root = Tree([&](CompositePanel& r) {
    for (const char* name : {"A", "B", "C"}) children.push_back(&Panel(name, &r));
  });
  const char* expected[] = {"A", "B", "C", "C"};
  root.ActivateNext();
  for (int step = 0; step < 4; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Visible(root), expected[step]);
    EXPECT_EQ(noneLeft, step < 3 ? 0 : 1);
    if (step < 3) children[static_cast<size_t>(step)]->getTopParent().ActivateNext();
  }
}

TEST_F(CompositePanelTest, ASelfSkippingChildIsNeverSeenAndTheNextOneShows) {
  CompositePanel* first = nullptr;
  CompositePanel* skip = nullptr;
  CompositePanel& root = Tree([&](CompositePanel& r) {
    first = &Panel("A", &r);
    skip = &Panel<SkippingPanel>("Skip", &r);
    Panel("C", &r);
  });
  root.ActivateNext();
  first->getTopParent().ActivateNext();
  EXPECT_FALSE(Shown(*skip));  // gone in the frame that showed it
  Frames(1);
  EXPECT_EQ(Visible(root), "C");
  EXPECT_EQ(noneLeft, 0);
}

TEST_F(CompositePanelTest, AChildsNextButtonAdvancesTheRoot) {
  CompositePanel* first = nullptr;
  platform::Button* next = nullptr;
  CompositePanel& root = Tree([&](CompositePanel& r) {
    first = &Panel("A", &r);
    next = &platform::CreateGameObject("Next", &first->transform()).AddComponent<platform::Button>();
    first->NextBtn = platform::Ref<platform::Button>(next);
    Panel("B", &r);
  });
  root.ActivateNext();
  EXPECT_EQ(Visible(root), "A");
  EXPECT_FALSE(next->gameObject().activeSelf());  // hidden by the creation hook; the panel shows it when done
  next->gameObject().SetActive(true);
  next->onClick.Invoke();
  EXPECT_EQ(Visible(root), "B");
}

TEST_F(CompositePanelTest, ARequestBeforeInitialisationRunsAfterTheRetryDelay) {
  platform::GameObject& object = platform::CreateGameObject("Late");
  object.SetActive(false);  // not yet created: no creation hook, not initialised
  auto& panel = object.AddComponent<CompositePanel>();
  panel.OnTryActivateNextIfNoneLeft.Add([this](platform::Object*) { ++noneLeft; });
  panel.ActivateNext();
  panel.Init();
  Frames(9);  // 0.18 s
  EXPECT_EQ(noneLeft, 0);
  Frames(2);
  EXPECT_EQ(noneLeft, 1);
  EXPECT_TRUE(object.activeSelf());
}

TEST_F(CompositePanelTest, ANestedTreeIsWalkedDepthFirstToItsEnd) {
  std::vector<CompositePanel*> leaves;
  CompositePanel& root = Tree([&](CompositePanel& r) {
    CompositePanel& a = Panel("A", &r);
    leaves.push_back(&Panel("A1", &a));
    leaves.push_back(&Panel("A2", &a));
    leaves.push_back(&Panel("B", &r));
  });
  root.ActivateNext();
  const char* expected[] = {"A A1", "A A2", "B"};
  for (size_t step = 0; step < 3; ++step) {
    SCOPED_TRACE(step);
    EXPECT_EQ(Visible(root), expected[step]);
    EXPECT_EQ(noneLeft, 0);
    leaves[step]->getTopParent().ActivateNext();
  }
  EXPECT_EQ(noneLeft, 1);
}

TEST_F(CompositePanelTest, TheRootsTapTriggerAdvancesTheChain) {
  CompositePanel& root = Tree([&](CompositePanel& r) {
    r.addEventTriggerOnMain = true;
    Panel("A", &r);
    Panel("B", &r);
  });
  root.ActivateNext();
  auto* trigger = root.GetComponent<platform::EventTrigger>();
  ASSERT_NE(trigger, nullptr);
  platform::PointerEventData tap;
  trigger->OnPointerDown(tap);
  EXPECT_EQ(Visible(root), "B");
}

TEST_F(CompositePanelTest, TheRecordsReachEveryPanelOfTheTree) {
  // A probe that reports what it was handed.
  struct Probe : CompositePanel {
    bool HasRecords() const { return _playerData && _game; }
  };
  Probe* leaf = nullptr;
  CompositePanel& root = Tree([&](CompositePanel& r) { leaf = &Panel<Probe>("Leaf", &Panel("A", &r)); });
  tovarn::PlayerData player;
  tovarn::GameData game;
  root.InsertTovarnData(player, game);
  EXPECT_TRUE(leaf->HasRecords());
}

}  // namespace
}  // namespace vendaloo
