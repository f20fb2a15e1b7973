#pragma once
// CameraFrame: everything one camera draws this frame, prepared on the CPU by the render module
// and handed to the backend. Mesh draws keep their matrices; opaque balls go apart, drawn as
// exact spheres; trails, lines, particles and sprites arrive as ready-made triangles in world space.
#include <glm/glm.hpp>
#include <vector>

#include "platform/Color.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/Texture.h"

namespace platform {

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

struct MeshDraw {
  const Mesh* mesh = nullptr;
  const Material* material = nullptr;
  glm::mat4 model{1.0f};
  Color color;           // the material's "_Color", or the property block's
  float glossiness = 0;  // "_Glossiness", the same way
  bool castsShadow = true;
  float radius = 0;  // spheres only: the ball's radius in the world
};

struct DynamicVertex {
  glm::vec3 position;
  glm::vec2 uv;
  glm::vec4 color;
};

enum class BlendMode { Alpha, Additive };

struct DynamicBatch {
  const Texture* texture = nullptr;  // nullptr: plain colour, or a soft disc when `round`
  bool round = false;
  BlendMode blend = BlendMode::Alpha;
  unsigned firstIndex = 0;
  unsigned indexCount = 0;
};

// One entry of the transparent pass, drawn in sorting order then back to front.
struct TransparentItem {
  int sortingOrder = 0;
  float distance = 0;
  bool isMesh = false;
  unsigned index = 0;  // into transparentMeshes or batches
};

struct SunLight {
  glm::vec3 direction{0.35f, -0.8f, 0.5f};  // the way the light travels, unit length
  Color color = Color::FromBytes(255, 244, 230);
  float intensity = 1;
};

struct SkyColors {
  Color top, horizon, bottom;
};

struct FogLook {
  bool enabled = false;
  FogMode mode = FogMode::Exponential;
  Color color;
  float density = 0, start = 0, end = 0;
};

struct ShadowLook {
  bool enabled = false;
  float distance = 0;
  float strength = 0;
};

struct CameraFrame {
  const Texture* target = nullptr;  // nullptr: the screen
  int width = 0, height = 0;
  glm::mat4 view{1.0f}, projection{1.0f};
  glm::vec3 cameraPosition{0.0f};
  bool orthographic = false;
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color background;
  SkyColors sky;
  FogLook fog;
  SunLight sun;
  float ambientIntensity = 1;
  ShadowLook shadows;

  std::vector<MeshDraw> opaque;
  std::vector<MeshDraw> spheres;  // opaque balls of sphere meshes, each drawn as one quad
  std::vector<MeshDraw> transparentMeshes;
  std::vector<DynamicVertex> vertices;
  std::vector<unsigned> indices;
  std::vector<DynamicBatch> batches;
  std::vector<TransparentItem> transparent;

  void ClearDraws() {
    opaque.clear();
    spheres.clear();
    transparentMeshes.clear();
    vertices.clear();
    indices.clear();
    batches.clear();
    transparent.clear();
  }
};

}  // namespace platform
