#pragma once
// Procedural meshes, and objects that show them. Sizes: sphere diameter 1, cube edge 1,
// cylinder and capsule 2 tall and 1 across, quad 1 x 1 facing -z (the camera), plane 10 x 10
// facing up.
#include <memory>
#include <string>

#include "platform/GameObject.h"
#include "platform/render/Mesh.h"

namespace platform {

enum class PrimitiveType { Sphere, Cube, Cylinder, Capsule, Quad, Plane };

std::shared_ptr<Mesh> CreateSphereMesh(int segments = 24, int rings = 16);
std::shared_ptr<Mesh> CreateBoxMesh(const glm::vec3& size = glm::vec3(1.0f));
std::shared_ptr<Mesh> CreateCylinderMesh(int segments = 24);
std::shared_ptr<Mesh> CreateCapsuleMesh(int segments = 24, int rings = 16);
std::shared_ptr<Mesh> CreateQuadMesh();
std::shared_ptr<Mesh> CreatePlaneMesh(int cells = 10);

// One shared mesh per type, made on first use. The sphere brings coarser levels for small balls.
std::shared_ptr<Mesh> PrimitiveMesh(PrimitiveType type);

// A new object with a MeshFilter and a MeshRenderer drawing the primitive in the default material.
GameObject& CreatePrimitive(PrimitiveType type, const std::string& name = "", Transform* parent = nullptr);

}  // namespace platform
