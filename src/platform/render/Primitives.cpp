/*
 * Builds simple meshes in code and attaches them to new objects. Each builder fills vertices,
 * normals and uv in step, appends triangles in whatever winding its loops give, then lets
 * FaceOutwards correct the winding and Finish complete the mesh; that order must hold.
 * PrimitiveMesh builds a type once, with coarser versions for the curved shapes, and gives the
 * same mesh to every CreatePrimitive call for that type.
 */
#include "platform/render/Primitives.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <vector>

#include "platform/Engine.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"

namespace platform {

namespace {

constexpr float kPi = glm::pi<float>();

// The shapes here are convex around `inside`: flipping every triangle that faces it makes
// all of them wind clockwise seen from outside, however the loops below ordered them.
void FaceOutwards(Mesh& mesh, const glm::vec3& inside = glm::vec3(0.0f)) {
  auto& t = mesh.triangles;
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    const glm::vec3 a = mesh.vertices[t[i]], b = mesh.vertices[t[i + 1]], c = mesh.vertices[t[i + 2]];
    const glm::vec3 normal = glm::cross(b - a, c - a);
    const glm::vec3 centroid = (a + b + c) / 3.0f;
    // The product is negative when the triangle's normal points back towards `inside`; swapping
    // two corners reverses it. For a flat mesh `inside` must lie off its plane, or the product is
    // zero and nothing is flipped.
    if (glm::dot(normal, centroid - inside) < 0) std::swap(t[i + 1], t[i + 2]);
  }
}

void Finish(Mesh& mesh) {
  mesh.RecalculateTangents();
  mesh.MarkChanged();
}

// Expects rows + 1 rows of columns + 1 vertices, stored row by row from `first`. With first 0 and
// 2 columns, the cell at row 1, column 0 has a = 3, b = 4, c = 6, d = 7 and becomes triangles
// 3-6-4 and 4-6-7, both wound the same way.
void AddGridTriangles(Mesh& mesh, unsigned first, int columns, int rows) {
  const unsigned stride = static_cast<unsigned>(columns) + 1;
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const unsigned a = first + row * stride + column, b = a + 1, c = a + stride, d = c + 1;
      mesh.triangles.insert(mesh.triangles.end(), {a, c, b, b, c, d});
    }
  }
}

// Latitude rows from the top pole down. A capsule (halfHeight > 0) repeats the equator row,
// once on each hemisphere, so that the straight band between them keeps level normals.
void AddRoundShell(Mesh& mesh, int segments, int rings, float radius, float halfHeight) {
  struct Row {
    float theta, shift;
  };
  std::vector<Row> rows;
  for (int ring = 0; ring <= rings; ++ring) {
    const float theta = kPi * ring / rings;
    // With 4 rings a capsule gets six rows: pole, 45 degrees, equator raised, equator lowered, 135
    // degrees, pole. The test can only succeed for an even `rings`; a sphere has halfHeight 0 and
    // no doubled row.
    if (halfHeight > 0 && ring * 2 == rings) rows.push_back({theta, halfHeight});
    rows.push_back({theta, ring * 2 < rings ? halfHeight : -halfHeight});
  }
  const unsigned first = static_cast<unsigned>(mesh.vertices.size());
  const float height = 2 * (radius + halfHeight);
  for (const Row& row : rows) {
    // The last column repeats the first one's position with u = 0 instead of 1, so the texture
    // closes at the seam rather than running backwards across one strip.
    for (int segment = 0; segment <= segments; ++segment) {
      const float phi = 2 * kPi * segment / segments;
      const glm::vec3 direction(std::sin(row.theta) * std::cos(phi), std::cos(row.theta),
                                std::sin(row.theta) * std::sin(phi));
      const glm::vec3 position = direction * radius + glm::vec3(0, row.shift, 0);
      mesh.vertices.push_back(position);
      mesh.normals.push_back(direction);
      // v follows the height, not the angle: on a capsule of total height 2 the upper equator row,
      // at y = 0.5, gets 0.75.
      mesh.uv.emplace_back(1.0f - static_cast<float>(segment) / segments, 0.5f + position.y / height);
    }
  }
  AddGridTriangles(mesh, first, segments, static_cast<int>(rows.size()) - 1);
}

// `u` and `v` are whole edges, so the corners lie half an edge either side of `center`. Every face
// brings its own four vertices, which keeps its normal flat and a box's edges sharp.
void AddFace(Mesh& mesh, const glm::vec3& center, const glm::vec3& u, const glm::vec3& v, const glm::vec3& normal) {
  const unsigned first = static_cast<unsigned>(mesh.vertices.size());
  const std::array<glm::vec2, 4> corners = {glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(0, 1), glm::vec2(1, 1)};
  for (const glm::vec2& corner : corners) {
    mesh.vertices.push_back(center + u * (corner.x - 0.5f) + v * (corner.y - 0.5f));
    mesh.normals.push_back(normal);
    mesh.uv.push_back(corner);
  }
  mesh.triangles.insert(mesh.triangles.end(), {first, first + 2, first + 1, first + 1, first + 2, first + 3});
}

}  // namespace

std::shared_ptr<Mesh> CreateSphereMesh(int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Sphere";
  AddRoundShell(*mesh, segments, rings, 0.5f, 0);
  FaceOutwards(*mesh);
  Finish(*mesh);
  // Must match the radius given to AddRoundShell above.
  mesh->sphereRadius = 0.5f;
  return mesh;
}

std::shared_ptr<Mesh> CreateCapsuleMesh(int segments, int rings) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Capsule";
  // An even ring count puts a ring on the equator, where the two hemispheres separate.
  AddRoundShell(*mesh, segments, rings + rings % 2, 0.5f, 0.5f);
  FaceOutwards(*mesh);
  Finish(*mesh);
  return mesh;
}

std::shared_ptr<Mesh> CreateBoxMesh(const glm::vec3& size) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Cube";
  const glm::vec3 x(size.x, 0, 0), y(0, size.y, 0), z(0, 0, size.z);
  // Edges are chosen so that u runs right and v up when a face is seen from outside; opposite
  // faces therefore negate one edge, or their texture would be mirrored.
  AddFace(*mesh, -z * 0.5f, x, y, {0, 0, -1});
  AddFace(*mesh, z * 0.5f, -x, y, {0, 0, 1});
  AddFace(*mesh, x * 0.5f, z, y, {1, 0, 0});
  AddFace(*mesh, -x * 0.5f, -z, y, {-1, 0, 0});
  AddFace(*mesh, y * 0.5f, x, z, {0, 1, 0});
  AddFace(*mesh, -y * 0.5f, x, -z, {0, -1, 0});
  FaceOutwards(*mesh);
  Finish(*mesh);
  return mesh;
}

std::shared_ptr<Mesh> CreateCylinderMesh(int segments) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Cylinder";
  const float radius = 0.5f, halfHeight = 1.0f;
  const unsigned side = 0;
  for (int row = 0; row <= 1; ++row) {
    for (int segment = 0; segment <= segments; ++segment) {
      const float phi = 2 * kPi * segment / segments;
      const glm::vec3 direction(std::cos(phi), 0, std::sin(phi));
      mesh->vertices.push_back(direction * radius + glm::vec3(0, row ? -halfHeight : halfHeight, 0));
      mesh->normals.push_back(direction);
      mesh->uv.emplace_back(1.0f - static_cast<float>(segment) / segments, row ? 0.0f : 1.0f);
    }
  }
  AddGridTriangles(*mesh, side, segments, 1);
  // The caps repeat the rim because their normals point up or down while the side's point
  // outwards. With 24 segments the side takes vertices 0 to 49, the top centre is 50 and its rim
  // 51 to 75. Both fans are wound alike, so FaceOutwards has to turn one of them.
  for (float capY : {halfHeight, -halfHeight}) {
    const unsigned center = static_cast<unsigned>(mesh->vertices.size());
    mesh->vertices.emplace_back(0, capY, 0);
    mesh->normals.emplace_back(0, capY > 0 ? 1 : -1, 0);
    mesh->uv.emplace_back(0.5f, 0.5f);
    for (int segment = 0; segment <= segments; ++segment) {
      const float phi = 2 * kPi * segment / segments;
      mesh->vertices.emplace_back(std::cos(phi) * radius, capY, std::sin(phi) * radius);
      mesh->normals.emplace_back(0, capY > 0 ? 1 : -1, 0);
      mesh->uv.emplace_back(0.5f + std::cos(phi) * 0.5f, 0.5f + std::sin(phi) * 0.5f);
    }
    for (int segment = 0; segment < segments; ++segment)
      mesh->triangles.insert(mesh->triangles.end(), {center, center + 1 + segment, center + 2 + segment});
  }
  FaceOutwards(*mesh);
  Finish(*mesh);
  return mesh;
}

std::shared_ptr<Mesh> CreateQuadMesh() {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Quad";
  AddFace(*mesh, glm::vec3(0.0f), {1, 0, 0}, {0, 1, 0}, {0, 0, -1});
  // The quad passes through the origin, which therefore cannot tell its two sides apart; a point
  // behind it makes -z the outward side.
  FaceOutwards(*mesh, {0, 0, 1});
  Finish(*mesh);
  return mesh;
}

std::shared_ptr<Mesh> CreatePlaneMesh(int cells) {
  auto mesh = std::make_shared<Mesh>();
  mesh->name = "Plane";
  const float size = 10;
  for (int row = 0; row <= cells; ++row) {
    for (int column = 0; column <= cells; ++column) {
      // With 10 cells, column 3 has t.x = 0.3 and lies at x = -2.
      const glm::vec2 t(static_cast<float>(column) / cells, static_cast<float>(row) / cells);
      mesh->vertices.emplace_back((t.x - 0.5f) * size, 0, (t.y - 0.5f) * size);
      mesh->normals.emplace_back(0, 1, 0);
      mesh->uv.push_back(t);
    }
  }
  AddGridTriangles(*mesh, 0, cells, cells);
  // As for the quad, a point off the surface is needed: one below makes up the outward side.
  FaceOutwards(*mesh, {0, -1, 0});
  Finish(*mesh);
  return mesh;
}

namespace {

// Balls (drawn as meshes when they cannot be exact spheres), bullets and parts are mostly small
// on screen: smooth up close, a few dozen triangles when they are a couple of dozen pixels tall.
struct Detail {
  int segments, rings;
};

// `levels` from the finest: the second drawn below 140 pixels, the third below 40.
template <class Make>
std::shared_ptr<Mesh> WithCoarserLevels(Make make, const std::array<Detail, 3>& levels) {
  auto mesh = make(levels[0]);
  auto middle = make(levels[1]);
  middle->coarser = make(levels[2]);
  middle->coarserBelowPixels = 40;
  mesh->coarser = middle;
  mesh->coarserBelowPixels = 140;
  return mesh;
}

}  // namespace

std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type) {
  // Indexed by the enum value, so a new type needs a larger array, a case below and an entry in
  // CreatePrimitive's names, in enum order. The meshes are shared: changing one changes every
  // object that shows it.
  static std::array<std::shared_ptr<Mesh>, 6> shared;
  auto& mesh = shared[static_cast<size_t>(type)];
  if (mesh) return mesh;
  switch (type) {
    case PrimitiveType::Sphere:
      mesh = WithCoarserLevels([](Detail d) { return CreateSphereMesh(d.segments, d.rings); },
                               {{{32, 20}, {16, 10}, {10, 6}}});
      break;
    case PrimitiveType::Cube:
      mesh = CreateBoxMesh();
      break;
    case PrimitiveType::Cylinder:
      // The cylinder builder takes no ring count, so the second number of each level is ignored.
      mesh = WithCoarserLevels([](Detail d) { return CreateCylinderMesh(d.segments); }, {{{24, 0}, {12, 0}, {8, 0}}});
      break;
    case PrimitiveType::Capsule:
      // Even ring counts: the capsule splits its rings between the two ends.
      mesh = WithCoarserLevels([](Detail d) { return CreateCapsuleMesh(d.segments, d.rings); },
                               {{{24, 16}, {12, 8}, {8, 4}}});
      break;
    case PrimitiveType::Quad:
      mesh = CreateQuadMesh();
      break;
    case PrimitiveType::Plane:
      mesh = CreatePlaneMesh();
      break;
  }
  return mesh;
}

GameObject& CreatePrimitive(PrimitiveType type, const std::string& name, Transform* parent) {
  static const char* const names[] = {"Sphere", "Cube", "Cylinder", "Capsule", "Quad", "Plane"};
  GameObject& object = CreateGameObject(name.empty() ? names[static_cast<int>(type)] : name, parent);
  object.AddComponent<MeshFilter>().sharedMesh = PrimitiveMesh(type);
  object.AddComponent<MeshRenderer>();
  return object;
}

}  // namespace platform
