/*
 * Checks a path made of cubic Bezier segments that is addressed by distance travelled and not by
 * curve parameter. Shapes with known geometry, a straight line and a circle, give the expected
 * lengths, points and directions. Control points can be set directly or worked out from anchors,
 * and the results are in world space, so the object's transform takes part in them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Transform.h"
#include "platform/path/BezierPath.h"

using namespace platform;

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class BezierPathTest : public ::testing::Test {
 protected:
  // A closed circle of radius r in the xy plane, from four quarter arcs, counterclockwise from (r, 0).
  void MakeCircle(float r) {
    // The handle length, as a share of the radius, with which a cubic follows a quarter circle
    // closely but not exactly; this is why the circle checks allow errors of a few thousandths.
    const float k = 0.5522847f * r;
    // Each segment takes an anchor and two handles, and the last one ends at the first anchor, so
    // a closed path of 4 segments needs 12 points. An open path needs one more to end on, as in 4
    // points for 1 segment.
    path.SetControlPoints({{r, 0, 0},
                           {r, k, 0},
                           {k, r, 0},
                           {0, r, 0},
                           {-k, r, 0},
                           {-r, k, 0},
                           {-r, 0, 0},
                           {-r, -k, 0},
                           {-k, -r, 0},
                           {0, -r, 0},
                           {k, -r, 0},
                           {r, -k, 0}},
                          true);
  }
  Engine engine;
  // Members are built in the order they are declared, so the engine exists by the time this object
  // is created; it has to stay above.
  BezierPath& path = CreateGameObject("path").AddComponent<BezierPath>();
};

TEST_F(BezierPathTest, StraightOpenPathMeasuresExactly) {
  // Evenly spaced points on a line make x grow evenly from 0 to 3, so the distance along the path
  // equals x.
  path.SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
  EXPECT_NEAR(path.length(), 3, 1e-4);
  ExpectNear(path.GetPointAtDistance(1.2f), {1.2f, 0, 0}, 1e-3f);
  ExpectNear(path.GetPointAtDistance(3), {3, 0, 0}, 1e-5f);  // the very end is the end, not the start
}

TEST_F(BezierPathTest, CircleLengthAndEvenSpacing) {
  MakeCircle(2);
  EXPECT_EQ(path.segmentCount(), 4);
  EXPECT_NEAR(path.length(), 2 * kPi * 2, 2e-3);
  const float quarter = path.length() / 4;
  // The four arcs are equally long, so a quarter of the length lands on the second anchor and half
  // of it on the third.
  ExpectNear(path.GetPointAtDistance(quarter), {0, 2, 0}, 2e-3f);
  ExpectNear(path.GetPointAtDistance(2 * quarter), {-2, 0, 0}, 2e-3f);
  // Equal distances give equal chords, whatever the segment.
  const float step = path.length() / 50;
  for (int i = 0; i < 50; ++i) {
    const float chord = glm::distance(path.GetPointAtDistance(i * step), path.GetPointAtDistance((i + 1) * step));
    EXPECT_NEAR(chord, step, 2e-3);
  }
}

// A distance past either end comes in again at the other, also on an open path, and for several
// rounds at once. Only the exact end of an open path is not wrapped.
TEST_F(BezierPathTest, DistancesWrapAtBothEnds) {
  MakeCircle(1);
  const float length = path.length();
  for (float d : {0.3f, 1.7f, 5.0f}) {
    ExpectNear(path.GetPointAtDistance(d + length), path.GetPointAtDistance(d), 1e-4f);
    ExpectNear(path.GetPointAtDistance(d - length), path.GetPointAtDistance(d), 1e-4f);
    ExpectNear(path.GetPointAtDistance(d + 3 * length), path.GetPointAtDistance(d), 1e-3f);
  }
  // Just before the start is just before the end of the loop.
  ExpectNear(path.GetPointAtDistance(-0.02f), path.GetPointAtDistance(length - 0.02f), 1e-4f);

  path.SetAnchors({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}, false);
  const float open = path.length();
  ExpectNear(path.GetPointAtDistance(open + 0.5f), path.GetPointAtDistance(0.5f), 1e-4f);
  ExpectNear(path.GetPointAtDistance(-0.5f), path.GetPointAtDistance(open - 0.5f), 1e-4f);
}

TEST_F(BezierPathTest, AnchorsArePassedThroughSmoothly) {
  path.SetAnchors({{0, 0, 0}, {2, 2, 0}, {4, 0, 0}, {2, -2, 0}}, true);
  EXPECT_EQ(path.segmentCount(), 4);
  // The distance at which the curve meets the anchor is not assumed; 401 samples along the whole
  // path look for the closest approach.
  float best = 1e9f;
  for (int i = 0; i <= 400; ++i)
    best = std::min(best, glm::distance(path.GetPointAtDistance(path.length() * i / 400.0f), glm::vec3(2, 2, 0)));
  EXPECT_LT(best, 0.05f);
  // No kink at an anchor: the direction just before and after it agrees.
  const float atAnchor = path.length() / 4;  // symmetric shape: the second anchor is a quarter in
  // For unit directions the dot product is the cosine of the angle between them, and 0.99 allows
  // about 8 degrees.
  EXPECT_GT(glm::dot(path.GetDirectionAtDistance(atAnchor - 0.01f), path.GetDirectionAtDistance(atAnchor + 0.01f)),
            0.99f);
}

// The rotation turns +z onto the heading. In the circle's plane its +y goes to -z, so the up side
// points out of the plane and not along the radius.
TEST_F(BezierPathTest, RotationFacesAlongThePathAndFollowsTheTransform) {
  MakeCircle(1);
  const float quarter = path.length() / 4;
  const glm::quat at = path.GetRotationAtDistance(quarter);  // at (0, 1): heading -x
  ExpectNear(at * glm::vec3(0, 0, 1), {-1, 0, 0}, 2e-3f);
  ExpectNear(at * glm::vec3(0, 1, 0), {0, 0, -1}, 2e-3f);

  path.transform().SetPosition({10, 0, 0});
  path.transform().SetLocalScale(glm::vec3(2));
  // Scale 2 turns the unit circle's length of 2 pi into 4 pi, and its start (1, 0, 0) moves to 2 +
  // 10 = 12.
  EXPECT_NEAR(path.length(), 2 * kPi * 2, 4e-3);
  ExpectNear(path.GetPointAtDistance(0), {12, 0, 0}, 1e-4f);
}

// Two points cannot form a cubic segment. The call returns false and logs an error, and the
// earlier path of length 3 must still answer.
TEST_F(BezierPathTest, BrokenControlListIsRefusedAndKeepsThePath) {
  path.SetControlPoints({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}}, false);
  LogCapture log;
  EXPECT_FALSE(path.SetControlPoints({{0, 0, 0}, {1, 0, 0}}, false));
  EXPECT_TRUE(log.Contains("Bezier path with 2 control points does not make whole segments", LogLevel::Error));
  EXPECT_NEAR(path.length(), 3, 1e-4);
}

}  // namespace
