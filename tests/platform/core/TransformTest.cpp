/*
 * Checks the transform hierarchy: axes and Euler angles, world and local poses, reparenting,
 * sibling order, activation and LookAt. Objects are made in the scene of the fixture's Engine, and
 * expected values are worked out by hand or by separate axis rotations. Many cases share one
 * parent that is moved, turned and scaled, so that a step left out or done in the wrong order
 * shows up in the numbers.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Engine.h"

using namespace platform;

namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

// This and the next two turn a vector about a single axis; chained, they give a reference that
// does not go through EulerToQuat.
glm::vec3 RotateX(const glm::vec3& v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(1, 0, 0)) * v;
}
glm::vec3 RotateY(const glm::vec3& v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * v;
}
glm::vec3 RotateZ(const glm::vec3& v, float degrees) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)) * v;
}

class TransformTest : public ::testing::Test {
 protected:
  // A parent at (1, 2, 3), turned +90 degrees about z and scaled by 2.
  Transform& MakeParent() {
    Transform& parent = CreateGameObject("parent").transform();
    parent.SetLocalPosition({1, 2, 3});
    parent.SetLocalEulerAngles({0, 0, 90});
    parent.SetLocalScale(glm::vec3(2));
    return parent;
  }
  Engine engine;
};

// Fixes the sense of rotation: a positive angle about z carries +x to +y and +y to -x, and leaves
// the z axis alone.
TEST_F(TransformTest, PlusNinetyAboutZTurnsRightIntoUp) {
  Transform& t = CreateGameObject("t").transform();
  t.SetEulerAngles({0, 0, 90});
  ExpectNear(t.right(), {0, 1, 0});
  ExpectNear(t.up(), {-1, 0, 0});
  ExpectNear(t.forward(), {0, 0, 1});
}

// Euler angles apply about z first, then x, then y.
TEST_F(TransformTest, EulerAnglesApplyZThenXThenY) {
  // The x angle of 90 lines up the y and z turns, and 200 lies beyond a half turn; both are easy
  // to get wrong.
  const std::vector<glm::vec3> angles = {{90, 90, 90}, {30, -45, 60}, {-80, 10, 170}, {0, 200, 0}};
  const std::vector<glm::vec3> vectors = {{1, 0, 0}, {0, 1, 0}, {0.3f, -0.5f, 2}};
  for (const glm::vec3& e : angles) {
    for (const glm::vec3& v : vectors) {
      SCOPED_TRACE(testing::Message() << "angles " << e.x << " " << e.y << " " << e.z);
      // The innermost call runs first, so the nesting reads z, x, y from the inside out.
      ExpectNear(EulerToQuat(e) * v, RotateY(RotateX(RotateZ(v, e.z), e.x), e.y));
    }
  }
}

// Negative input must come back shifted into the range, for instance -30 as 330. The triple may
// differ from the one set, so the rotations are compared and not the angles.
TEST_F(TransformTest, EulerAnglesReadBackInTheRangeZeroTo360) {
  const std::vector<glm::vec3> angles = {{10, 20, 30}, {-30, -45, -60}, {80, 350, 5}, {0, 0, 0}, {0, 180, 90}};
  Transform& t = CreateGameObject("t").transform();
  for (const glm::vec3& e : angles) {
    SCOPED_TRACE(testing::Message() << "angles " << e.x << " " << e.y << " " << e.z);
    t.SetLocalEulerAngles(e);
    const glm::vec3 back = t.localEulerAngles();
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
    // Same rotation, whichever of the equivalent angle triples comes back.
    const glm::quat a = EulerToQuat(e), b = EulerToQuat(back);
    // A quaternion and its negative describe the same rotation, so the dot product may be 1 or -1.
    EXPECT_NEAR(std::abs(glm::dot(a, b)), 1.0f, 1e-5f);
  }
}

TEST_F(TransformTest, WorldAndLocalFollowTheParent) {
  Transform& parent = MakeParent();
  Transform& child = CreateGameObject("child", &parent).transform();
  child.SetLocalPosition({1, 0, 0});
  ExpectNear(child.position(), {1, 4, 3});  // (1, 0, 0) scaled by 2 and turned onto +y
  ExpectNear(child.lossyScale(), glm::vec3(2));
  ExpectNear(child.right(), {0, 1, 0});
  ExpectNear(child.InverseTransformPoint({1, 4, 3}), {0, 0, 0});
  ExpectNear(parent.InverseTransformPoint(child.position()), {1, 0, 0});

  // The offset from the parent is (0, 0, 2). It lies on the parent's turning axis, so only the
  // scale matters, and halving gives (0, 0, 1).
  child.SetPosition({1, 2, 5});
  ExpectNear(child.localPosition(), {0, 0, 1});
  // The version lets a holder notice a changed world pose without comparing it; it must move on
  // even when only an ancestor was written.
  const unsigned long long before = child.version();
  parent.SetLocalPosition({0, 0, 0});  // moving the parent moves the child and tells it so
  ExpectNear(child.position(), {0, 0, 2});
  EXPECT_NE(child.version(), before);
}

// With worldPositionStays the local values are recomputed so that the object does not move;
// without it they are kept and the object jumps to where the parent puts them.
TEST_F(TransformTest, SetParentKeepsTheWorldPoseOrTheLocalPoseAsAsked) {
  Transform& parent = MakeParent();
  for (bool worldPositionStays : {true, false}) {
    SCOPED_TRACE(worldPositionStays ? "world stays" : "local stays");
    Transform& t = CreateGameObject("t").transform();
    t.SetLocalPosition({5, 0, 0});
    t.SetLocalEulerAngles({0, 30, 0});
    const glm::vec3 worldBefore = t.position();
    const glm::vec3 forwardBefore = t.forward();
    t.SetParent(&parent, worldPositionStays);
    EXPECT_EQ(t.parent(), &parent);
    if (worldPositionStays) {
      ExpectNear(t.position(), worldBefore);
      ExpectNear(t.forward(), forwardBefore);
      // The parent doubles everything, so the world scale stays at 1 only if the local scale was
      // halved.
      ExpectNear(t.lossyScale(), glm::vec3(1));
      ExpectNear(t.localPosition(), {-1, -2, -1.5f});  // (4, -2, -3) back through the parent's turn and scale
    } else {
      ExpectNear(t.localPosition(), {5, 0, 0});
      // (5, 0, 0) doubled is (10, 0, 0), turned it is (0, 10, 0), and adding (1, 2, 3) gives (1,
      // 12, 3).
      ExpectNear(t.position(), {1, 12, 3});
    }
    // Detaching with the world pose kept must leave the object where it is in both cases, so the
    // expected point depends on how it was attached.
    t.SetParent(nullptr, true);
    EXPECT_EQ(t.parent(), nullptr);
    ExpectNear(t.position(), worldPositionStays ? worldBefore : glm::vec3(1, 12, 3));
  }
}

TEST_F(TransformTest, SiblingIndexOrdersChildrenAndRoots) {
  Transform& parent = CreateGameObject("parent").transform();
  Transform& a = CreateGameObject("a", &parent).transform();
  Transform& b = CreateGameObject("b", &parent).transform();
  Transform& c = CreateGameObject("c", &parent).transform();
  // Reads the child list anew at each call and joins the names, so an order shows as a short word
  // such as "cab".
  auto names = [&] {
    std::string order;
    for (Transform* child : parent.children()) order += child->gameObject().name;
    return order;
  };
  EXPECT_EQ(names(), "abc");
  EXPECT_EQ(c.GetSiblingIndex(), 2);
  c.SetAsFirstSibling();
  EXPECT_EQ(names(), "cab");
  a.SetAsLastSibling();
  EXPECT_EQ(names(), "cba");
  // The child is taken out before it is put back: "cba" without b is "ca", and b at the end gives
  // "cab".
  b.SetSiblingIndex(99);  // clamped to the end
  EXPECT_EQ(names(), "cab");
  EXPECT_EQ(parent.GetChild(1), &a);
  EXPECT_EQ(parent.Find("b"), &b);

  Transform& other = CreateGameObject("other").transform();
  // Objects without a parent are ordered among the scene's roots in the same way, starting with
  // the order of creation.
  EXPECT_EQ(parent.GetSiblingIndex(), 0);
  EXPECT_EQ(other.GetSiblingIndex(), 1);
  other.SetSiblingIndex(0);
  EXPECT_EQ(engine.scene().roots().front(), &other);

  b.SetParent(&other);  // a new parent appends it last
  EXPECT_EQ(names(), "ca");
  EXPECT_EQ(b.GetSiblingIndex(), 0);
  EXPECT_TRUE(b.IsChildOf(other));
}

// Putting an object under its own descendant is ignored and the tree stays as it was. With a
// cycle, a walk up to the root would never end.
TEST_F(TransformTest, ParentingCannotMakeACycle) {
  Transform& top = CreateGameObject("top").transform();
  Transform& middle = CreateGameObject("middle", &top).transform();
  Transform& bottom = CreateGameObject("bottom", &middle).transform();
  top.SetParent(&bottom);
  EXPECT_EQ(top.parent(), nullptr);
  EXPECT_EQ(bottom.root(), &top);
}

// Reparenting alone changes whether an object is active in the hierarchy, and its components must
// hear of it. Watch counts one enable when it is added, one disable under the hidden parent and a
// second enable on leaving it.
TEST_F(TransformTest, MovingUnderAnInactiveParentDeactivates) {
  class Watch : public Component {
   public:
    int enables = 0, disables = 0;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
  };
  GameObject& hidden = CreateGameObject("hidden");
  hidden.SetActive(false);
  GameObject& object = CreateGameObject("object");
  Watch& watch = object.AddComponent<Watch>();
  object.transform().SetParent(&hidden.transform());
  EXPECT_FALSE(object.activeInHierarchy());
  EXPECT_EQ(watch.disables, 1);
  object.transform().SetParent(nullptr);
  EXPECT_TRUE(object.activeInHierarchy());
  EXPECT_EQ(watch.enables, 2);
}

TEST_F(TransformTest, LookAtPointsForwardAtTheTarget) {
  Transform& t = CreateGameObject("t").transform();
  t.SetPosition({1, 1, -10});
  t.LookAt({1, 1, 0});
  ExpectNear(t.forward(), {0, 0, 1});
  ExpectNear(t.right(), {1, 0, 0});
  // The second target has the same height and lies along +x, so the object only turns about y and
  // its up axis stays vertical.
  t.LookAt({11, 1, -10});
  ExpectNear(t.forward(), {1, 0, 0});
  ExpectNear(t.up(), {0, 1, 0});
}

}  // namespace
