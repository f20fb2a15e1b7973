/*
 * Turns nearness in the scene into pairs of fixed joints. Both passes end in JoinElements, which
 * makes and records the two joints together or does nothing. JoinBalls copies the balls into plain
 * candidates, lets FindJoiningPairs search those, and changes parents last.
 */
#include "drawing/JoiningPasses.h"

#include <vector>

#include "drawing/JoiningPairs.h"
#include "model/BallComponent.h"
#include "model/PlaneComponent.h"
#include "model/PlaneElementComponent.h"
#include "model/SpawningObjectComponent.h"
#include "platform/GameObject.h"
#include "platform/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/FixedJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/Rigidbody.h"

namespace vendaloo {

platform::Ref<platform::FixedJoint> AddFixedJoint(PlaneElementComponent& elementToJoint,
                                                  PlaneElementComponent& elementToConnect) {
  auto& joint = elementToJoint.gameObject().AddComponent<platform::FixedJoint>();
  joint.SetConnectedBody(elementToConnect.Rb());
  joint.SetBreakForce(platform::FixedJoint::kUnbreakable);
  joint.SetBreakTorque(platform::FixedJoint::kUnbreakable);
  return joint;
}

bool JoinElements(PlaneElementComponent& a, PlaneElementComponent& b) {
  // This also refuses an element met with itself, as can happen when a spawning object's own
  // collider lies inside its joining box.
  if (a.Rb() == b.Rb()) return false;
  const PlaneElementComponent::ElementRef refA(a), refB(b);
  // Looking on a's side is enough, because both sides are written together below.
  if (a.contactingElementsDictionary.contains(refB)) return false;
  const auto jointOnA = AddFixedJoint(a, b);
  const auto jointOnB = AddFixedJoint(b, a);
  // The entries are crossed: a's dictionary holds the joint that sits on b's object, and b's holds
  // the one on a's object.
  a.contactingElementsDictionary[refB] = jointOnB;
  a.contactingElementsList.push_back(refB);
  b.contactingElementsDictionary[refA] = jointOnA;
  b.contactingElementsList.push_back(refA);
  return true;
}

void JoinBalls(PlaneComponent& plane, float radiusMultForDensity, float checkCloseStep) {
  std::vector<JoiningCandidate> candidates;
  candidates.reserve(plane.ballsComponents.size());
  for (const auto& ball : plane.ballsComponents) {
    if (!ball || !ball->gameObject().activeInHierarchy()) {
      // A skipped ball still takes a slot, so that candidate i stays ball i; the pairs and the
      // loop that sets parents both index ballsComponents that way.
      candidates.push_back({glm::vec3(0.0f), 0, false});
      continue;
    }
    const platform::Transform& transform = ball->transform();
    // With scale 0.2, multiplier 1.5 and step 0.5 the limit is 0.2 * 1.5 * 1.5 = 0.45. The local
    // scale is relative to the parent, so it is read before any ball is moved under the root.
    candidates.push_back(
        {transform.position(), transform.localScale().x * radiusMultForDensity * (checkCloseStep + 1)});
  }
  for (const auto& [i, j] : FindJoiningPairs(candidates))
    JoinElements(*plane.ballsComponents[i], *plane.ballsComponents[j]);

  for (size_t i = 0; i < candidates.size(); ++i)
    if (candidates[i].active) plane.ballsComponents[i]->transform().SetParent(&plane.transform(), true);
}

void JoinSpawningObjects(PlaneComponent& plane) {
  for (const auto& spawningObject : plane.spawningObjectComponents) {
    if (!spawningObject) continue;
    const auto colliders = platform::Physics::OverlapBox(spawningObject->ZoneCentre(), spawningObject->ZoneToConnect);
    // An element with several colliders in the box can turn up more than once; JoinElements
    // refuses the repeats.
    for (platform::Collider* collider : colliders) {
      auto* element = collider->gameObject().GetComponent<PlaneElementComponent>();
      if (element) JoinElements(*spawningObject, *element);
    }
  }
}

}  // namespace vendaloo
