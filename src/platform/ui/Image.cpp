/*
 * Turns a sprite, or a plain colour, into a list of coloured, textured triangles for the painter.
 * Paint asks BuildGeometry for the list, which settles the rectangle, the sprite's uv range and
 * the final colour once, then hands them to the builder for the image type. Each builder only
 * appends to the vector it is given, and most shapes end up in AddUiQuad; partly filled radial
 * images go through RadialWedge and AddRadial instead. Uv ranges are passed throughout as (min x,
 * min y, max x, max y).
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// The uv follows from where the position lies in the area, so a cut shape shows the matching part
// of the sprite undistorted. An empty area takes the minimum uv instead of dividing by zero.
UiVertex Vertex(const glm::vec2& position, const UiRect& area, const glm::vec4& uv, const glm::vec4& color) {
  const glm::vec2 t = area.width > 0 && area.height > 0 ? (position - area.min()) / area.size() : glm::vec2(0);
  return {position, glm::mix(glm::vec2(uv.x, uv.y), glm::vec2(uv.z, uv.w), t), color};
}

// Where a ray from `centre` (inside or on the edge of `area`) leaves the rectangle.
glm::vec2 ExitPoint(const UiRect& area, const glm::vec2& centre, float angle) {
  const glm::vec2 direction(std::cos(angle), std::sin(angle));
  float distance = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 2; ++axis) {
    // An axis the ray barely moves along is skipped. A centre on the bottom edge with a ray at kPi
    // has a sine of almost but not quite zero; dividing the zero distance to that edge by it would
    // give 0 and collapse the ray onto the centre.
    if (std::abs(direction[axis]) < 1e-6f) continue;
    const float edge = direction[axis] > 0 ? area.max()[axis] : area.min()[axis];
    // The nearer of the two crossings is where the ray leaves; the farther one lies outside the
    // rectangle.
    distance = std::min(distance, (edge - centre[axis]) / direction[axis]);
  }
  return centre + direction * std::max(distance, 0.0f);
}

struct Wedge {
  glm::vec2 centre;
  float start;  // radians
  float sweep;  // signed: negative turns clockwise
};

// Picks the pivot, start angle and signed sweep for a full fill. Angles grow anticlockwise from
// the right. For Radial180 from the bottom, clockwise, the normal is kPi/2 and turn is -1, so the
// wedge starts at kPi (left) and sweeps -kPi over the top to the right. Masking the origin with 3
// keeps the table index in 0..3.
Wedge RadialWedge(FillMethod method, int origin, bool clockwise, const UiRect& area) {
  const float turn = clockwise ? -1.0f : 1.0f;
  if (method == FillMethod::Radial360) {
    static constexpr float starts[4] = {-kPi / 2, 0, kPi / 2, kPi};  // bottom, right, top, left
    return {area.center(), starts[origin & 3], turn * 2 * kPi};
  }
  if (method == FillMethod::Radial180) {
    // The centre of an edge; the half turn opens into the rectangle around the inward normal.
    const glm::vec2 c = area.center();
    static constexpr float normals[4] = {kPi / 2, 0, -kPi / 2, kPi};  // bottom, left, top, right
    const glm::vec2 centres[4] = {{c.x, area.yMin()}, {area.xMin(), c.y}, {c.x, area.yMax()}, {area.xMax(), c.y}};
    const float normal = normals[origin & 3];
    return {centres[origin & 3], normal - turn * kPi / 2, turn * kPi};
  }
  // Radial90: a corner; the quarter turn opens along the inward diagonal.
  static constexpr float diagonals[4] = {kPi / 4, -kPi / 4, -3 * kPi / 4, 3 * kPi / 4};  // BL, TL, TR, BR
  const glm::vec2 corners[4] = {area.min(), {area.xMin(), area.yMax()}, area.max(), {area.xMax(), area.yMin()}};
  const float diagonal = diagonals[origin & 3];
  return {corners[origin & 3], diagonal - turn * kPi / 4, turn * kPi / 2};
}

// Builds a fan of triangles around the wedge's centre. Clockwise from the bottom of a square at
// amount 0.5, reach is kPi; the bottom left corner lies at kPi/4 and the top left at 3kPi/4, so
// the outline has four points and three triangles cover the left half.
void AddRadial(std::vector<UiVertex>& out, const UiRect& area, const Wedge& wedge, float amount, const glm::vec4& uv,
               const glm::vec4& color) {
  const float reach = std::abs(wedge.sweep) * amount;
  const float direction = wedge.sweep < 0 ? -1.0f : 1.0f;
  // The outline of the visible part: the start ray, the corners inside the wedge, the end ray.
  std::vector<std::pair<float, glm::vec2>> outline;
  outline.emplace_back(0.0f, ExitPoint(area, wedge.centre, wedge.start));
  const glm::vec2 corners[4] = {area.min(), {area.xMax(), area.yMin()}, area.max(), {area.xMin(), area.yMax()}};
  for (const glm::vec2& corner : corners) {
    const glm::vec2 offset = corner - wedge.centre;
    // With Radial90 the centre is itself a corner, which has no direction from there.
    if (glm::length(offset) < 1e-5f) continue;
    float along = (std::atan2(offset.y, offset.x) - wedge.start) * direction;
    // fmod keeps the sign of its argument, so a negative angle needs one more turn to land in
    // 0..2kPi.
    along = std::fmod(along, 2 * kPi);
    if (along < 0) along += 2 * kPi;
    // Corners lying on the start or end ray are left out, since the rays' own exit points already
    // stand there and would add triangles without area.
    if (along > 1e-5f && along < reach - 1e-5f) outline.emplace_back(along, corner);
  }
  std::sort(outline.begin(), outline.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Added after the sort: its angle is beyond each corner kept above, so the outline stays in
  // order.
  outline.emplace_back(reach, ExitPoint(area, wedge.centre, wedge.start + direction * reach));
  for (size_t i = 0; i + 1 < outline.size(); ++i) {
    out.push_back(Vertex(wedge.centre, area, uv, color));
    out.push_back(Vertex(outline[i].second, area, uv, color));
    out.push_back(Vertex(outline[i + 1].second, area, uv, color));
  }
}

}  // namespace

// Empty or negative areas add nothing, which lets callers pass collapsed cells and zero fills
// without checking.
void AddUiQuad(std::vector<UiVertex>& out, const UiRect& area, const glm::vec4& uv, const glm::vec4& color) {
  if (area.width <= 0 || area.height <= 0) return;
  const UiVertex bl{area.min(), {uv.x, uv.y}, color}, br{{area.xMax(), area.yMin()}, {uv.z, uv.y}, color};
  const UiVertex tr{area.max(), {uv.z, uv.w}, color}, tl{{area.xMin(), area.yMax()}, {uv.x, uv.w}, color};
  out.insert(out.end(), {bl, br, tr, bl, tr, tl});
}

// Converts the sprite's pixel rectangle (x, y, width, height) to a uv range: {32, 0, 32, 64} in a
// 128 by 64 texture gives {0.25, 0, 0.5, 1}. Without a usable texture the range is the whole 0..1.
glm::vec4 Image::SpriteUv() const {
  if (!sprite || !sprite->texture || sprite->texture->width == 0 || sprite->texture->height == 0) return {0, 0, 1, 1};
  const glm::vec2 size(sprite->texture->width, sprite->texture->height);
  const glm::vec4& r = sprite->rect;
  return {r.x / size.x, r.y / size.y, (r.x + r.z) / size.x, (r.y + r.w) / size.y};
}

void Image::SetNativeSize() {
  if (!sprite) return;
  rectTransform().SetSize(sprite->size() / std::max(pixelsPerUnitMultiplier, 1e-4f));
}

UiRect Image::DrawRect() {
  UiRect area = rectTransform().rect();
  if (!preserveAspect || !sprite || sprite->rect.z <= 0 || sprite->rect.w <= 0) return area;
  const float spriteAspect = sprite->rect.z / sprite->rect.w;
  const glm::vec2 centre = area.center();
  // Only the side that is too long shrinks, around the centre: a square sprite in a 200 by 100
  // rectangle is drawn 100 wide, with 50 free on either side.
  if (area.width / std::max(area.height, 1e-6f) > spriteAspect) {
    area.width = area.height * spriteAspect;
  } else {
    area.height = area.width / spriteAspect;
  }
  area.x = centre.x - area.width / 2;
  area.y = centre.y - area.height / 2;
  return area;
}

void Image::AddSimple(std::vector<UiVertex>& out, const UiRect& area, const glm::vec4& uv,
                      const glm::vec4& colour) const {
  AddUiQuad(out, area, uv, colour);
}

void Image::AddSliced(std::vector<UiVertex>& out, const UiRect& area, const glm::vec4& uv,
                      const glm::vec4& colour) const {
  if (!sprite || sprite->border == glm::vec4(0)) return AddSimple(out, area, uv, colour);
  // Border in local units; shrunk together when the rectangle is smaller than the borders.
  glm::vec4 border = sprite->border / std::max(pixelsPerUnitMultiplier, 1e-4f);
  // Borders of 30 and 30 in a width of 40 are scaled by 2/3 to 20 each, so the outer columns meet
  // instead of overlapping.
  const float fitX = border.x + border.z > area.width ? area.width / (border.x + border.z) : 1.0f;
  const float fitY = border.y + border.w > area.height ? area.height / (border.y + border.w) : 1.0f;
  border *= glm::vec4(fitX, fitY, fitX, fitY);
  const glm::vec2 texSize(sprite->texture ? sprite->texture->width : 1, sprite->texture ? sprite->texture->height : 1);
  // Taken from the sprite's unscaled border, so corners that were shrunk still show their whole
  // part of the texture.
  const glm::vec4 uvBorder = sprite->border / glm::vec4(texSize, texSize);
  const float xs[4] = {area.xMin(), area.xMin() + border.x, area.xMax() - border.z, area.xMax()};
  const float ys[4] = {area.yMin(), area.yMin() + border.y, area.yMax() - border.w, area.yMax()};
  const float us[4] = {uv.x, uv.x + uvBorder.x, uv.z - uvBorder.z, uv.z};
  const float vs[4] = {uv.y, uv.y + uvBorder.y, uv.w - uvBorder.w, uv.w};
  for (int row = 0; row < 3; ++row) {
    for (int column = 0; column < 3; ++column) {
      if (row == 1 && column == 1 && !fillCenter) continue;
      const UiRect cell = UiRect::MinMax({xs[column], ys[row]}, {xs[column + 1], ys[row + 1]});
      AddUiQuad(out, cell, {us[column], vs[row], us[column + 1], vs[row + 1]}, colour);
    }
  }
}

void Image::AddFilled(std::vector<UiVertex>& out, const UiRect& area, const glm::vec4& uv,
                      const glm::vec4& colour) const {
  const float amount = std::clamp(fillAmount, 0.0f, 1.0f);
  if (amount <= 0) return;
  if (fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical) {
    const int axis = fillMethod == FillMethod::Horizontal ? 0 : 1;
    const bool fromMax = fillOrigin == 1;
    glm::vec2 lo = area.min(), hi = area.max();
    glm::vec2 uvLo(uv.x, uv.y), uvHi(uv.z, uv.w);
    if (fromMax) {
      // The uv is cut by the same share as the area, so the fill reveals the sprite rather than
      // squeezing it. From the right at 0.25, an area from 0 to 200 keeps 150 to 200 and a uv of
      // 0..1 keeps 0.75..1.
      lo[axis] = hi[axis] - area.size()[axis] * amount;
      uvLo[axis] = uvHi[axis] - (uvHi[axis] - uvLo[axis]) * amount;
    } else {
      hi[axis] = lo[axis] + area.size()[axis] * amount;
      uvHi[axis] = uvLo[axis] + (uvHi[axis] - uvLo[axis]) * amount;
    }
    AddUiQuad(out, UiRect::MinMax(lo, hi), {uvLo, uvHi}, colour);
    return;
  }
  // A complete radial fill is just the rectangle, so two triangles do.
  if (amount >= 1) return AddSimple(out, area, uv, colour);
  AddRadial(out, area, RadialWedge(fillMethod, fillOrigin, fillClockwise, area), amount, uv, colour);
}

std::vector<UiVertex> Image::BuildGeometry() {
  std::vector<UiVertex> out;
  BuildGeometry(out);
  return out;
}

void Image::BuildGeometry(std::vector<UiVertex>& out) {
  const UiRect area = DrawRect();
  const glm::vec4 uv = SpriteUv();
  glm::vec4 colour = drawColor().ToVec4();
  if (material) colour *= material->color().ToVec4();
  switch (type) {
    case ImageType::Simple:
      AddSimple(out, area, uv, colour);
      break;
    case ImageType::Sliced:
      AddSliced(out, area, uv, colour);
      break;
    case ImageType::Filled:
      AddFilled(out, area, uv, colour);
      break;
  }
}

void Image::Paint(UiPainter& painter) {
  thread_local std::vector<UiVertex> geometry;
  // The buffer is kept per thread so its capacity is reused between widgets. BuildGeometry
  // appends, so without this the previous image's triangles would be drawn again.
  geometry.clear();
  BuildGeometry(geometry);
  painter.Triangles(geometry, sprite ? sprite->texture.get() : nullptr);
}

}  // namespace platform
