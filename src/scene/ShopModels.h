#pragma once
// The shop's skins as templates: ball looks (a ball's mesh and materials, never its colliders)
// and pilot models, every pilot on the one shared pilot rig. Each template also gets its icon
// and reward pictures as named sprites. The catalogues in assets/shop name both.
#include <string>

namespace platform {
class GameObject;
class Prefab;
class Sprite;
}  // namespace platform

namespace vendaloo {

// Registers every shop template, with every call as every template is with every build; the
// sprites are painted on the first call.
void RegisterShopModels();

// The registered templates of each kind, by name; none for an unknown name.
const platform::Prefab* FindBallLook(const std::string& name);
const platform::Prefab* FindPilotModel(const std::string& name);
// Whether the template, whatever its kind, was built on the pilot rig.
bool HasPilotRig(const std::string& templateName);
// A shop sprite by name ("IconBallChecker", "CellOutline", ...); none for an unknown name.
const platform::Sprite* FindShopSprite(const std::string& name);

// The name of the default pilot's template, which the enemies' pilots also wear.
inline constexpr const char* kDefaultPilotModel = "PilotPilot";

}  // namespace vendaloo
