#pragma once
// IAddingMenuItem: anything the details menu can hold. The menu shows its name and icon, hides
// it while it waits, shows it in the world under a drag and attaches it on a drop.
#include <glm/vec3.hpp>
#include <string>

namespace platform {
class Sprite;
class Transform;
}  // namespace platform

namespace vendaloo {

class IAddingMenuItem {
 public:
  virtual ~IAddingMenuItem() = default;

  virtual const std::string& Name() const = 0;
  virtual void Name(const std::string& name) = 0;
  virtual const platform::Sprite* Image() const = 0;
  virtual void Image(const platform::Sprite* image) = 0;
  virtual platform::Transform* Anchor() const = 0;
  virtual void Anchor(platform::Transform* anchor) = 0;
  // The item leaves the world for the menu.
  virtual void OnPickup() = 0;
  // The item leaves the menu onto whatever lies under the screen point.
  virtual void OnDrop(glm::vec3 screenPos) = 0;
  // Shows the item in the world with its anchor on the point.
  virtual void ShowOnPos(glm::vec3 hitColliderPos) = 0;
  virtual void SwitchOff() = 0;
};

}  // namespace vendaloo
