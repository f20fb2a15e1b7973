/*
 * Compares the collider pairs touching after a step with the pairs remembered from the step
 * before, and tells both sides of each pair what changed. Gather reduces Bullet's manifolds to one
 * Contact per pair, sorted by key; Update merges that list with touching_ into a list of events
 * and only then runs callbacks. Callbacks may destroy colliders or re-enter through Forget, so
 * touching_ is brought up to date first, and liveness is checked again before each call.
 */
#include "platform/physics/ContactTracker.h"

#include "platform/CallbackGuard.h"
#include "platform/GameObject.h"
#include "platform/physics/BulletMath.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SimBody.h"

namespace platform {

// One pair can appear in several manifolds, for example through compound shapes, so points are
// merged in a map by key. The map also yields the ascending key order that the merge in Update
// depends on.
std::vector<ContactTracker::Contact> ContactTracker::Gather(btDispatcher& dispatcher) {
  std::map<Key, Contact> found;
  const int manifolds = dispatcher.getNumManifolds();
  for (int i = 0; i < manifolds; ++i) {
    const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
    const int points = manifold->getNumContacts();
    if (points == 0) continue;
    const SimBody* sim0 = SimBody::Of(manifold->getBody0());
    const SimBody* sim1 = SimBody::Of(manifold->getBody1());
    if (!sim0 || !sim1) continue;
    const bool trigger = sim0->kind == SimBody::Kind::Trigger || sim1->kind == SimBody::Kind::Trigger;
    for (int p = 0; p < points; ++p) {
      const btManifoldPoint& point = manifold->getContactPoint(p);
      // Triggers report true overlaps; solid contacts keep Bullet's small breaking distance.
      if (trigger && point.getDistance() > 0) continue;
      Collider* collider0 = sim0->ColliderAt(point.m_index0);
      Collider* collider1 = sim1->ColliderAt(point.m_index1);
      if (!collider0 || !collider1 || collider0 == collider1) continue;
      // The smaller serial becomes side a whichever way Bullet ordered the bodies, so a pair keeps
      // the same key from step to step. With serials 7 and 3 for colliders 0 and 1, swapped is
      // true, the key is (3, 7) and a is collider 1.
      const bool swapped = collider1->serial_ < collider0->serial_;
      const Key key =
          swapped ? Key{collider1->serial_, collider0->serial_} : Key{collider0->serial_, collider1->serial_};
      Contact& contact = found[key];
      // The first accepted point fixes the sides, the trigger flag and the relative velocity;
      // later points of the pair are only appended.
      if (contact.points.empty()) {
        contact.key = key;
        contact.a = swapped ? collider1 : collider0;
        contact.b = swapped ? collider0 : collider1;
        contact.trigger = trigger;
        const btVector3 at = point.getPositionWorldOnB();
        const SimBody& simA = swapped ? *sim1 : *sim0;
        const SimBody& simB = swapped ? *sim0 : *sim1;
        contact.velocityOfBRelativeToA = ToGlm(simB.VelocityAt(at) - simA.VelocityAt(at));
      }
      // Bullet's normal points from body 1 towards body 0.
      const glm::vec3 normal = ToGlm(point.m_normalWorldOnB);
      const glm::vec3 middle = ToGlm((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * btScalar(0.5));
      // Side a is body 1 when swapped, so the normal is negated to keep it pointing from b towards
      // a.
      contact.points.push_back({middle, swapped ? -normal : normal, point.getDistance(), contact.a, contact.b});
    }
  }
  std::vector<Contact> result;
  result.reserve(found.size());
  for (auto& [key, contact] : found) result.push_back(std::move(contact));
  return result;
}

// Walks two sequences in ascending key order. An old key smaller than the next found key has no
// contact any more and ends; an equal key stays; a found key without an old one enters.
void ContactTracker::Update(btDispatcher& dispatcher) {
  std::vector<Contact> found = Gather(dispatcher);
  struct Event {
    Key key;
    Phase phase;
    const Contact* contact;
    Touch ended;
  };
  std::vector<Event> events;
  auto old = touching_.begin();
  // The Touch is copied into the event because its map entry is erased here. With the entry gone,
  // a Forget called from a later callback cannot send the same exit twice.
  auto endOld = [&](std::map<Key, Touch>::iterator it) {
    events.push_back({it->first, Phase::Exit, nullptr, it->second});
    return touching_.erase(it);
  };
  for (const Contact& contact : found) {
    while (old != touching_.end() && old->first < contact.key) old = endOld(old);
    if (old != touching_.end() && old->first == contact.key) {
      if (old->second.trigger == contact.trigger) {
        events.push_back({contact.key, Phase::Stay, &contact, {}});
        ++old;
        continue;
      }
      // The pair exits as its old kind and then enters below as its new kind, so each enter is
      // matched by an exit of the same kind.
      old = endOld(old);  // a collider switched between trigger and solid
    }
    // The new key sorts before old, so the walk does not meet this entry again, and inserting into
    // a map leaves old valid.
    touching_.emplace(contact.key, Touch{contact.a, contact.b, contact.trigger});
    events.push_back({contact.key, Phase::Enter, &contact, {}});
  }
  while (old != touching_.end()) old = endOld(old);

  // Callbacks start only now, when touching_ and the event list are complete, so changes they make
  // to touching_ cannot disturb the merge.
  for (const Event& event : events) {
    if (event.phase != Phase::Exit) {
      Send(event.key, event.phase, event.contact);
      continue;
    }
    const Touch& touch = event.ended;
    if (!touch.a || !touch.b) continue;
    if (touch.toldA) Tell(*touch.a, *touch.b, Phase::Exit, touch.trigger, nullptr);
    // The references are tested again because the callback to side a may have destroyed either
    // collider.
    if (touch.toldB && touch.a && touch.b) Tell(*touch.b, *touch.a, Phase::Exit, touch.trigger, nullptr);
  }
}

// Looks the pair up again before each side: a callback may have ended it.
void ContactTracker::Send(const Key& key, Phase phase, const Contact* contact) {
  for (const bool sideA : {true, false}) {
    auto found = touching_.find(key);
    if (found == touching_.end()) return;
    Touch& touch = found->second;
    if (!touch.a || !touch.b) return;
    // Set before the callback runs: if side a's callback disables a collider, Forget finds toldA
    // set and toldB clear, and sends the exit to side a alone.
    if (phase == Phase::Enter) (sideA ? touch.toldA : touch.toldB) = true;
    if (phase == Phase::Stay && !(sideA ? touch.toldA : touch.toldB)) continue;
    Collider& self = sideA ? *touch.a : *touch.b;
    Collider& other = sideA ? *touch.b : *touch.a;
    if (touch.trigger) {
      Tell(self, other, phase, true, nullptr);
    } else {
      // Each side gets its own record, with normals and velocity seen from that side.
      const Collision record = RecordFor(self, other, contact, sideA);
      Tell(self, other, phase, false, &record);
    }
  }
}

void ContactTracker::Tell(Collider& self, Collider& other, Phase phase, bool trigger, const Collision* record) {
  // Targets are collected before any callback, so components added or removed by a callback cannot
  // invalidate this loop.
  std::vector<Ref<Component>> targets;
  for (const auto& component : self.gameObject().components()) targets.emplace_back(component.get());
  // A body on the collider's own object is left out, as its components are already in the list and
  // would be called twice.
  if (Rigidbody* body = self.attachedRigidbody(); body && &body->gameObject() != &self.gameObject())
    for (const auto& component : body->gameObject().components()) targets.emplace_back(component.get());
  Collision exitRecord;
  if (!trigger && !record) {
    // A solid exit has no contact data, so its record names the colliders but carries no points
    // and zero velocity.
    exitRecord = RecordFor(self, other, nullptr, true);
    record = &exitRecord;
  }
  for (const Ref<Component>& target : targets) {
    // The hooks receive references to these colliders or a record about them, so delivery stops
    // once either is gone.
    if (!self.IsAlive() || !other.IsAlive()) return;
    if (!target || !target->isActiveAndEnabled()) continue;
    switch (phase) {
      case Phase::Enter:
        if (trigger) {
          CallHook(*target, "OnTriggerEnter", [&] { target->OnTriggerEnter(other); });
        } else {
          CallHook(*target, "OnCollisionEnter", [&] { target->OnCollisionEnter(*record); });
        }
        break;
      case Phase::Stay:
        if (trigger) {
          CallHook(*target, "OnTriggerStay", [&] { target->OnTriggerStay(other); });
        } else {
          CallHook(*target, "OnCollisionStay", [&] { target->OnCollisionStay(*record); });
        }
        break;
      case Phase::Exit:
        if (trigger) {
          CallHook(*target, "OnTriggerExit", [&] { target->OnTriggerExit(other); });
        } else {
          CallHook(*target, "OnCollisionExit", [&] { target->OnCollisionExit(*record); });
        }
        break;
    }
  }
}

Collision ContactTracker::RecordFor(Collider& self, Collider& other, const Contact* contact, bool selfIsA) {
  Collision record;
  record.collider = &other;
  record.rigidbody = other.attachedRigidbody();
  record.gameObject = &other.gameObject();
  record.transform = &other.transform();
  record.thisCollider = &self;
  if (!contact) return record;
  // If a rests and b moves at (0, -2, 0), side a receives (0, -2, 0) and side b receives (0, 2,
  // 0).
  record.relativeVelocity = selfIsA ? contact->velocityOfBRelativeToA : -contact->velocityOfBRelativeToA;
  record.contacts.reserve(contact->points.size());
  for (const ContactPoint& point : contact->points) {
    record.contacts.push_back(point);
    if (!selfIsA) {
      record.contacts.back().normal = -point.normal;
      std::swap(record.contacts.back().thisCollider, record.contacts.back().otherCollider);
    }
  }
  return record;
}

// Matching pairs are moved out of touching_ before any exit is sent, since a callback may change
// the map and a nested Forget must not find them again.
void ContactTracker::Forget(Collider& collider) {
  std::vector<Touch> ended;
  for (auto it = touching_.begin(); it != touching_.end();) {
    if (it->first.first == collider.serial_ || it->first.second == collider.serial_) {
      ended.push_back(it->second);
      it = touching_.erase(it);
    } else {
      ++it;
    }
  }
  for (const Touch& touch : ended) {
    // What rested on the collider must not stay asleep in the air.
    for (const Ref<Collider>& side : {touch.a, touch.b})
      if (side && side.Get() != &collider && side->sim_ && side->sim_->isBody()) side->sim_->rigid()->activate(true);
    if (touch.toldA && touch.a && touch.b) Tell(*touch.a, *touch.b, Phase::Exit, touch.trigger, nullptr);
    if (touch.toldB && touch.a && touch.b) Tell(*touch.b, *touch.a, Phase::Exit, touch.trigger, nullptr);
  }
}

}  // namespace platform
