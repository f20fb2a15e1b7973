#pragma once
// FrameBuilder: how renderers put themselves into a camera's frame. Meshes go in as draws;
// everything else as triangles in world space, in batches that share a texture and blending.
#include <glm/glm.hpp>
#include <vector>

#include "platform/render/CameraFrame.h"

namespace platform {

BlendMode BlendFor(const Material* material);

class FrameBuilder {
 public:
  FrameBuilder(CameraFrame& frame, const glm::mat4& cameraToWorld, bool orthographic);

  const glm::vec3& cameraPosition() const { return position_; }
  const glm::vec3& cameraRight() const { return right_; }
  const glm::vec3& cameraUp() const { return up_; }
  // The direction from a point towards the eye (the same everywhere for an orthographic camera).
  glm::vec3 TowardsCamera(const glm::vec3& point) const;

  // Picks the mesh's coarser levels by how tall it shows on screen. An opaque, untextured, evenly
  // scaled sphere mesh goes in as a sphere instead, drawn exactly by the backend.
  void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& model, const Color& color, float glossiness,
               int sortingOrder = 0, bool castsShadow = true);
  // About how many pixels tall a sphere of `radius` around `center` shows.
  float ProjectedPixels(const glm::vec3& center, float radius) const;

  // Starts a batch of triangles; `center` decides where it falls in the back-to-front order.
  void BeginBatch(const Texture* texture, BlendMode blend, bool round, int sortingOrder, const glm::vec3& center);
  // The material's texture and blending (nullptr: plain colour, alpha blended).
  void BeginBatch(const Material* material, bool round, int sortingOrder, const glm::vec3& center) {
    BeginBatch(material ? material->mainTexture.get() : nullptr, BlendFor(material), round, sortingOrder, center);
  }
  unsigned AddVertex(const glm::vec3& position, const glm::vec2& uv, const glm::vec4& color);
  void AddTriangle(unsigned a, unsigned b, unsigned c);
  // Corners counterclockwise on screen from bottom left; uvs in the same order.
  void AddQuad(const glm::vec3 corners[4], const glm::vec2 uvs[4], const glm::vec4& color);
  void EndBatch();

  // Finishes the frame: the transparent pass in sorting order, then back to front.
  void SortTransparent();

 private:
  CameraFrame& frame_;
  glm::vec3 position_, right_, up_, forward_;
  bool orthographic_;
  bool inBatch_ = false;
};

// A camera-facing band through `points`, `widths` and `colors` given per point.
void AddRibbon(FrameBuilder& builder, const std::vector<glm::vec3>& points, const std::vector<float>& widths,
               const std::vector<glm::vec4>& colors, bool loop = false);

}  // namespace platform
