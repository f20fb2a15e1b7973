/*
 * Walks a tree of panels one step per request. Init links the panels, hides the subtree and wires
 * the tap and button listeners, which both lead to ActivateNext on the root. That method shows a
 * panel, hands the request down to the child at curActiveIndex and moves the index on once that
 * child has nothing left. Requests that come too early, and those from PassTurn, wait on the
 * routine host and check afterwards that the panel still exists.
 */
#include "model/CompositePanel.h"

#include <algorithm>
#include <cassert>
#include <cctype>
#include <string>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/RoutineHost.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Routine.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"

namespace vendaloo {

namespace {

std::string PanelNameUpperCase(std::string text) {
  // The lambda takes unsigned char because toupper is undefined for the negative values a plain
  // char can hold.
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::toupper(c); });
  return text;
}

// Waits run on the framework's host: hiding the panel that asked stops none of them.
platform::Routine AskLater(platform::Ref<CompositePanel> panel, float seconds) {
  co_await platform::WaitSeconds(seconds);
  if (panel) panel->ActivateNext();
}

platform::Routine AskRootNextFrame(platform::Ref<CompositePanel> panel) {
  co_await platform::NextFrame();
  if (panel) panel->getTopParent().ActivateNext();
}

}  // namespace

void CompositePanel::Awake() {
  Init();
  if (NextBtn) NextBtn->gameObject().SetActive(false);
}

void CompositePanel::Init() {
  if (isInit) return;
  // Set before the work: Deactivate below calls Init again, and without the flag the two would
  // call each other without end.
  isInit = true;
  SetLocalHierarchy();
  curActiveIndex = 0;
  // isParent reads parentComposite, so this has to follow SetLocalHierarchy.
  if (isParent() && addEventTriggerOnMain) AddEventTrigger();
  Deactivate();
  if (NextBtn) NextBtn->onClick.AddListener(*this, [this] { getTopParent().ActivateNext(); });
}

void CompositePanel::SetLocalHierarchy() {
  childrenComposites.clear();
  if (!childrenParent) childrenParent = platform::Ref<platform::Transform>(transform());
  for (platform::Transform* child : childrenParent->children())
    if (auto* panel = child->gameObject().GetComponent<CompositePanel>()) childrenComposites.emplace_back(panel);
  parentComposite.Reset();
  platform::GameObject* parentObject = gameObject().parentObject();
  // A parent object that has no parent of its own is not searched, so a panel directly under it
  // counts as a root.
  if (parentObject && parentObject->parentObject())
    parentComposite = platform::Ref<CompositePanel>(parentObject->GetComponent<CompositePanel>());
}

void CompositePanel::InsertTovarnData(tovarn::PlayerData& playerData, tovarn::GameData& game) {
  // The tree is walked, so it must be known first.
  Init();
  _playerData = platform::Ref<tovarn::PlayerData>(playerData);
  _game = platform::Ref<tovarn::GameData>(game);
  for (const auto& child : childrenComposites)
    if (child) child->InsertTovarnData(playerData, game);
}

void CompositePanel::Activate() {
  if (!IsAlive()) return;
  gameObject().SetActive(true);
  OnActivate.Invoke(this);
  platform::Log::Info("Activate screen: " + PanelNameUpperCase(gameObject().name));
}

// Hides the children before the panel itself. curActiveIndex is left alone, so a panel shown again
// goes on from the child it had reached.
void CompositePanel::Deactivate() {
  Init();
  for (const auto& child : childrenComposites)
    if (child) child->Deactivate();
  gameObject().SetActive(false);
  initComplete = true;
}

bool CompositePanel::HasNext() const { return curActiveIndex < static_cast<int>(childrenComposites.size()); }

void CompositePanel::AddEventTrigger() {
  auto* image = gameObject().GetComponent<platform::Image>();
  if (!image) {
    image = &gameObject().AddComponent<platform::Image>();
    // White with zero alpha: the image is there to catch taps, not to be seen. An image already on
    // the panel keeps its colour.
    image->color = platform::Color(1, 1, 1, 0);
  }
  image->raycastTarget = true;
  auto* trigger = gameObject().GetComponent<platform::EventTrigger>();
  if (!trigger) trigger = &gameObject().AddComponent<platform::EventTrigger>();
  trigger->AddListener(platform::EventTriggerType::PointerDown, *this,
                       [this](platform::PointerEventData&) { ActivateNext(); });
}

CompositePanel& CompositePanel::getTopParent() {
  // Every request goes to the root; one level up would leave an inner panel's last request
  // with a parent that has no listener, and a nested chain would stall there.
  CompositePanel* top = this;
  while (top->parentComposite) {
    top = top->parentComposite.Get();
    assert(top != this && "a panel tree has a loop");
  }
  return *top;
}

void CompositePanel::ActivateNext() {
  if (isParent()) platform::Log::Warning("activate next method called  on top parent");
  // A request refused here is dropped, while one that comes before initialisation is repeated
  // after a delay until the panel is ready.
  if (!getTopParent().isNextAllowed) return;
  if (!isInit || !initComplete) {
    tovarn::RoutineHost::Run(
        AskLater(platform::Ref<CompositePanel>(this), delayRepeatInvokeIfCalledBeforeInitComplete));
    return;
  }
  Activate();
  // Taken before the loop. A root that has run out leaves its children as they are, so the last
  // panel stays on screen; an inner panel in the same state hides its own.
  const bool lastPassed = isParent() && !HasNext();
  // A copy: a child's activation may change the tree.
  const std::vector<platform::Ref<CompositePanel>> children = childrenComposites;
  for (size_t i = 0; i < children.size(); ++i) {
    if (!children[i]) continue;
    if (static_cast<int>(i) == curActiveIndex) {
      children[i]->ActivateNext();
    } else if (!lastPassed) {
      children[i]->Deactivate();
    }
  }
  if (HasNext()) {
    const auto& current = childrenComposites[static_cast<size_t>(curActiveIndex)];
    // With two leaf panels under a root, the first request shows leaf 0 and moves the index to 1,
    // the second swaps to leaf 1 and moves it to 2, and the third raises the event. A child with
    // two leaves of its own holds the index for one request more. A destroyed child is stepped
    // over.
    if (!current || !current->HasNext()) curActiveIndex += 1;
  } else {
    OnTryActivateNextIfNoneLeft.Invoke(this);
  }
}

void CompositePanel::PassTurn() {
  // Qualified, so that an override which itself calls PassTurn is not entered again.
  CompositePanel::Activate();
  // The root may still be inside its ActivateNext loop with the index not yet moved; asking it at
  // once would pick this same panel again.
  tovarn::RoutineHost::Run(AskRootNextFrame(platform::Ref<CompositePanel>(this)));
  Deactivate();
}

}  // namespace vendaloo
