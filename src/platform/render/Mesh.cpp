/*
 * Derives normals, tangents and bounds from the mesh's arrays. Tangents are built against the
 * normals, so RecalculateNormals must run first when both are stale. MarkChanged refreshes only
 * the bounds, leaving normals and tangents to the caller.
 */
#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>

namespace platform {

void Mesh::RecalculateNormals() {
  normals.assign(vertices.size(), glm::vec3(0.0f));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const unsigned a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    // Clockwise front faces in a left-handed frame: (b - a) x (c - a) points outwards.
    const glm::vec3 faceNormal = glm::cross(vertices[b] - vertices[a], vertices[c] - vertices[a]);
    // The cross product keeps its length, twice the triangle's area, so larger faces pull a shared
    // vertex's normal harder.
    normals[a] += faceNormal;
    normals[b] += faceNormal;
    normals[c] += faceNormal;
  }
  for (glm::vec3& normal : normals) {
    const float length = glm::length(normal);
    // A vertex in no triangle, or whose faces cancel out, points up instead of dividing by zero.
    normal = length > 0 ? normal / length : glm::vec3(0, 1, 0);
  }
}

void Mesh::RecalculateTangents() {
  tangents.assign(vertices.size(), glm::vec4(1, 0, 0, 1));
  if (uv.size() != vertices.size() || normals.size() != vertices.size()) return;
  std::vector<glm::vec3> alongU(vertices.size(), glm::vec3(0.0f)), alongV(vertices.size(), glm::vec3(0.0f));
  for (size_t i = 0; i + 2 < triangles.size(); i += 3) {
    const unsigned a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
    const glm::vec3 e1 = vertices[b] - vertices[a], e2 = vertices[c] - vertices[a];
    const glm::vec2 d1 = uv[b] - uv[a], d2 = uv[c] - uv[a];
    const float determinant = d1.x * d2.y - d2.x * d1.y;
    // UVs lying on one line give no unique u direction: d1 = (1, 0) and d2 = (2, 0) make 1 * 0 - 2
    // * 0 = 0, so the triangle adds nothing.
    if (std::abs(determinant) < 1e-12f) continue;
    const float r = 1.0f / determinant;
    const glm::vec3 u = (e1 * d2.y - e2 * d1.y) * r, v = (e2 * d1.x - e1 * d2.x) * r;
    for (unsigned index : {a, b, c}) {
      alongU[index] += u;
      alongV[index] += v;
    }
  }
  for (size_t i = 0; i < vertices.size(); ++i) {
    const glm::vec3& n = normals[i];
    // Removes the part along the normal so the tangent lies in the surface; if almost nothing
    // remains, the default (1, 0, 0, 1) stays.
    glm::vec3 t = alongU[i] - n * glm::dot(n, alongU[i]);
    if (glm::length(t) < 1e-8f) continue;
    t = glm::normalize(t);
    // Mirrored UVs turn v against cross(n, t), which w records as -1.
    const float handedness = glm::dot(glm::cross(n, t), alongV[i]) < 0 ? -1.0f : 1.0f;
    tangents[i] = glm::vec4(t, handedness);
  }
}

void Mesh::RecalculateBounds() {
  if (vertices.empty()) {
    bounds_ = {};
    return;
  }
  glm::vec3 low = vertices.front(), high = vertices.front();
  for (const glm::vec3& v : vertices) {
    low = glm::min(low, v);
    high = glm::max(high, v);
  }
  // For x from -1 to 3 the centre is 1 and the extent 2.
  bounds_ = {(low + high) * 0.5f, (high - low) * 0.5f};
}

void Mesh::MarkChanged() {
  RecalculateBounds();
  sphereRadius = 0;
  ++version;
}

}  // namespace platform
