#pragma once
// Prefabs: named recipes that build an object tree, looked up by name in a registry
// that src/scene fills. The registry is static and survives scene loads.
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace platform {

class Prefab {
 public:
  using Builder = std::function<void(GameObject& root)>;
  Prefab(std::string name, Builder build) : name_(std::move(name)), build_(std::move(build)) {}
  const std::string& name() const { return name_; }
  void Build(GameObject& root) const { build_(root); }

 private:
  std::string name_;
  Builder build_;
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
