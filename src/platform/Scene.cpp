/*
 * Drives components through Awake, OnEnable, Start and the update phases to OnDisable and
 * OnDestroy. An attached component enters behaviours_; activation queues it in pendingStart_, and
 * RunPendingStarts admits it to the phases. Destruction has two steps: Destroy runs the hooks and
 * marks the target dead, and FlushDestroyed frees the memory later, so raw pointers in the lists
 * stay readable in between. Hooks may change the scene, so the loops that call them walk copies
 * and test each entry again. The flags awoken_, enableNotified_, started_ and destroying_ keep a
 * hook from running twice for one change.
 */
#include "platform/Scene.h"

#include <algorithm>
#include <cassert>
#include <exception>

#include "platform/CallbackGuard.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RoutineScheduler.h"
#include "platform/Time.h"

namespace platform {

namespace {
// Refs turn empty when their component dies, so a loop that runs hooks can test each entry;
// iterating the owning vector itself would break once a hook added a component.
std::vector<Ref<Component>> Snapshot(const std::vector<std::unique_ptr<Component>>& components) {
  std::vector<Ref<Component>> result;
  result.reserve(components.size());
  for (const auto& component : components) result.emplace_back(component.get());
  return result;
}

// Lower StartPriority comes first, and the creation number, handed out once per component, settles
// ties. The (priority, number) pairs (0, 7), (-5, 9) and (0, 3) sort as 9, 3, 7.
bool RunsBefore(const Component* a, const Component* b) {
  const int pa = a->StartPriority(), pb = b->StartPriority();
  return pa != pb ? pa < pb : a->creationOrder() < b->creationOrder();
}
}  // namespace

Scene::Scene(RoutineScheduler& routines) : routines_(routines) {}

Scene::~Scene() {
  for (Transform* root : std::vector<Transform*>(roots_)) Destroy(root->gameObject());
  FlushDestroyed();
}

GameObject& Scene::CreateGameObject(std::string name, Transform* parent) {
  objects_.push_back(std::unique_ptr<GameObject>(new GameObject(*this, std::move(name))));
  GameObject& object = *objects_.back();
  auto transform = std::make_unique<Transform>();
  object.transform_ = transform.get();
  transform->gameObject_ = &object;
  transform->creationOrder_ = nextCreationOrder_++;
  transform->awoken_ = transform->started_ = true;
  object.components_.push_back(std::move(transform));
  object.activeInHierarchy_ = false;
  if (parent && !parent->IsAlive()) {
    Log::Error("'" + object.name + "' was created under a destroyed parent; it is placed at the root");
    parent = nullptr;
  }
  if (parent) {
    object.transform_->parent_ = parent;
    parent->children_.push_back(object.transform_);
  } else {
    AddRoot(*object.transform_);
  }
  // A new object holds only its Transform, which has no hooks: no activation pass is needed.
  object.activeInHierarchy_ = !parent || parent->gameObject().activeInHierarchy_;
  object.transform_->enableNotified_ = object.activeInHierarchy_;
  return object;
}

GameObject* Scene::Find(const std::string& name) const {
  for (const auto& object : objects_)
    if (object->IsAlive() && object->activeInHierarchy() && object->name == name) return object.get();
  return nullptr;
}

void Scene::OnAttached(Component& component) {
  assert(component.gameObject_ && &component.gameObject().scene() == this);
  component.creationOrder_ = nextCreationOrder_++;
  // A component added to a destroyed object is born dead; the object frees it with itself.
  if (!component.gameObject().IsAlive() || component.gameObject().destroying_) {
    component.destroying_ = true;
    component.MarkDestroyed();
    hasDeadObjects_ = true;
    return;
  }
  // The new component has the highest creation number so far, so upper_bound puts it behind those
  // of equal priority: with priorities 0, 0, 5 in the list, a new 0 goes to index 2.
  auto position = std::upper_bound(behaviours_.begin(), behaviours_.end(), &component, RunsBefore);
  behaviours_.insert(position, &component);
  if (component.gameObject().activeInHierarchy()) ActivateComponent(component);
}

// Takes a component as far as its state allows: Awake once in its life, then OnEnable on each
// change to enabled, then a place in the Start queue. Overlapping passes may visit the same
// component, because the flags turn a repeated call into a no-op.
void Scene::ActivateComponent(Component& component) {
  if (deferAwake_ > 0 || !component.IsAlive()) return;
  if (!component.awoken_) {
    component.awoken_ = true;
    CallHook(component, "Awake", [&] { component.Awake(); });
    // Awake may have destroyed the component or switched its object off. enabled_ is read only
    // after this, so an Awake that disables its own component gets no OnEnable.
    if (!component.IsAlive() || !component.gameObject().activeInHierarchy()) return;
  }
  if (component.enabled_ && !component.enableNotified_) {
    component.enableNotified_ = true;
    CallHook(component, "OnEnable", [&] { component.OnEnable(); });
    // Toggling before the first Start can queue a component twice; RunPendingStarts checks
    // started_ and runs Start once.
    if (!component.started_) pendingStart_.push_back(&component);
  }
}

void Scene::DeactivateComponent(Component& component) {
  if (component.enableNotified_) {
    component.enableNotified_ = false;
    CallHook(component, "OnDisable", [&] { component.OnDisable(); });
  }
  // Also reached for a disabled component, whose routines may still be going because
  // SetComponentEnabled does not stop them.
  routines_.StopAll(component);
}

void Scene::SetComponentEnabled(Component& component, bool enabled) {
  component.enabled_ = enabled;
  // While the object is inactive or Awake is still deferred, only the flag changes;
  // ActivateComponent reads it later.
  if (!component.gameObject().activeInHierarchy() || !component.awoken_) return;
  if (enabled) {
    ActivateComponent(component);
  } else if (component.enableNotified_) {
    component.enableNotified_ = false;
    CallHook(component, "OnDisable", [&] { component.OnDisable(); });
  }
}

// Recomputes the active state from the object's own flag and its parent's, then works down the
// tree. An object's components are notified before its children, and a child whose stored state
// already agrees is not entered.
void Scene::RefreshActivation(GameObject& object) {
  if (!object.IsAlive()) return;
  GameObject* parent = object.parentObject();
  const bool active = object.activeSelf_ && (!parent || parent->activeInHierarchy_);
  if (active != object.activeInHierarchy_) {
    object.activeInHierarchy_ = active;
    // Snapshots: a hook may add or destroy components and children.
    std::vector<Ref<Component>> components = Snapshot(object.components_);
    for (auto& component : components) {
      // A hook may have flipped the object back; the nested pass has then handled its components,
      // and this one must not undo that.
      if (!component || object.activeInHierarchy_ != active) continue;
      if (active) {
        ActivateComponent(*component);
      } else {
        DeactivateComponent(*component);
      }
    }
  }
  if (object.transform_->children().empty()) return;
  std::vector<Ref<GameObject>> children;
  for (Transform* child : object.transform_->children()) children.emplace_back(child->gameObject());
  for (auto& child : children)
    if (child && child->activeInHierarchy_ != (child->activeSelf_ && object.activeInHierarchy_))
      RefreshActivation(*child);
}

void Scene::EndDeferredAwake(GameObject& root) {
  assert(deferAwake_ > 0 && "closing a deferred-awake scope that is not open");
  deferredRoots_.emplace_back(root);
  if (--deferAwake_ == 0) WakeDeferredRoots();
}

void Scene::AbandonDeferredAwake() {
  assert(deferAwake_ > 0 && "leaving a deferred-awake scope that is not open");
  // The abandoned tree is not queued, but roots closed by inner scopes may be waiting, and the
  // outermost scope has to wake them.
  if (--deferAwake_ > 0) return;
  // Called while an exception unwinds: a hook that throws now must not escape.
  try {
    WakeDeferredRoots();
  } catch (const std::exception& error) {
    Log::Error(std::string("A hook failed while a failed build was unwound: ") + error.what());
  } catch (...) {
    Log::Error("A hook failed while a failed build was unwound");
  }
}

void Scene::WakeDeferredRoots() {
  // Awake each finished tree as if its objects had just become active, parents first.
  std::vector<Ref<GameObject>> order;
  order.swap(deferredRoots_);
  // The list grows while it is read, hence the index: roots A and B, where A has a child C, give
  // A, B, C.
  for (size_t i = 0; i < order.size(); ++i) {
    if (!order[i]) continue;
    for (Transform* child : order[i]->transform().children()) order.emplace_back(child->gameObject());
  }
  for (auto& object : order) {
    if (!object || !object->activeInHierarchy()) continue;
    std::vector<Ref<Component>> components = Snapshot(object->components_);
    for (auto& component : components)
      if (component) ActivateComponent(*component);
  }
}

// Runs OnDisable across an active tree, then OnDestroy from the children up, and only then unlinks
// the object and marks the tree dead, so hooks run while it is still linked. destroying_ stops a
// hook from starting the same destruction again.
void Scene::Destroy(GameObject& object) {
  if (!object.IsAlive() || object.destroying_) return;
  object.destroying_ = true;
  if (object.activeInHierarchy_) {
    object.activeSelf_ = false;
    RefreshActivation(object);
  }
  DestroyTree(object);
  if (!object.IsAlive()) return;
  Transform& transform = *object.transform_;
  if (transform.parent_) {
    transform.DetachFromParent();
  } else {
    RemoveRoot(transform);
  }
  object.MarkDestroyedTree();
  hasDeadObjects_ = true;
}

void Scene::DestroyTree(GameObject& object) {
  std::vector<Ref<GameObject>> children;
  for (Transform* child : object.transform_->children()) children.emplace_back(child->gameObject());
  for (auto& child : children)
    if (child) DestroyTree(*child);
  std::vector<Ref<Component>> components = Snapshot(object.components_);
  for (auto& component : components) {
    if (!component || component->destroying_) continue;
    component->destroying_ = true;
    routines_.StopAll(*component);
    // A component that never woke gets no OnDestroy. The Transform is left out explicitly, since
    // its awoken_ flag is set at creation.
    if (component->awoken_ && component.Get() != object.transform_)
      CallHook(*component, "OnDestroy", [&] { component->OnDestroy(); });
  }
}

void Scene::Destroy(Component& component) {
  if (!component.IsAlive() || component.destroying_) return;
  GameObject& object = component.gameObject();
  if (&component == object.transform_) {
    Destroy(object);
    return;
  }
  component.destroying_ = true;
  if (object.activeInHierarchy_) DeactivateComponent(component);
  routines_.StopAll(component);
  if (component.awoken_) CallHook(component, "OnDestroy", [&] { component.OnDestroy(); });
  if (!component.IsAlive()) return;
  component.MarkDestroyed();
  // Parked instead of freed: one of the component's own hooks may be the caller and still be on
  // the stack.
  if (auto detached = object.Detach(component)) deadComponents_.push_back(std::move(detached));
  hasDeadObjects_ = true;
}

void Scene::Destroy(GameObject& object, float delaySeconds) {
  if (delaySeconds <= 0) return Destroy(object);
  delayed_.push_back({Ref<GameObject>(object), Ref<Component>(), Time::time + delaySeconds});
}

void Scene::Destroy(Component& component, float delaySeconds) {
  if (delaySeconds <= 0) return Destroy(component);
  delayed_.push_back({Ref<GameObject>(), Ref<Component>(component), Time::time + delaySeconds});
}

void Scene::RunDelayedDestroys() {
  if (delayed_.empty()) return;
  // Take the due ones out first: an OnDestroy may schedule more.
  auto notDue = [](const DelayedDestroy& entry) { return !Time::Reached(Time::time, entry.due); };
  // Both groups keep their scheduling order: at time 5, entries due at 4, 9 and 5 leave 9 in
  // delayed_ and destroy 4, then 5.
  auto firstDue = std::stable_partition(delayed_.begin(), delayed_.end(), notDue);
  std::vector<DelayedDestroy> due(std::make_move_iterator(firstDue), std::make_move_iterator(delayed_.end()));
  delayed_.erase(firstDue, delayed_.end());
  for (auto& entry : due) {
    if (entry.object) Destroy(*entry.object);
    if (entry.component) Destroy(*entry.component);
  }
}

void Scene::FlushDestroyed() {
  // Frees memory: only between frames, never under a running hook.
  assert(!Engine::HasCurrent() || !Engine::Current().inCallbacks());
  if (!hasDeadObjects_) return;
  hasDeadObjects_ = false;
  // Drop every raw pointer to a dead component before any memory is freed.
  auto dead = [](const Component* component) { return !component->IsAlive(); };
  behaviours_.erase(std::remove_if(behaviours_.begin(), behaviours_.end(), dead), behaviours_.end());
  pendingStart_.erase(std::remove_if(pendingStart_.begin(), pendingStart_.end(), dead), pendingStart_.end());
  deadComponents_.clear();
  objects_.erase(std::remove_if(objects_.begin(), objects_.end(), [](const auto& o) { return !o->IsAlive(); }),
                 objects_.end());
}

void Scene::DestroyAllExceptSurvivors() {
  for (Transform* root : std::vector<Transform*>(roots_))
    if (!root->gameObject().dontDestroyOnLoad) Destroy(root->gameObject());
}

void Scene::AddRoot(Transform& transform, int index) {
  if (index < 0 || index > static_cast<int>(roots_.size())) {
    roots_.push_back(&transform);
  } else {
    roots_.insert(roots_.begin() + index, &transform);
  }
}

void Scene::RemoveRoot(Transform& transform) {
  // From the back: the newest roots are the likeliest to go.
  auto found = std::find(roots_.rbegin(), roots_.rend(), &transform);
  assert(found != roots_.rend() && "a root leaves the root list once");
  if (found != roots_.rend()) roots_.erase(std::next(found).base());
}

std::vector<Transform*>& Scene::SiblingsOf(Transform& transform) {
  return transform.parent_ ? transform.parent_->children_ : roots_;
}

void Scene::RunPendingStarts() {
  // A Start may create or enable components; these form a new batch and are handled in this same
  // call.
  while (!pendingStart_.empty()) {
    std::vector<Ref<Component>> batch(pendingStart_.begin(), pendingStart_.end());
    pendingStart_.clear();
    // Components destroyed before their first frame are still listed; they never start.
    batch.erase(std::remove_if(batch.begin(), batch.end(), [](const Ref<Component>& c) { return !c; }), batch.end());
    std::stable_sort(batch.begin(), batch.end(),
                     [](const Ref<Component>& a, const Ref<Component>& b) { return RunsBefore(a.Get(), b.Get()); });
    for (auto& component : batch) {
      // One that is disabled or inactive now is dropped; ActivateComponent queues it again when it
      // is next enabled.
      if (!component || component->started_ || !component->isActiveAndEnabled()) continue;
      component->started_ = true;
      CallHook(*component, "Start", [&] { component->Start(); });
    }
  }
}

// The conditions are tested just before each call, so a hook that destroys or disables a later
// component takes effect within the same phase. Raw pointers are enough for the snapshot because
// FlushDestroyed must not run under a hook.
template <class Call>
void Scene::RunPhase(const char* hook, Call call) {
  // Components added during the phase have not started yet, so a snapshot loses nothing.
  const std::vector<Component*> snapshot = behaviours_;
  for (Component* component : snapshot)
    if (component->IsAlive() && component->started_ && component->enabled_ &&
        component->gameObject_->activeInHierarchy_)
      CallHook(*component, hook, [&] { call(*component); });
}

void Scene::RunFixedUpdate() {
  RunPhase("FixedUpdate", [](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
  RunPhase("Update", [](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
  RunPhase("LateUpdate", [](Component& c) { c.LateUpdate(); });
}

}  // namespace platform
