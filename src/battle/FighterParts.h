#pragma once
// The pieces of a fighter the fight reaches through its tree: the elements that sit directly
// under its blueprint (or under the fighter itself when it has none), and angle helpers.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

namespace platform {
class Transform;
}

namespace vendaloo {

class CharacterComponent;
class PlaneComponent;
class PlaneElementComponent;

// The transform whose children are the fighter's numbered parts.
platform::Transform& PartsRoot(PlaneComponent& plane);
std::vector<PlaneElementComponent*> ElementsUnder(platform::Transform& root);
CharacterComponent* CharacterOf(const PlaneComponent* plane);

// Signed rotation about the world forward axis of the given right axis, degrees in (-180, 180].
float RollDegrees(const glm::vec3& right);
// The signed shortest turn from one angle to another, degrees in (-180, 180].
float DeltaAngle(float from, float to);
// A turn about the world forward axis (counterclockwise on screen for positive degrees).
glm::quat ForwardTurn(float degrees);
// Turns the transform about the world forward axis through the pivot.
void RotateAround(platform::Transform& transform, const glm::vec3& pivot, float degrees);
// The unit vector along v, or zero when v is too short to have a direction.
glm::vec3 SafeNormalize(const glm::vec3& v);

}  // namespace vendaloo
