/*
 * Sorts what renderers submit into the lists of one CameraFrame: balls, opaque meshes, transparent
 * meshes and batches of triangles. A batch is opened with BeginBatch, filled through AddVertex and
 * AddTriangle, and closed with EndBatch before the next one starts. Each transparent mesh or batch
 * also gets an entry in the frame's transparent list, which SortTransparent puts in drawing order
 * once everything is in. No transparent mesh may be added while a batch is open, because EndBatch
 * assumes the last entry is its own.
 */
#include "platform/render/FrameBuilder.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace platform {

// The columns of cameraToWorld are right, up, forward and position; normalizing drops the camera's
// scale. The frame is held by reference and must outlive the builder, with its projection and
// height set before sizes are measured.
FrameBuilder::FrameBuilder(CameraFrame& frame, const glm::mat4& cameraToWorld, bool orthographic)
    : frame_(frame),
      position_(cameraToWorld[3]),
      right_(glm::normalize(glm::vec3(cameraToWorld[0]))),
      up_(glm::normalize(glm::vec3(cameraToWorld[1]))),
      forward_(glm::normalize(glm::vec3(cameraToWorld[2]))),
      orthographic_(orthographic) {}

glm::vec3 FrameBuilder::TowardsCamera(const glm::vec3& point) const {
  if (orthographic_) return -forward_;
  const glm::vec3 offset = position_ - point;
  const float length = glm::length(offset);
  // A point at the eye itself has no direction, so it falls back to the view axis instead of
  // dividing by zero.
  return length > 1e-6f ? offset / length : -forward_;
}

float FrameBuilder::ProjectedPixels(const glm::vec3& center, float radius) const {
  // projection[1][1] is 1 / tan(half the vertical view) for perspective, 1 / half height for ortho.
  const float scale = frame_.projection[1][1] * frame_.height;
  // This already is the full height of the ball, not half: with a half height of 5 and 1000
  // pixels, radius 1 gives 200 pixels, which is 2 of 10 units.
  if (orthographic_) return radius * scale;
  const float depth = glm::dot(center - position_, forward_);
  // A ball that reaches the eye's plane or lies behind it counts as filling the target's height,
  // which avoids a huge or negative size.
  return depth > radius ? radius * scale / depth : static_cast<float>(frame_.height);
}

namespace {

// The scale shared by all three axes, or 0 when they differ or shear (an impostor could not match).
float EvenScale(const glm::mat4& model) {
  const glm::vec3 x(model[0]), y(model[1]), z(model[2]);
  const float scale = glm::length(x);
  const float tolerance = 1e-3f * scale;
  if (std::abs(glm::length(y) - scale) > tolerance || std::abs(glm::length(z) - scale) > tolerance) return 0;
  // Dot products grow with the square of the scale, so their limit does too: at scale 2 lengths
  // may differ by 0.002 and dots by 0.004.
  const float square = tolerance * scale;
  if (std::abs(glm::dot(x, y)) > square || std::abs(glm::dot(y, z)) > square || std::abs(glm::dot(z, x)) > square)
    return 0;
  return scale;
}

}  // namespace

void FrameBuilder::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, const Color& color,
                           float glossiness, int sortingOrder, bool castsShadow) {
  // A ball that fails the scale test goes on below as an ordinary mesh.
  if (mesh.sphereRadius > 0 && !material.transparent && color.a >= 1.0f && !material.mainTexture) {
    const float scale = EvenScale(model);
    if (scale > 0) {
      frame_.spheres.push_back({&mesh, &material, model, color, glossiness, castsShadow, mesh.sphereRadius * scale});
      return;
    }
  }
  const Mesh* shown = &mesh;
  if (mesh.coarser) {
    const glm::vec3 center = model * glm::vec4(mesh.bounds().center, 1.0f);
    // The largest axis is taken so that a stretched mesh is not judged smaller than it shows; with
    // the largest half extent it gives the radius of a rough ball. The loop then steps down the
    // chain while that size is below the current level's threshold.
    const float scale = std::max(
        {glm::length(glm::vec3(model[0])), glm::length(glm::vec3(model[1])), glm::length(glm::vec3(model[2]))});
    const glm::vec3& extents = mesh.bounds().extents;
    const float pixels = ProjectedPixels(center, std::max({extents.x, extents.y, extents.z}) * scale);
    while (shown->coarser && pixels < shown->coarserBelowPixels) shown = shown->coarser.get();
  }
  const MeshDraw draw{shown, &material, model, color, glossiness, castsShadow};
  if (!material.transparent && color.a >= 1.0f) {
    frame_.opaque.push_back(draw);
    return;
  }
  const glm::vec3 center = model * glm::vec4(mesh.bounds().center, 1.0f);
  // The index is the list's size before the mesh is pushed, so this entry must go in first. The
  // distance is depth along the view axis, not the straight line to the eye.
  frame_.transparent.push_back({sortingOrder, glm::dot(center - position_, forward_), true,
                                static_cast<unsigned>(frame_.transparentMeshes.size())});
  frame_.transparentMeshes.push_back(draw);
}

BlendMode BlendFor(const Material* material) {
  return material && material->shader == Shaders::kParticlesAdditive ? BlendMode::Additive : BlendMode::Alpha;
}

void FrameBuilder::BeginBatch(const Texture* texture, BlendMode blend, bool round, int sortingOrder,
                              const glm::vec3& center) {
  assert(!inBatch_ && "BeginBatch without EndBatch");
  inBatch_ = true;
  DynamicBatch batch;
  batch.texture = texture;
  batch.round = round;
  batch.blend = blend;
  // Marks where the batch starts; EndBatch takes the difference to get its index count.
  batch.firstIndex = static_cast<unsigned>(frame_.indices.size());
  frame_.transparent.push_back(
      {sortingOrder, glm::dot(center - position_, forward_), false, static_cast<unsigned>(frame_.batches.size())});
  frame_.batches.push_back(batch);
}

// The returned index counts from the start of the frame's vertices, not of the batch, and is what
// AddTriangle expects.
unsigned FrameBuilder::AddVertex(const glm::vec3& position, const glm::vec2& uv, const glm::vec4& color) {
  frame_.vertices.push_back({position, uv, color});
  return static_cast<unsigned>(frame_.vertices.size() - 1);
}

void FrameBuilder::AddTriangle(unsigned a, unsigned b, unsigned c) {
  frame_.indices.insert(frame_.indices.end(), {a, b, c});
}

void FrameBuilder::AddQuad(const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec4& color) {
  const unsigned first = AddVertex(corners[0], uvs[0], color);
  for (int i = 1; i < 4; ++i) AddVertex(corners[i], uvs[i], color);
  AddTriangle(first, first + 1, first + 2);
  AddTriangle(first, first + 2, first + 3);
}

void FrameBuilder::EndBatch() {
  assert(inBatch_ && "EndBatch without BeginBatch");
  inBatch_ = false;
  DynamicBatch& batch = frame_.batches.back();
  batch.indexCount = static_cast<unsigned>(frame_.indices.size()) - batch.firstIndex;
  // An empty batch would be a draw of nothing, so it is removed along with its transparent entry.
  // Vertices added without triangles stay in the frame, but nothing refers to them.
  if (batch.indexCount > 0) return;
  frame_.batches.pop_back();
  frame_.transparent.pop_back();
}

void FrameBuilder::SortTransparent() {
  // A stable sort keeps equal entries in the order they were added, so coplanar items do not swap
  // between frames. Only the entries move; their indices into the mesh and batch lists stay valid.
  std::stable_sort(frame_.transparent.begin(), frame_.transparent.end(),
                   [](const TransparentItem& a, const TransparentItem& b) {
                     if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
                     return a.distance > b.distance;
                   });
}

// Adds two vertices per point, one on either side, and joins neighbouring pairs with two
// triangles. It must run inside an open batch, and widths and colors need an entry for each point.
void AddRibbon(FrameBuilder& builder, const std::vector<glm::vec3>& points, const std::vector<float>& widths,
               const std::vector<glm::vec4>& colors, bool loop) {
  const size_t count = points.size();
  if (count < 2) return;
  float length = 0;
  std::vector<float> along(count, 0.0f);
  // Running length up to each point, later divided by the total for u: points at 0, 1 and 4 on a
  // line get u of 0, 0.25 and 1.
  for (size_t i = 1; i < count; ++i) along[i] = length += glm::distance(points[i - 1], points[i]);
  unsigned previousLeft = 0;
  for (size_t i = 0; i < count; ++i) {
    const bool wraps = loop && count > 2;
    const glm::vec3& before = i > 0 ? points[i - 1] : (wraps ? points[count - 1] : points[i]);
    const glm::vec3& after = i + 1 < count ? points[i + 1] : (wraps ? points[0] : points[i]);
    // Taking the direction from the previous to the next point smooths the corners; an open end
    // uses its single neighbour and a loop wraps round.
    glm::vec3 tangent = after - before;
    // Coinciding neighbours give no direction, and normalizing a zero vector would put NaN into
    // the vertices.
    if (glm::length(tangent) < 1e-6f) tangent = builder.cameraRight();
    glm::vec3 side = glm::cross(glm::normalize(tangent), builder.TowardsCamera(points[i]));
    // The cross product vanishes where the path runs straight at the camera.
    if (glm::length(side) < 1e-6f) side = builder.cameraUp();
    side = glm::normalize(side) * (widths[i] * 0.5f);
    const float u = length > 0 ? along[i] / length : 0;
    const unsigned left = builder.AddVertex(points[i] + side, {u, 1}, colors[i]);
    builder.AddVertex(points[i] - side, {u, 0}, colors[i]);
    if (i > 0) {
      builder.AddTriangle(previousLeft, previousLeft + 1, left);
      builder.AddTriangle(left, previousLeft + 1, left + 1);
    }
    previousLeft = left;
  }
  if (loop && count > 2) {
    // Left vertices are two apart: with 4 points the last one is 6 after the first. This relies on
    // the loop above adding its vertices without a gap.
    const unsigned firstLeft = previousLeft - static_cast<unsigned>(2 * (count - 1));
    builder.AddTriangle(previousLeft, previousLeft + 1, firstLeft);
    builder.AddTriangle(firstLeft, previousLeft + 1, firstLeft + 1);
  }
}

}  // namespace platform
