/*
 * Combines weighted parts into one mass, centre and inertia tensor, then finds axes in which that
 * tensor is diagonal. The centre must be known first, because every part's inertia is taken about
 * it.
 */
#include "platform/physics/MassProperties.h"

#include <cmath>

namespace platform {

btMatrix3x3 InertiaAbout(const MassPart& part, const btVector3& point) {
  const btMatrix3x3& b = part.basis;
  btMatrix3x3 inertia = b.scaled(part.localInertia) * b.transpose();
  // Parallel axis theorem: a mass of 2 offset by (3, 0, 0) adds 0 to the x diagonal and 18 to y
  // and z.
  const btVector3 d = part.center - point;
  const btScalar d2 = d.length2();
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      inertia[row][column] += part.mass * ((row == column ? d2 : 0) - d[row] * d[column]);
  return inertia;
}

MassProperties CombineMasses(const std::vector<MassPart>& parts, const btMatrix3x3& referenceBasis) {
  MassProperties result;
  btVector3 center(0, 0, 0);
  for (const MassPart& part : parts) {
    result.mass += part.mass;
    center += part.center * part.mass;
  }
  if (parts.size() == 1) {
    center = parts.front().center;  // exact, so a lone shape sits at the body's origin
  } else if (result.mass > 0) {
    // Skipped at zero total mass, which leaves the centre at the origin instead of dividing by
    // zero.
    center /= result.mass;
  }
  btMatrix3x3 inertia(0, 0, 0, 0, 0, 0, 0, 0, 0);
  for (const MassPart& part : parts) inertia += InertiaAbout(part, center);
  result.worldInertia = inertia;

  btMatrix3x3 inReference = referenceBasis.transpose() * inertia * referenceBasis;
  const btScalar scale = std::abs(inReference[0][0]) + std::abs(inReference[1][1]) + std::abs(inReference[2][2]);
  const btScalar offDiagonal = std::abs(inReference[0][1]) + std::abs(inReference[0][2]) + std::abs(inReference[1][2]);
  btMatrix3x3 basis = referenceBasis;
  // Off-diagonal terms up to 1e-5 of the diagonal sum count as rounding, and the reference axes
  // are kept. Above that, diagonalize turns inReference into the principal moments.
  if (offDiagonal > scale * btScalar(1e-5)) {
    btMatrix3x3 rotation;
    rotation.setIdentity();
    inReference.diagonalize(rotation, btScalar(1e-7), 32);
    basis = referenceBasis * rotation;
  }
  result.principalInertia = btVector3(inReference[0][0], inReference[1][1], inReference[2][2]);
  result.frame = btTransform(basis, center);
  return result;
}

}  // namespace platform
