/*
 * Collects UI geometry into shared vertex and index arrays, cut into commands that each cover one
 * run of indices. Both add methods first get a command for their state, then append geometry and
 * raise that command's count. Only the last command is ever extended, which preserves drawing
 * order.
 */
#include "platform/render/UiDrawList.h"

namespace platform {

UiDrawCommand& UiDrawList::CommandFor(const Texture* texture, bool alphaTexture, const glm::vec4& clip) {
  // Consecutive geometry with the same state shares one draw call.
  if (!commands.empty()) {
    UiDrawCommand& last = commands.back();
    if (last.texture == texture && last.alphaTexture == alphaTexture && last.clip == clip) return last;
  }
  // The new run starts at the current end of the indices, so this must happen before the caller
  // appends its own.
  commands.push_back({texture, alphaTexture, clip, static_cast<unsigned>(indices.size()), 0});
  return commands.back();
}

void UiDrawList::AddQuad(const glm::vec2 corners[4], const glm::vec2 uvs[4], const Color& color, const Texture* texture,
                         bool alphaTexture, const glm::vec4& clip) {
  UiDrawCommand& command = CommandFor(texture, alphaTexture, clip);
  const unsigned base = static_cast<unsigned>(vertices.size());
  for (int i = 0; i < 4; ++i) vertices.push_back({corners[i], uvs[i], color.ToVec4()});
  // Two triangles share the diagonal from corner 0 to corner 2. With four vertices already stored,
  // base is 4 and the indices are 4, 5, 6, 4, 6, 7.
  for (unsigned index : {0u, 1u, 2u, 0u, 2u, 3u}) indices.push_back(base + index);
  command.indexCount += 6;
}

void UiDrawList::AddTriangles(const std::vector<UiVertex>& triangleVertices, const Texture* texture, bool alphaTexture,
                              const glm::vec4& clip) {
  UiDrawCommand& command = CommandFor(texture, alphaTexture, clip);
  const unsigned base = static_cast<unsigned>(vertices.size());
  for (size_t i = 0; i < triangleVertices.size(); ++i) {
    vertices.push_back(triangleVertices[i]);
    indices.push_back(base + static_cast<unsigned>(i));
  }
  command.indexCount += static_cast<unsigned>(triangleVertices.size());
}

}  // namespace platform
