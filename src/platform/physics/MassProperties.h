#pragma once
// MassProperties: the centre of mass and principal axes of a set of masses, as Bullet wants a
// body's frame (origin at the centre of mass, axes along the principal axes of inertia).
#include <LinearMath/btMatrix3x3.h>
#include <LinearMath/btTransform.h>

#include <vector>

namespace platform {

struct MassPart {
  btVector3 center;
  btMatrix3x3 basis;  // the axes in which localInertia is diagonal
  btVector3 localInertia;
  btScalar mass;
};

struct MassProperties {
  btScalar mass = 0;
  btTransform frame;  // centre of mass and principal axes, in the world
  btVector3 principalInertia;
  btMatrix3x3 worldInertia;  // about the centre of mass, world axes
};

// Inertia tensor of one part about a point, in world axes.
btMatrix3x3 InertiaAbout(const MassPart& part, const btVector3& point);

// referenceBasis is kept as the frame's axes when it is already principal (the usual case of a
// single sphere or box), so that simple bodies need no compound shape.
MassProperties CombineMasses(const std::vector<MassPart>& parts, const btMatrix3x3& referenceBasis);

}  // namespace platform
