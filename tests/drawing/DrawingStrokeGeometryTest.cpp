/*
 * Pins down the arithmetic that turns a drawn stroke into balls, without an engine or scene. Grid
 * keys thin out touch points, and the box test decides whether a segment reaches a zone. A
 * polyline's length divided by the ball spacing gives its ink, and the ball positions walk the
 * same polyline at that spacing. Cases that sit on a boundary mostly use quarters and halves,
 * which are exact in binary, so rounding error cannot tip them over.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <glm/gtx/hash.hpp>
#include <limits>
#include <stdexcept>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "drawing/StrokeGeometry.h"

using vendaloo::CheckBoxAndLineIntersection;
using vendaloo::CreatBallsPositions;
using vendaloo::GridKey;
using vendaloo::InkForLength;
using vendaloo::PolylineLengthFrom;

namespace {

TEST(DrawingGridKey, RoundsHalvesToEvenAndFlattens) {
  // A grid scale of 4 makes the halves exact in binary.
  EXPECT_EQ(GridKey({0.625f, 0.875f, 3.0f}, 4.0f), glm::vec3(2, 4, 0));  // 2.5 -> 2, 3.5 -> 4
  EXPECT_EQ(GridKey({-0.625f, -0.875f, 0.0f}, 4.0f), glm::vec3(-2, -4, 0));
  // Just past the half the tie rule no longer applies: 0.6251 x 4 = 2.5004 rounds to 3, where
  // exactly 2.5 went to 2.
  EXPECT_EQ(GridKey({0.6251f, 0.1f, 0.0f}, 4.0f), glm::vec3(3, 0, 0));
  EXPECT_EQ(GridKey({0.0123f, -0.0149f, 0.0f}, 100.0f), glm::vec3(1, -1, 0));
}

TEST(DrawingGridKey, PointsInOneHundredthCellShareAKey) {
  std::unordered_set<glm::vec3> visited;
  int accepted = 0;
  for (const glm::vec3& p : std::vector<glm::vec3>{
           {0.101f, 0.2f, 0}, {0.104f, 0.198f, 0.3f}, {0.0996f, 0.2012f, 0}, {0.111f, 0.2f, 0}, {0.101f, 0.2f, 0}})
    if (visited.insert(GridKey(p, 100.0f)).second) ++accepted;
  // Scaled by 100, the first three points round to (10, 20) and the fourth to (11, 20); the last
  // repeats the first. The 0.3 depth of the second point makes no new key because z is flattened.
  EXPECT_EQ(accepted, 2);
}

// The name becomes the gtest case name, so it must be unique in the table and free of spaces and
// punctuation. The size is the full extent, not half of it.
struct BoxCase {
  std::string name;
  glm::vec3 centre, size, from, to;
  bool expected;
};

class DrawingSegmentBox : public ::testing::TestWithParam<BoxCase> {};

TEST_P(DrawingSegmentBox, MatchesExpectation) {
  const BoxCase& c = GetParam();
  EXPECT_EQ(CheckBoxAndLineIntersection(c.centre, c.size, c.from, c.to), c.expected);
  // Each case also runs with its ends swapped, since the direction of drawing must not change the
  // answer.
  EXPECT_EQ(CheckBoxAndLineIntersection(c.centre, c.size, c.to, c.from), c.expected) << "reversed";
}

const glm::vec3 kOrigin{0, 0, 0};
const glm::vec3 kUnitBox{2, 2, 1};  // x, y in (-1, 1), z in (-0.5, 0.5)

// The box is open: touching a face, edge or corner is a miss. Around the corner (1, 1) the cases
// differ by x + y: 1.7 cuts inside, 2 only touches and 2.5 passes outside. The two flat strokes
// differ only in the box's depth: at z = 0 they lie inside a box from -0.5 to 0.5, but on the face
// of one from 0 to 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, DrawingSegmentBox,
    ::testing::Values(
        BoxCase{"CrossesThroughBothSides", kOrigin, kUnitBox, {-3, 0.2f, 0}, {3, -0.2f, 0}, true},
        BoxCase{"OneEndInside", kOrigin, kUnitBox, {0.5f, 0.5f, 0}, {4, 4, 0}, true},
        BoxCase{"BothEndsInside", kOrigin, kUnitBox, {0.1f, 0.1f, 0}, {-0.1f, 0.2f, 0}, true},
        BoxCase{"BothLeftOfBox", kOrigin, kUnitBox, {-3, -5, 0}, {-1.5f, 5, 0}, false},
        BoxCase{"BothAboveBox", kOrigin, kUnitBox, {-3, 1.2f, 0}, {3, 1.5f, 0}, false},
        BoxCase{"PassesBesideTheCorner", kOrigin, kUnitBox, {2, 0.5f, 0}, {0.5f, 2, 0}, false},
        BoxCase{"CutsTheCorner", kOrigin, kUnitBox, {1.5f, 0.2f, 0}, {0.2f, 1.5f, 0}, true},
        BoxCase{"RunsAlongAFace", kOrigin, kUnitBox, {-3, 1, 0}, {3, 1, 0}, false},
        BoxCase{"EndsOnAFace", kOrigin, kUnitBox, {-3, 0, 0}, {-1, 0, 0}, false},
        BoxCase{"ThroughAnEdgeOnly", kOrigin, kUnitBox, {0, 2, 0}, {2, 0, 0}, false},
        BoxCase{"PointInside", kOrigin, kUnitBox, {0.3f, 0.3f, 0}, {0.3f, 0.3f, 0}, true},
        BoxCase{"PointOutside", kOrigin, kUnitBox, {3, 0.3f, 0}, {3, 0.3f, 0}, false},
        // Inside on x and y but on the top face: only the depth test can refuse it.
        BoxCase{"PointOnTheTopFace", kOrigin, kUnitBox, {0.3f, 0.3f, 0.5f}, {0.3f, 0.3f, 0.5f}, false},
        BoxCase{"SegmentAlongTheBottomFace", kOrigin, kUnitBox, {0.3f, 0.3f, -0.5f}, {0.5f, -0.2f, -0.5f}, false},
        BoxCase{"FlatStrokeMeetsBoxStraddlingZero", {0, 0, 0}, {2, 2, 1}, {-3, 0, 0}, {3, 0, 0}, true},
        BoxCase{"FlatStrokeNeverMeetsBoxFromZeroUp", {0, 0, 0.5f}, {2, 2, 1}, {-3, 0, 0}, {3, 0, 0}, false},
        BoxCase{"OffCentreBox", {5, -2, 0}, {1, 1, 1}, {4, -2.2f, 0}, {6, -1.8f, 0}, true},
        BoxCase{"OffCentreBoxMissed", {5, -2, 0}, {1, 1, 1}, {4, -1.2f, 0}, {6, -1.4f, 0}, false}),
    [](const auto& info) { return info.param.name; });

TEST(DrawingStrokeLength, MeasuresOnlyPositionsFromTheGivenIndex) {
  const std::vector<glm::vec3> trail{{0, 0, 0}, {1, 0, 0}, {1, 2, 0}, {4, 6, 0}};
  // The segments measure 1, 2 and 5. An index counts the segment that ends at that point, so 0 and
  // 1 both give 8, 2 gives 2 + 5 = 7, and an index past the end gives 0.
  EXPECT_FLOAT_EQ(PolylineLengthFrom(trail, 0), 8.0f);
  EXPECT_FLOAT_EQ(PolylineLengthFrom(trail, 1), 8.0f);
  EXPECT_FLOAT_EQ(PolylineLengthFrom(trail, 2), 7.0f);
  EXPECT_FLOAT_EQ(PolylineLengthFrom(trail, 4), 0.0f);
  EXPECT_FLOAT_EQ(PolylineLengthFrom({}, 0), 0.0f);
}

TEST(DrawingBallSpacing, OnlyAPositiveFiniteSpacingIsAccepted) {
  EXPECT_FLOAT_EQ(vendaloo::CheckedBallSpacing(0.3f, 0.4f, "Ball"), 0.12f);
  const float nan = std::nanf("");
  // The products are zero, zero, negative, NaN and infinite. NaN fails every ordered comparison,
  // so a check written only as "not above zero is refused" and one written as "zero or below is
  // refused" treat it differently.
  for (const auto& [size, multiplier] :
       std::vector<std::pair<float, float>>{{0.3f, 0}, {0, 0.4f}, {-0.3f, 0.4f}, {0.3f, nan}, {INFINITY, 0.4f}}) {
    try {
      vendaloo::CheckedBallSpacing(size, multiplier, "Ball");
      ADD_FAILURE() << size << " x " << multiplier << " was accepted";
    } catch (const std::invalid_argument& error) {
      const std::string message = error.what();
      // The message has to name both the template and the setting, so that whoever reads it knows
      // which values to change.
      EXPECT_NE(message.find("ball template \"Ball\""), std::string::npos) << message;
      EXPECT_NE(message.find("DrawingSystem.ballRadiusMultiForDensity"), std::string::npos) << message;
    }
  }
}

TEST(DrawingStrokeLength, InkOfAnEndlessStrokeStopsAtTheLargestCount) {
  // The quotient is about 1e36, far beyond int, and converting such a float to int is undefined in
  // C++, so the count has to be capped first.
  EXPECT_EQ(InkForLength(1e30f, 1e-6f), std::numeric_limits<int>::max());
}

TEST(DrawingStrokeLength, InkIsTruncated) {
  const float g = 0.25f;
  EXPECT_EQ(InkForLength(2.99f * g, g), 2);
  EXPECT_EQ(InkForLength(3.0f * g, g), 3);
  EXPECT_EQ(InkForLength(0.99f * g, g), 0);
}

// The middle point makes the spacing carry over a joint: at length 0.75 the joint is at 0.375,
// between the balls at 0.25 and 0.5.
std::vector<glm::vec3> Line(float length) { return {{0, 0, 0}, {length * 0.5f, 0, 0}, {length, 0, 0}}; }

TEST(DrawingBallPositions, ExactMultipleDropsTheLastBall) {
  const float g = 0.25f;  // exact in binary, so 3g is exactly reached
  const auto exact = CreatBallsPositions(Line(3 * g), g);
  // A ball due exactly on the end, here at 0.75, is not placed, although InkForLength gives 3 for
  // this length.
  ASSERT_EQ(exact.size(), 2u);
  EXPECT_FLOAT_EQ(exact[0].x, 0.25f);
  EXPECT_FLOAT_EQ(exact[1].x, 0.5f);
  EXPECT_EQ(CreatBallsPositions(Line(3.01f * g), g).size(), 3u);
  EXPECT_EQ(CreatBallsPositions(Line(2.99f * g), g).size(), 2u);
}

TEST(DrawingBallPositions, NoneForTooShortOrEmptyStrokes) {
  EXPECT_TRUE(CreatBallsPositions({}, 0.4f).empty());
  EXPECT_TRUE(CreatBallsPositions({{1, 1, 0}}, 0.4f).empty());
  EXPECT_TRUE(CreatBallsPositions(Line(0.39f), 0.4f).empty());
}

TEST(DrawingBallPositions, EvenlySpacedAlongManySegments) {
  std::vector<glm::vec3> trail;
  for (int i = 0; i <= 200; ++i) trail.push_back({i * 0.013f, 0.5f, 0});
  const float g = 0.1f;
  const auto balls = CreatBallsPositions(trail, g);
  // Ink charged and balls placed must agree for a long stroke whose spacing of 0.1 spans several
  // 0.013 segments.
  EXPECT_EQ(balls.size(), static_cast<size_t>(InkForLength(PolylineLengthFrom(trail, 0), g)));
  glm::vec3 previous = trail.front();
  for (const glm::vec3& ball : balls) {
    EXPECT_NEAR(glm::distance(previous, ball), g, 1e-4f);
    EXPECT_FLOAT_EQ(ball.y, 0.5f);
    previous = ball;
  }
}

TEST(DrawingBallPositions, CutsCornersButKeepsTheSpacing) {
  const std::vector<glm::vec3> trail{{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
  const auto balls = CreatBallsPositions(trail, 0.3f);
  ASSERT_EQ(balls.size(), 6u);
  glm::vec3 previous = trail.front();
  for (const glm::vec3& ball : balls) {
    EXPECT_NEAR(glm::distance(previous, ball), 0.3f, 1e-5f);
    previous = ball;
  }
  // After the bend the cursor heads straight for the corner's far end, off the stroke.
  EXPECT_GT(balls[3].y, 0.0f);
  // The third ball is at (0.9, 0), and the next step aims from there at (1, 1), landing near
  // (0.93, 0.30).
  EXPECT_LT(balls[3].x, 1.0f);
}

TEST(DrawingBallPositions, StrokeDoublingBackOntoTheCursorStaysFinite) {
  // After the first segment the cursor waits at (0.5, 0), the very end of the second one.
  const auto balls = CreatBallsPositions({{0, 0, 0}, {1, 0, 0}, {0.5f, 0, 0}}, 0.5f);
  ASSERT_EQ(balls.size(), 2u);
  for (const glm::vec3& ball : balls) {
    // Cursor and target coincide, so normalising the direction between them would divide by zero
    // and give NaN.
    EXPECT_TRUE(std::isfinite(ball.x) && std::isfinite(ball.y) && std::isfinite(ball.z));
  }
  EXPECT_EQ(balls[0], glm::vec3(0.5f, 0, 0));
}

}  // namespace
