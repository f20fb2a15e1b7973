#pragma once
// The pilot's templates: the character (the part that decides the match) and its model, with
// hit boxes on body and head, a jolt on "Collision" and six ragdoll bones that hang still until
// the pilot loses.
#include <string>

#include "platform/Prefab.h"

namespace vendaloo {

const platform::Prefab& RegisterCharacter();
// The model in a body colour of its own ("#RRGGBB"), registered under `name`.
const platform::Prefab& RegisterCharacterModel(const std::string& name = "CharacterModel",
                                               const std::string& bodyColor = "#E8663D");

}  // namespace vendaloo
