#pragma once
// The pilot's templates: the character (the part that decides the match) and its model, with
// hit boxes on body and head, a jolt on "Collision" and six ragdoll bones that hang still until
// the pilot loses.
#include <string>

#include "platform/Prefab.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

namespace vendaloo {

// The rig every pilot model shares, built on the model's root: the six bones with the body and
// head pieces in their colours, arms and legs, the hit boxes, the colliders storage and the
// animator with its jolt. A look dresses the two bones it hands back.
struct PilotRig {
  platform::Transform* body = nullptr;  // the torso bone, 0.3 above the feet
  platform::Transform* head = nullptr;  // the head bone, 0.64 above the feet
};
PilotRig BuildPilotRig(platform::GameObject& root, const std::string& bodyColor, const std::string& headColor);

const platform::Prefab& RegisterCharacter();
// The model in a body colour of its own ("#RRGGBB"), registered under `name`.
const platform::Prefab& RegisterCharacterModel(const std::string& name = "CharacterModel",
                                               const std::string& bodyColor = "#E8663D");

}  // namespace vendaloo
