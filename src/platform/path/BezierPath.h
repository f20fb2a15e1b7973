#pragma once
// BezierPath: a chain of cubic Bezier segments in its object's local space, open or closed,
// measured by arc length in world space. Distances outside [0, length] wrap around, at both
// ends, so a mover can run along it forwards or backwards for ever.
//
//   path.SetAnchors({{0, 0, 0}, {2, 1, 0}, {4, 0, 0}}, false);  // smooth through the anchors
//   glm::vec3 p = path.GetPointAtDistance(distance);
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <vector>

#include "platform/Component.h"

namespace platform {

class BezierPath : public Component {
 public:
  // The rotations' up axis; the default faces the camera, which looks along +z at the fight.
  glm::vec3 up{0, 0, -1};

  // Smooth segments through the anchors, their handles set from the neighbouring anchors.
  void SetAnchors(const std::vector<glm::vec3>& anchors, bool closed);
  // Explicit segments: anchor, out handle, in handle, anchor, out handle, in handle, anchor...
  // A closed path adds two handles at the end for the segment back to the first anchor.
  // A list that does not make whole segments is refused with an error.
  bool SetControlPoints(const std::vector<glm::vec3>& points, bool closed);

  bool closed() const { return closed_; }
  int segmentCount() const;
  float length() const;

  // World space.
  glm::vec3 GetPointAtDistance(float distance) const;
  glm::vec3 GetDirectionAtDistance(float distance) const;  // unit tangent, along the path
  glm::quat GetRotationAtDistance(float distance) const;   // forward along the path, up towards `up`

 private:
  struct Sample {
    float distance;  // from the start of the path
    int segment;
    float t;
  };
  struct Location {
    int segment;
    float t;
  };

  Location Locate(float distance) const;
  glm::vec3 LocalPoint(int segment, float t) const;
  glm::vec3 LocalTangent(int segment, float t) const;
  void Bake() const;  // arc-length table in world space, renewed when the transform moves
  float Wrap(float distance) const;

  std::vector<glm::vec3> points_;  // 3 per segment plus the final anchor of an open path
  bool closed_ = false;
  mutable std::vector<Sample> samples_;
  mutable unsigned long long bakedVersion_ = 0;
  mutable bool baked_ = false;
};

}  // namespace platform
