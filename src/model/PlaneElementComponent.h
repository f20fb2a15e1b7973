#pragma once
// PlaneElementComponent: a physical piece of a fighter (a ball or a spawning object) with its
// own rigid body. Elements are held together by pairs of fixed joints; the pairs form the
// fighter's joint graph, which the battle walks to find pieces cut off from the rotors.
//
// Joint-pair invariant: when A and B are joined there is one joint on A's object connected to
// B's body and one on B's object connected to A's body. A's dictionary maps B to the joint
// that lives on B's object and B's maps A to the joint on A's object; each is in the other's
// list, in the order they were joined.
#include <unordered_map>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"

namespace platform {
class Rigidbody;
class FixedJoint;
}  // namespace platform

namespace vendaloo {

class PlaneComponent;

class PlaneElementComponent : public platform::Component {
 public:
  using ElementRef = platform::Ref<PlaneElementComponent>;

  std::unordered_map<ElementRef, platform::Ref<platform::FixedJoint>> contactingElementsDictionary;
  std::vector<ElementRef> contactingElementsList;

  // Marks of the rotor connectivity walk.
  bool wasCheckedHorisontal = false;
  bool wasCheckedVertical = false;
  // The element is being removed from its fighter; the walk does not cross it.
  bool goingToRemove = false;

  void Awake() override;

  platform::Rigidbody* Rb();
  PlaneComponent* Plane() const { return planeComponent.Get(); }
  void SetPlane(PlaneComponent* plane);
  int PlaneIndex() const { return _planeIndex; }
  void SetPlaneIndex(int index) { _planeIndex = index; }

  virtual void SwitchOnGravity();
  // Leaves the joint graph: destroys both joints of every recorded pair, neighbours last
  // joined first, and removes the records on both sides.
  void ClearContacts();
  void StartGoingToRemove();

 protected:
  platform::Ref<PlaneComponent> planeComponent;
  platform::Ref<platform::Rigidbody> rb;
  int _planeIndex = 0;
};

}  // namespace vendaloo
