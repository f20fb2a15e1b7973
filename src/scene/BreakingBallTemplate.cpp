#include "scene/BreakingBallTemplate.h"

#include <glm/gtc/quaternion.hpp>
#include <string>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Prefab.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "scene/BallTemplate.h"
#include "scene/Layers.h"

namespace vendaloo {

namespace {

constexpr float kChunkSize = 0.3f * kBallSize;
// Chunk centres sit a third of the way out from the ball's centre, so the set fills the ball.
constexpr float kChunkOffset = kBallSize / 6;
constexpr float kChunkMass = 0.05f;
constexpr float kChunkDrag = 0.4f;

}  // namespace

const platform::Prefab& RegisterBreakingBallTemplate() {
  return platform::PrefabRegistry::Register(kBreakingBallTemplateName, [](platform::GameObject& root) {
    for (int i = 0; i < 8; ++i) {
      platform::GameObject& chunk = platform::CreateGameObject("Fragment" + std::to_string(i), &root.transform());
      chunk.SetLayer(kOnlyGroundLayer);
      const glm::vec3 octant((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f);
      chunk.transform().SetLocalPosition(octant * kChunkOffset);
      // Each chunk a little askew, so the shower does not read as a grid of cubes.
      chunk.transform().SetLocalRotation(glm::quat(glm::radians(octant * glm::vec3(17, 29, 11) * float(i + 1))));
      chunk.transform().SetLocalScale(glm::vec3(kChunkSize));
      chunk.AddComponent<platform::MeshFilter>().sharedMesh = platform::PrimitiveMesh(platform::PrimitiveType::Cube);
      chunk.AddComponent<platform::MeshRenderer>().SetSharedMaterial(BallTemplateMaterial());
      auto& body = chunk.AddComponent<platform::Rigidbody>();
      body.SetMass(kChunkMass);
      body.SetDrag(kChunkDrag);
      chunk.AddComponent<platform::BoxCollider>().SetSize(glm::vec3(1.0f));
    }
  });
}

}  // namespace vendaloo
