#pragma once
// UiDrawList: the 2D geometry the UI hands to the renderer each frame, in screen pixels
// (origin bottom left), drawn after the 3D scene in the order it was added.
#include <glm/glm.hpp>
#include <vector>

#include "platform/Color.h"
#include "platform/render/Texture.h"

namespace platform {

struct UiVertex {
  glm::vec2 position;  // screen pixels
  glm::vec2 uv;        // 0..1, origin bottom left
  glm::vec4 color;
};

struct UiDrawCommand {
  const Texture* texture = nullptr;  // nullptr draws plain colour
  bool alphaTexture = false;         // the texture's alpha is a mask (text glyphs)
  glm::vec4 clip{0, 0, 0, 0};        // x, y, width, height in pixels; zero size means no clip
  unsigned firstIndex = 0;
  unsigned indexCount = 0;
};

class UiDrawList {
 public:
  void Clear() {
    vertices.clear();
    indices.clear();
    commands.clear();
  }
  // A quad from four corners in counterclockwise order starting bottom left.
  void AddQuad(const glm::vec2 corners[4], const glm::vec2 uvs[4], const Color& color, const Texture* texture = nullptr,
               bool alphaTexture = false, const glm::vec4& clip = {0, 0, 0, 0});
  // Triangles with their own vertices (filled images, rounded shapes).
  void AddTriangles(const std::vector<UiVertex>& triangleVertices, const Texture* texture = nullptr,
                    bool alphaTexture = false, const glm::vec4& clip = {0, 0, 0, 0});

  std::vector<UiVertex> vertices;
  std::vector<unsigned> indices;
  std::vector<UiDrawCommand> commands;

 private:
  UiDrawCommand& CommandFor(const Texture* texture, bool alphaTexture, const glm::vec4& clip);
};

}  // namespace platform
