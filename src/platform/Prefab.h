#pragma once
// Prefabs: named recipes that build an object tree, looked up by name in a registry
// that src/scene fills. The registry is static and survives scene loads.
//
// A prefab handed out stays valid for the whole run: registering a name again swaps the
// recipe of the same prefab, and Clear only takes the recipes away (such a prefab cannot be
// instantiated until its name is registered again).
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace platform {

class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Prefab(std::string name, Builder build)
      : name_(std::move(name)), build_(std::make_shared<const Builder>(std::move(build))) {}
  const std::string& name() const { return name_; }
  bool registered() const { return build_ != nullptr; }
  // Throws std::logic_error when the recipe was cleared.
  void Build(GameObject& root) const;

 private:
  friend class PrefabRegistry;
  std::string name_;
  std::shared_ptr<const Builder> build_;  // shared, so a recipe swapped while it runs lives on
};

class PrefabRegistry {
 public:
  static const Prefab& Register(const std::string& name, Prefab::Builder build);
  static const Prefab* Find(const std::string& name);
  static std::vector<std::string> Names();
  static void Clear();
};

// Keeps the local pose the recipe gave the root.
GameObject& Instantiate(const Prefab& prefab, Transform* parent = nullptr);
// Places the root at a world position and rotation.
GameObject& Instantiate(const Prefab& prefab, Transform* parent, const glm::vec3& position,
                        const glm::quat& rotation = glm::quat(1, 0, 0, 0));

}  // namespace platform
