/*
 * Instantiating creates a root in the current scene, runs the recipe on it, applies a pose if one
 * was given and only then lets the held-back hooks run. The registry keeps one Prefab per name for
 * the whole run, and registering or clearing changes just the recipe inside it. Find and Names
 * therefore pass over entries without a recipe.
 */
#include "platform/Prefab.h"

#include <cassert>
#include <map>
#include <memory>
#include <stdexcept>

#include "platform/Engine.h"

namespace platform {

namespace {
std::map<std::string, std::unique_ptr<Prefab>>& Registry() {
  static std::map<std::string, std::unique_ptr<Prefab>> registry;
  return registry;
}

GameObject& Build(const Prefab& prefab, Transform* parent, const glm::vec3* position, const glm::quat* rotation) {
  Scene& scene = Engine::Current().scene();
  // Hooks run once the whole tree exists, as when a saved template is loaded.
  DeferredAwake deferred(scene);
  GameObject& root = scene.CreateGameObject(prefab.name(), parent);
  try {
    prefab.Build(root);
  } catch (...) {
    scene.Destroy(root);  // a half-built tree never wakes; nothing of it stays
    throw;
  }
  // The pose is set after the recipe, so it replaces the root's own, and before the hooks are
  // released, so they already see it.
  if (rotation) root.transform().SetRotation(*rotation);
  if (position) root.transform().SetPosition(*position);
  deferred.Close(root);
  return root;
}
}  // namespace

void Prefab::Build(GameObject& root) const {
  // This local copy keeps the recipe alive while it runs, even if it registers its own name again
  // or clears the registry.
  const std::shared_ptr<const Builder> build = build_;
  if (!build) throw std::logic_error("The template " + name_ + " is not registered");
  (*build)(root);
}

const Prefab& PrefabRegistry::Register(const std::string& name, Prefab::Builder build) {
  assert(build && "a template needs a recipe");
  auto& slot = Registry()[name];
  if (!slot) {
    slot = std::make_unique<Prefab>(name, std::move(build));
  } else {
    slot->build_ = std::make_shared<const Prefab::Builder>(std::move(build));  // same object: references stay valid
  }
  return *slot;
}

const Prefab* PrefabRegistry::Find(const std::string& name) {
  auto found = Registry().find(name);
  return found == Registry().end() || !found->second->registered() ? nullptr : found->second.get();
}

std::vector<std::string> PrefabRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, prefab] : Registry())
    if (prefab->registered()) names.push_back(name);
  return names;
}

void PrefabRegistry::Clear() {
  // The entries themselves stay, since callers may still hold references to them.
  for (auto& [name, prefab] : Registry()) prefab->build_ = nullptr;
}

GameObject& Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr, nullptr); }

GameObject& Instantiate(const Prefab& prefab, Transform* parent, const glm::vec3& position, const glm::quat& rotation) {
  return Build(prefab, parent, &position, &rotation);
}

}  // namespace platform
