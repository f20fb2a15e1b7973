#pragma once
// The geometry of a stroke: the touch grid, the zone test of a stroke segment, the stroke's
// length in ink and the ball positions along it. Plain functions, so they can be measured
// and tested without a scene.
#include <glm/glm.hpp>
#include <string>
#include <vector>

namespace vendaloo {

// The grid cell of a touch point: each coordinate times gridScale, rounded to the nearest
// integer with exact halves going to the even one; z is always 0.
glm::vec3 GridKey(const glm::vec3& point, float gridScale);

// True if the segment prevPoint-newPoint meets the open box of centre zonePosition and full
// size zoneSize. Every comparison is strict, so touching a face or an edge does not count.
bool CheckBoxAndLineIntersection(const glm::vec3& zonePosition, const glm::vec3& zoneSize, const glm::vec3& prevPoint,
                                 const glm::vec3& newPoint);

// Length of the polyline from position from - 1 to the last one (positions before from are
// taken as measured already).
float PolylineLengthFrom(const std::vector<glm::vec3>& positions, int from);

// The distance between neighbouring balls of a stroke, checked when the drawing is built:
// anything but a positive finite spacing would cut a stroke forever. Throws std::invalid_argument
// naming the ball template and the field.
float CheckedBallSpacing(float ballSize, float densityMultiplier, const std::string& ballTemplate);

// Balls that a stroke of this length costs: length / spacing, truncated (at most INT_MAX).
int InkForLength(float length, float spacing);

// Evenly spaced ball positions along the polyline, spacing apart; none at the start point.
// The cursor always heads for the end of the current segment, so it cuts bends slightly.
std::vector<glm::vec3> CreatBallsPositions(const std::vector<glm::vec3>& positions, float spacing);

}  // namespace vendaloo
