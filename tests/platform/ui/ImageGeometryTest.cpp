/*
 * Builds an image's triangles without drawing them and measures the result: the total area,
 * whether chosen points are covered, and the positions and texture coordinates of single vertices.
 * The image is 200 by 200 with its vertices relative to the centre, so its edges lie at -100 and
 * 100. The helpers treat the vertices as a plain triangle list, three per triangle, and accept
 * either winding.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "UiTestScene.h"
#include "platform/ui/Image.h"

using namespace platform;

namespace {

// Twice the signed area of the triangle a, b, c: positive when c lies to the left of the line from
// a to b, zero when the three are in line.
float Cross(const glm::vec2& a, const glm::vec2& b, const glm::vec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Adds up absolute areas, so triangles of opposite winding can't cancel out. Overlapping triangles
// count twice, which makes an overlap show up as too large an area.
float Area(const std::vector<UiVertex>& triangles) {
  float area = 0;
  // Adding 2 to the index rather than subtracting it from the unsigned size keeps an empty list
  // from wrapping round.
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    area += std::abs(Cross(triangles[i].position, triangles[i + 1].position, triangles[i + 2].position)) / 2;
  return area;
}

// A point is inside a triangle unless it is to the left of one edge and to the right of another.
// Zero counts as neither, so points on an edge are covered.
bool Covers(const std::vector<UiVertex>& triangles, const glm::vec2& p) {
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const float d1 = Cross(triangles[i].position, triangles[i + 1].position, p);
    const float d2 = Cross(triangles[i + 1].position, triangles[i + 2].position, p);
    const float d3 = Cross(triangles[i + 2].position, triangles[i].position, p);
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    if (!(negative && positive)) return true;
  }
  return false;
}

class ImageGeometryTest : public ::testing::Test {
 protected:
  // `scene` is declared before `image` and so already exists when this initialiser asks it for a
  // widget. Swapping the members would break that.
  ImageGeometryTest() : image(scene.Widget("image", {500, 500}, {200, 200}).AddComponent<Image>()) {}
  uitest::UiTestScene scene;
  Image& image;
};

TEST_F(ImageGeometryTest, FilledImagesCoverTheirShareOnTheRightSide) {
  struct Case {
    const char* what;
    FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float share;        // of the rectangle's area
    glm::vec2 inside;   // a point (relative to the centre) that must be covered
    glm::vec2 outside;  // one that must not
  };
  // Area alone can't tell a fill from its mirror image, so each row adds a point on either side.
  // Clockwise from the bottom sweeps the lower left quarter first. At 0.875 that sweep stops 45
  // degrees short of the bottom again, and (20, -80), about 14 degrees from straight down, stays
  // bare.
  const Case cases[] = {
      {"horizontal from the left", FillMethod::Horizontal, FillOrigin::Left, true, 0.3f, 0.3f, {-90, 0}, {0, 0}},
      {"horizontal from the right", FillMethod::Horizontal, FillOrigin::Right, true, 0.3f, 0.3f, {90, 0}, {0, 0}},
      {"vertical from the top", FillMethod::Vertical, FillOrigin::Top, true, 0.5f, 0.5f, {0, 50}, {0, -50}},
      {"radial 360 clockwise from the bottom",
       FillMethod::Radial360,
       FillOrigin::Radial360Bottom,
       true,
       0.25f,
       0.25f,
       {-50, -50},
       {50, -50}},
      {"radial 360 anticlockwise from the bottom",
       FillMethod::Radial360,
       FillOrigin::Radial360Bottom,
       false,
       0.25f,
       0.25f,
       {50, -50},
       {-50, -50}},
      {"radial 360 an eighth from the top",
       FillMethod::Radial360,
       FillOrigin::Radial360Top,
       true,
       0.125f,
       0.125f,
       {20, 80},
       {-20, 80}},
      {"radial 360 most of the way",
       FillMethod::Radial360,
       FillOrigin::Radial360Bottom,
       true,
       0.875f,
       0.875f,
       {50, 50},
       {20, -80}},
      {"radial 180 from the bottom",
       FillMethod::Radial180,
       FillOrigin::Radial180Bottom,
       true,
       0.5f,
       0.5f,
       {-50, 0},
       {50, 0}},
      {"radial 90 from the bottom left",
       FillMethod::Radial90,
       FillOrigin::BottomLeft,
       true,
       0.5f,
       0.5f,
       {-80, 80},
       {80, -80}},
      {"radial 90 anticlockwise from the bottom left",
       FillMethod::Radial90,
       FillOrigin::BottomLeft,
       false,
       0.5f,
       0.5f,
       {80, -80},
       {-80, 80}},
      {"radial full", FillMethod::Radial360, FillOrigin::Radial360Left, true, 1.0f, 1.0f, {90, 90}, {150, 0}},
      {"horizontal past the end", FillMethod::Horizontal, FillOrigin::Left, true, 3.0f, 1.0f, {95, 0}, {105, 0}},
  };
  image.type = ImageType::Filled;
  for (const Case& c : cases) {
    image.fillMethod = c.method;
    image.fillOrigin = c.origin;
    image.fillClockwise = c.clockwise;
    image.fillAmount = c.amount;
    const std::vector<UiVertex> geometry = image.BuildGeometry();
    // Share and amount differ only in the last row, where 3.0 must act as 1.0. An eighth of the
    // square is a 45 degree wedge of 100 * 100 / 2 = 5000, out of 40000.
    EXPECT_NEAR(Area(geometry), c.share * 200 * 200, 1.0) << c.what;
    EXPECT_TRUE(Covers(geometry, c.inside)) << c.what;
    EXPECT_FALSE(Covers(geometry, c.outside)) << c.what;
  }
  image.fillAmount = 0;
  // Nothing filled means no vertices at all, not triangles of zero area.
  EXPECT_TRUE(image.BuildGeometry().empty());
}

TEST_F(ImageGeometryTest, TextureCoordinatesFollowTheFill) {
  auto texture = std::make_shared<Texture>(100, 50);
  Sprite sprite;
  sprite.texture = texture;
  sprite.rect = {50, 0, 50, 50};  // the right half of the texture
  // The image is given a pointer to a local, so the sprite has to stay alive for as long as
  // geometry is built from it.
  image.sprite = &sprite;
  image.type = ImageType::Filled;
  image.fillMethod = FillMethod::Horizontal;
  image.fillAmount = 0.5f;
  const std::vector<UiVertex> geometry = image.BuildGeometry();
  // Each starts at the opposite end of the 0 to 1 range, so the first vertex can replace it.
  float maxU = 0, minU = 1;
  for (const UiVertex& v : geometry) {
    maxU = std::max(maxU, v.uv.x);
    minU = std::min(minU, v.uv.x);
  }
  // The sprite covers u from 0.5 to 1, and filling half of it from the left leaves 0.5 to 0.75.
  // Cutting the shape without cutting the coordinates would squeeze the whole sprite into half the
  // width.
  EXPECT_FLOAT_EQ(minU, 0.5f);
  EXPECT_FLOAT_EQ(maxU, 0.75f);
}

TEST_F(ImageGeometryTest, SlicedImagesKeepTheirCornersAndPreserveAspectFits) {
  auto texture = std::make_shared<Texture>(64, 64);
  Sprite sprite;
  sprite.texture = texture;
  sprite.rect = {0, 0, 64, 64};
  sprite.border = {16, 16, 16, 16};
  image.sprite = &sprite;
  image.type = ImageType::Sliced;
  const std::vector<UiVertex> geometry = image.BuildGeometry();
  // A three by three grid of cells, each of two triangles with six vertices.
  ASSERT_EQ(geometry.size(), 9u * 6u);
  EXPECT_NEAR(Area(geometry), 200 * 200, 1e-2);
  // The lower left cell is the border's size whatever the rectangle.
  EXPECT_EQ(geometry[0].position, glm::vec2(-100, -100));
  // Vertex 2 is the corner of the first cell opposite vertex 0: 16 in from each edge, at 16 / 64 =
  // 0.25 of the texture.
  EXPECT_EQ(geometry[2].position, glm::vec2(-84, -84));
  EXPECT_FLOAT_EQ(geometry[2].uv.x, 0.25f);
  image.fillCenter = false;
  EXPECT_EQ(image.BuildGeometry().size(), 8u * 6u);
  // Too small for the borders: they shrink together.
  RectTransform::Of(image.gameObject()).SetSizeDelta({20, 200});
  // The two borders of 16 need 32 but the width is 20, so each shrinks to 10, and the first cell
  // ends at -10 + 10 = 0.
  EXPECT_NEAR(image.BuildGeometry()[2].position.x, 0, 1e-4);

  image.type = ImageType::Simple;
  image.preserveAspect = true;
  // Changes the sprite the image already points to; the next geometry must use the new 2:1 shape.
  sprite.rect = {0, 0, 64, 32};
  RectTransform::Of(image.gameObject()).SetSizeDelta({200, 200});
  const std::vector<UiVertex> fitted = image.BuildGeometry();
  // A 2:1 sprite fits the square at 200 by 100, so it reaches from -50 to 50 vertically: 40 is
  // covered and 60 is not.
  EXPECT_NEAR(Area(fitted), 200 * 100, 1e-2);
  EXPECT_TRUE(Covers(fitted, {0, 40}));
  EXPECT_FALSE(Covers(fitted, {0, 60}));
}

}  // namespace
