#pragma once
// The two passes that build a fighter's joint graph when the fight starts: balls are joined to
// the balls within reach, and every spawning object to the elements inside its joining box.
// Each join makes the pair of fixed joints of the PlaneElementComponent invariant and records it
// on both sides; a pair already joined is left as it is, so every joint made is recorded and
// ClearContacts can remove all of them.
#include "platform/Ref.h"

namespace platform {
class FixedJoint;
}

namespace vendaloo {

class PlaneComponent;
class PlaneElementComponent;

// A joint on elementToJoint's object holding it to elementToConnect's body; it never breaks by load.
platform::Ref<platform::FixedJoint> AddFixedJoint(PlaneElementComponent& elementToJoint,
                                                  PlaneElementComponent& elementToConnect);

// Joins a and b with a pair of joints and records it; false when they share a body or are
// already joined.
bool JoinElements(PlaneElementComponent& a, PlaneElementComponent& b);

// Every pair of active balls within reach of the earlier ball of the pair, in list order; then
// every active ball becomes a direct child of the fighter's root.
// Reach = ball scale x * radiusMultForDensity * (checkCloseStep + 1).
void JoinBalls(PlaneComponent& plane, float radiusMultForDensity, float checkCloseStep);

// Every element with a collider inside a spawning object's joining box (ZoneToConnect half
// extents around pointToCheckConnections) is joined to that spawning object.
void JoinSpawningObjects(PlaneComponent& plane);

}  // namespace vendaloo
