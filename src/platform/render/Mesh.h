#pragma once
// Mesh: triangles with positions, normals, tangents and UVs, kept on the CPU. The GL renderer
// uploads it again when `version` changes. Front faces wind clockwise as seen from outside
// (the left-handed world's convention).
#include <glm/glm.hpp>
#include <memory>
#include <vector>

#include "platform/Resources.h"

namespace platform {

struct Bounds {
  glm::vec3 center{0.0f};
  glm::vec3 extents{0.0f};  // half the size
  glm::vec3 min() const { return center - extents; }
  glm::vec3 max() const { return center + extents; }
};

class Mesh : public Asset {
 public:
  std::vector<glm::vec3> vertices;
  std::vector<glm::vec3> normals;
  std::vector<glm::vec4> tangents;  // xyz along +u, w the sign of the bitangent
  std::vector<glm::vec2> uv;
  std::vector<unsigned> triangles;  // three indices a triangle
  unsigned version = 0;             // bump after editing (MarkChanged)

  // A simpler version drawn instead when this mesh's bounds cover fewer than `coarserBelowPixels`
  // pixels of screen height; it may have a coarser one of its own.
  std::shared_ptr<Mesh> coarser;
  float coarserBelowPixels = 0;

  // Above 0: the mesh is a sphere of this radius around its origin, so the renderer may draw an
  // evenly scaled, opaque, untextured ball of it as an exact sphere (an impostor) instead of its
  // triangles. MarkChanged clears it: edited vertices need not make a sphere any more.
  float sphereRadius = 0;

  int vertexCount() const { return static_cast<int>(vertices.size()); }
  const Bounds& bounds() const { return bounds_; }

  void RecalculateNormals();
  void RecalculateTangents();
  void RecalculateBounds();
  // After editing the arrays: bounds are refreshed and the GPU copy is renewed.
  void MarkChanged();

 private:
  Bounds bounds_;
};

}  // namespace platform
