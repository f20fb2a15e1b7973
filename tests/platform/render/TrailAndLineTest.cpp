/*
 * Checks the bands that trails and lines turn into. A trail gathers points from its moving object
 * as the engine ticks, so its tests move a marker, tick, and look at the stored points. A line is
 * given its points directly. Both end in BuildFrame, where the tests count vertices and indices
 * rather than pixels.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/RenderModule.h"
#include "platform/render/TrailRenderer.h"

using namespace platform;

namespace {

class TrailTest : public ::testing::Test {
 protected:
  // The engine member is declared first, so it exists before the marker and its trail are created
  // here. With these settings a point needs half a unit of movement and lives for one second.
  TrailTest() : marker(CreateGameObject("Marker")), trail(marker.AddComponent<TrailRenderer>()) {
    trail.minVertexDistance = 0.5f;
    trail.time = 1;
  }
  // The position is set before the tick, so the tick sees the marker already at its new place.
  void MoveAndTick(const glm::vec3& to) {
    marker.transform().SetPosition(to);
    engine.Tick(0.1f);
  }
  Engine engine;
  GameObject& marker;
  TrailRenderer& trail;
};

TEST_F(TrailTest, RecordsAPointOnlyAfterMovingTheMinimumDistance) {
  MoveAndTick({0, 0, 0});
  MoveAndTick({0.3f, 0, 0});  // too close to the first point
  MoveAndTick({0.6f, 0, 0});
  MoveAndTick({0.6f, 0, 0});
  std::vector<glm::vec3> positions;
  ASSERT_EQ(trail.GetPositions(positions), 2);
  EXPECT_EQ(positions[0], glm::vec3(0, 0, 0));
  EXPECT_EQ(positions[1], glm::vec3(0.6f, 0, 0));
}

TEST_F(TrailTest, PointsOlderThanTheTrailTimeFallOffTheTail) {
  for (int i = 0; i < 5; ++i) MoveAndTick({i * 1.0f, 0, 0});  // one point each 0.1 s
  trail.emitting = false;
  // The points are now 1.1, 1.0, 0.9, 0.8 and 0.7 s old. The first two have used up their second,
  // which leaves x = 2 at the tail.
  engine.Ticks(7, 0.1f);  // now 1.1 s after the first point, 0.7 s after the last
  EXPECT_EQ(trail.positionCount(), 3);
  EXPECT_EQ(trail.GetPosition(0), glm::vec3(2, 0, 0));
  engine.Ticks(5, 0.1f);
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(TrailTest, StoppedOrDisabledTrailRecordsNothingAndClearEmptiesIt) {
  MoveAndTick({0, 0, 0});
  trail.emitting = false;
  MoveAndTick({2, 0, 0});
  EXPECT_EQ(trail.positionCount(), 1);
  trail.emitting = true;
  trail.SetEnabled(false);
  MoveAndTick({4, 0, 0});
  EXPECT_EQ(trail.positionCount(), 1);
  trail.SetEnabled(true);
  // Four ticks make 0.4 s, so no point has expired and the count shows recording alone.
  MoveAndTick({6, 0, 0});
  EXPECT_EQ(trail.positionCount(), 2);
  trail.Clear();
  EXPECT_EQ(trail.positionCount(), 0);
}

TEST_F(TrailTest, BandRunsFromTheTailToTheObjectWithTaperedWidth) {
  GameObject& eye = CreateGameObject("Camera");
  eye.transform().SetPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  trail.startWidth = 1;
  trail.endWidth = 0;
  MoveAndTick({0, 0, 0});
  MoveAndTick({2, 0, 0});
  // No tick follows, so this position reaches the band through BuildFrame alone.
  marker.transform().SetPosition({2.2f, 0, 0});  // moved less than the minimum: drawn, not recorded

  CameraFrame frame;
  engine.Module<RenderModule>().BuildFrame(camera, frame);
  ASSERT_EQ(frame.batches.size(), 1u);
  ASSERT_EQ(frame.vertices.size(), 6u);  // two edge vertices for each of three points
  EXPECT_FLOAT_EQ(frame.vertices[0].position.y, frame.vertices[1].position.y);            // tail: no width
  EXPECT_NEAR(frame.vertices[4].position.y - frame.vertices[5].position.y, 1.0f, 1e-5f);  // head: full width
  EXPECT_FLOAT_EQ(frame.vertices[4].position.x, 2.2f);
}

TEST(LineRendererTest, LocalPointsFollowTheObjectAndALoopClosesTheBand) {
  Engine engine;
  GameObject& eye = CreateGameObject("Camera");
  eye.transform().SetPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  GameObject& object = CreateGameObject("Line");
  object.transform().SetPosition({5, 0, 0});
  LineRenderer& line = object.AddComponent<LineRenderer>();
  line.SetPositions({{0, 0, 0}, {1, 0, 0}, {1, 1, 0}});
  line.useWorldSpace = false;

  CameraFrame frame;
  engine.Module<RenderModule>().BuildFrame(camera, frame);
  ASSERT_EQ(frame.vertices.size(), 6u);
  EXPECT_NEAR(frame.vertices[0].position.x, 5, 1e-5f);
  // Each segment is two triangles of three indices, so 2 x 6 = 12, and the closing segment makes
  // it 18.
  EXPECT_EQ(frame.indices.size(), 12u);  // two segments

  line.loop = true;
  engine.Module<RenderModule>().BuildFrame(camera, frame);
  EXPECT_EQ(frame.indices.size(), 18u);  // and the one back to the start

  // A single point has no segment, so nothing is drawn even with the loop on.
  line.SetPositionCount(1);
  engine.Module<RenderModule>().BuildFrame(camera, frame);
  EXPECT_TRUE(frame.batches.empty());
}

}  // namespace
