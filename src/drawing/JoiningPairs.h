#pragma once
// The pairs of balls the joining pass joins: every (i, j) with i < j, both active, whose
// distance is at most ball i's limit, in list order (i outer, j inner).
//
// A uniform grid with cells as wide as the largest limit finds them: a ball only meets balls
// of its own and the 26 surrounding cells, so the cost grows with the number of balls and
// their close neighbours rather than with every pair.
#include <glm/glm.hpp>
#include <utility>
#include <vector>

namespace vendaloo {

struct JoiningCandidate {
  glm::vec3 position{0.0f};
  float limit = 0;  // joining distance measured from this ball
  bool active = true;
};

std::vector<std::pair<int, int>> FindJoiningPairs(const std::vector<JoiningCandidate>& balls);

}  // namespace vendaloo
