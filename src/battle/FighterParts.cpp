/*
 * Small helpers shared by the fight's systems: finding a fighter's parts, and angles and turns
 * about the z axis.
 */
#include "battle/FighterParts.h"

#include <cmath>

#include "model/BluePrint.h"
#include "model/CharacterComponent.h"
#include "model/PlaneComponent.h"
#include "model/PlaneElementComponent.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"

namespace vendaloo {

platform::Transform& PartsRoot(PlaneComponent& plane) {
  if (plane.BluePrint) return plane.BluePrint->transform();
  return plane.transform();
}

// Looks at direct children only; an element nested deeper is not found.
std::vector<PlaneElementComponent*> ElementsUnder(platform::Transform& root) {
  std::vector<PlaneElementComponent*> elements;
  for (platform::Transform* child : root.children())
    if (auto* element = child->gameObject().GetComponent<PlaneElementComponent>()) elements.push_back(element);
  return elements;
}

CharacterComponent* CharacterOf(const PlaneComponent* plane) {
  if (!plane) return nullptr;
  return plane->characterComponent.Get();
}

float RollDegrees(const glm::vec3& right) { return glm::degrees(std::atan2(right.y, right.x)); }

// The shortest signed turn, above -180 and up to 180. From 350 to 10 the difference is -340, and
// adding 360 gives 20.
float DeltaAngle(float from, float to) {
  float delta = std::fmod(to - from, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  return delta;
}

glm::quat ForwardTurn(float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); }

void RotateAround(platform::Transform& transform, const glm::vec3& pivot, float degrees) {
  const glm::quat turn = ForwardTurn(degrees);
  // Turns the offset from the pivot and the rotation by the same amount, so the object keeps its
  // distance and its side towards the pivot.
  transform.SetPositionAndRotation(pivot + turn * (transform.position() - pivot), turn * transform.rotation());
}

glm::vec3 SafeNormalize(const glm::vec3& v) {
  const float length = glm::length(v);
  // Written as a negated test so that a NaN length also gives zero.
  if (!(length > 1e-5f)) return glm::vec3(0);
  return v / length;
}

}  // namespace vendaloo
