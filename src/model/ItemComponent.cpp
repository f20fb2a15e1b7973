#include "model/ItemComponent.h"

#include "model/PlaneComponent.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tween.h"

namespace vendaloo {

namespace {
constexpr float kBounceScale = 1.3f;
constexpr float kDropRayLength = 1000;
}  // namespace

void ItemComponent::Awake() { TurnOffOutline(); }

void ItemComponent::Start() { TurnOffOutline(); }

void ItemComponent::OnPickup() { gameObject().SetActive(false); }

void ItemComponent::SwitchOff() { gameObject().SetActive(false); }

void ItemComponent::ShowOnPos(glm::vec3 hitColliderPos) {
  gameObject().SetActive(true);
  const glm::vec3 anchor = Anchor() ? Anchor()->position() : transform().position();
  transform().SetPosition(transform().position() + hitColliderPos - anchor);
}

void ItemComponent::OnDrop(glm::vec3 screenPos) {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return;
  platform::RaycastHit hit;
  // Only the balls take a detail: the seat's box, the character and earlier details lie in front of
  // the balls inside them and would take it in their place.
  if (!platform::Physics::Raycast(camera->ScreenPointToRay(screenPos), hit, kDropRayLength, ballLayer)) return;
  AttachTo(*hit.transform);
}

void ItemComponent::OnDropThePlane(PlaneComponent& planeComponent) {
  platform::Camera* camera = platform::Camera::main();
  if (!camera) return;
  const platform::Ray ray = camera->ScreenPointToRay(platform::Input::mousePosition());
  for (const platform::RaycastHit& hit : platform::Physics::RaycastAll(ray, kDropRayLength, ballLayer)) {
    if (hit.transform->GetComponentInParent<PlaneComponent>() != &planeComponent) continue;
    AttachTo(*hit.transform);
    return;
  }
}

void ItemComponent::AttachTo(platform::Transform& ball) {
  gameObject().SetActive(true);
  // A drop inside the bounce would let the scale tween go on under the ball and shrink the detail to
  // the ball's size: the bounce ends at unit scale first, and parenting keeps the world size.
  bounce_.Kill();
  transform().SetLocalScale(glm::vec3(1.0f));
  const glm::vec3 anchor = Anchor() ? Anchor()->position() : transform().position();
  transform().SetPosition(transform().position() + ball.position() - anchor);
  transform().SetParent(&ball, true);
  if (PlaneComponent* plane = GetComponentInParent<PlaneComponent>()) plane->Add(*this);
}

void ItemComponent::BounceOut() {
  bounce_.Kill();
  const float half = time * 0.5f;
  bounce_ = platform::Sequence::Create()
                .Append(platform::Tween::Scale(transform(), kBounceScale, half))
                .Append(platform::Tween::Scale(transform(), 1.0f, half));
}

void ItemComponent::TurnOffOutline() {
  if (outLineGO) outLineGO->SetActive(false);
}

}  // namespace vendaloo
