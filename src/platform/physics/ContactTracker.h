#pragma once
// ContactTracker: turns the contact manifolds of each step into enter, stay and exit callbacks.
// Each pair of colliders enters once and exits once; the callbacks go to the components of each
// collider's object and of its body's object. A side that was never told of the enter is not
// told of the exit, and nothing is sent into a destroyed or inactive component.
#include <glm/glm.hpp>
#include <map>
#include <utility>
#include <vector>

#include "platform/Ref.h"
#include "platform/physics/Collision.h"

class btDispatcher;

namespace platform {

class Collider;

class ContactTracker {
 public:
  void Update(btDispatcher& dispatcher);
  // The collider leaves the simulation: the exits of its pairs are sent now.
  void Forget(Collider& collider);

 private:
  using Key = std::pair<long long, long long>;  // collider serials, smaller first
  enum class Phase { Enter, Stay, Exit };
  struct Touch {
    Ref<Collider> a, b;
    bool trigger = false;
    bool toldA = false, toldB = false;
  };
  struct Contact {
    Key key;
    Collider* a = nullptr;
    Collider* b = nullptr;
    bool trigger = false;
    std::vector<ContactPoint> points;  // normals point from b towards a
    glm::vec3 velocityOfBRelativeToA{0.0f};
  };

  static std::vector<Contact> Gather(btDispatcher& dispatcher);
  void Send(const Key& key, Phase phase, const Contact* contact);
  void Tell(Collider& self, Collider& other, Phase phase, bool trigger, const Collision* record);
  static Collision RecordFor(Collider& self, Collider& other, const Contact* contact, bool selfIsA);

  std::map<Key, Touch> touching_;
};

}  // namespace platform
