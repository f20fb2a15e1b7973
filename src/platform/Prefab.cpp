#include "platform/Prefab.h"

#include <map>
#include <memory>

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
  if (rotation) root.transform().SetRotation(*rotation);
  if (position) root.transform().SetPosition(*position);
  deferred.Close(root);
  return root;
}
}  // namespace

const Prefab& PrefabRegistry::Register(const std::string& name, Prefab::Builder build) {
  auto& slot = Registry()[name];
  slot = std::make_unique<Prefab>(name, std::move(build));
  return *slot;
}

const Prefab* PrefabRegistry::Find(const std::string& name) {
  auto found = Registry().find(name);
  return found == Registry().end() ? nullptr : found->second.get();
}

std::vector<std::string> PrefabRegistry::Names() {
  std::vector<std::string> names;
  for (const auto& [name, prefab] : Registry()) names.push_back(name);
  return names;
}

void PrefabRegistry::Clear() { Registry().clear(); }

GameObject& Instantiate(const Prefab& prefab, Transform* parent) { return Build(prefab, parent, nullptr, nullptr); }

GameObject& Instantiate(const Prefab& prefab, Transform* parent, const glm::vec3& position, const glm::quat& rotation) {
  return Build(prefab, parent, &position, &rotation);
}

}  // namespace platform
