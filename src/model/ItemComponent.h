#pragma once
// ItemComponent: a detail of a fighter (a gun, a laser, a chainsaw, ...), on the detail's root
// next to its collider and body. It waits in the details menu while its object is inactive and is
// attached by making it a child of the ball it was dropped on. Fighters hold their details
// through this base; the kinds of detail derive from it.
#include <cstdint>
#include <string>

#include "model/IAddingMenuItem.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Transform.h"
#include "platform/physics/LayerMask.h"
#include "platform/tween/Sequence.h"

namespace vendaloo {

class PlaneComponent;

class ItemComponent : public platform::Component, public IAddingMenuItem {
 public:
  // Scene data.
  std::string _Name;
  const platform::Sprite* _Image = nullptr;
  platform::Ref<platform::Transform> _Anchor;  // the point put on a ball or a mount point
  platform::Ref<platform::GameObject> outLineGO;
  float time = 0.5f;  // the bounce, half up and half down
  // What a drop attaches to: the player's balls (the template sets it from the scene's layers).
  std::uint32_t ballLayer = platform::LayerMask::Everything;

  const std::string& Name() const override { return _Name; }
  void Name(const std::string& name) override { _Name = name; }
  const platform::Sprite* Image() const override { return _Image; }
  void Image(const platform::Sprite* image) override { _Image = image; }
  platform::Transform* Anchor() const override { return _Anchor.Get(); }
  void Anchor(platform::Transform* anchor) override { _Anchor = anchor; }

  void Awake() override;
  void Start() override;

  void OnPickup() override;
  void SwitchOff() override;
  void ShowOnPos(glm::vec3 hitColliderPos) override;
  void OnDrop(glm::vec3 screenPos) override;
  // Like OnDrop at the pointer, but onto a ball of the given fighter (the enemy editing tool).
  void OnDropThePlane(PlaneComponent& planeComponent);
  // Up to 1.3 times unit scale and back, over `time`.
  void BounceOut();
  void TurnOnOutline() {}
  void TurnOffOutline();

 private:
  void AttachTo(platform::Transform& ball);

  platform::Sequence bounce_;
};

}  // namespace vendaloo
