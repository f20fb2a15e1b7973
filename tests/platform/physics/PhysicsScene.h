#pragma once
// Small builders for physics scenarios on a headless engine.
#include <glm/glm.hpp>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace physics_test {

using namespace platform;

// A static box whose top face is at y = 0.
inline GameObject& MakeGround(float halfWidth = 50) {
  GameObject& ground = CreateGameObject("ground");
  ground.transform().SetPosition({0, -0.5f, 0});
  ground.AddComponent<BoxCollider>().SetSize({2 * halfWidth, 1, 2 * halfWidth});
  return ground;
}

// A dynamic ball of the given diameter (a unit sphere scaled, as the game's balls are).
inline GameObject& MakeBall(const glm::vec3& position, float diameter = 1, const char* name = "ball") {
  GameObject& ball = CreateGameObject(name);
  ball.transform().SetPosition(position);
  ball.transform().SetLocalScale(glm::vec3(diameter));
  ball.AddComponent<SphereCollider>();
  ball.AddComponent<Rigidbody>();
  return ball;
}

inline Rigidbody& BodyOf(GameObject& object) { return *object.GetComponent<Rigidbody>(); }

}  // namespace physics_test
