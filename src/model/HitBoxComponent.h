#pragma once
// HitBoxComponent: a collider of a character model that reports touches to its character:
// the ground counts against the character, a ball counts for the ball's fighter.
#include <cstdint>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class GameObject;
}

namespace vendaloo {

class CharacterComponent;

class HitBoxComponent : public platform::Component {
 public:
  std::uint32_t groundLayer = 0;
  std::uint32_t ballLayer = 0;
  platform::Ref<CharacterComponent> characterComponent;

  // A hit box of a character model finds its character above it.
  void Start() override;
  void ActivateContact(int contactingElementPlaneIndex);
  static bool IsLayer(const platform::GameObject& object, std::uint32_t mask);

  void OnTriggerEnter(platform::Collider& other) override;
  void OnCollisionEnter(const platform::Collision& collision) override;

 private:
  void Touched(platform::GameObject& other);
};

}  // namespace vendaloo
