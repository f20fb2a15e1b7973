#pragma once
// GlInstance: what each instance of an instanced mesh draw carries, and its vertex attributes
// (locations 3 to 8, one step per instance).
#include <GLES3/gl3.h>

#include <cstddef>
#include <glm/glm.hpp>

namespace platform {

struct GlInstance {
  glm::mat4 model;
  glm::vec4 color;
  glm::vec4 params;  // x: glossiness, y: a ball's radius in the world
};

// Points the instance attributes of the bound vertex array at the bound GL_ARRAY_BUFFER,
// starting at instance `first`.
inline void PointInstanceAttributes(size_t first) {
  const size_t base = first * sizeof(GlInstance);
  for (GLuint column = 0; column < 4; ++column)
    glVertexAttribPointer(3 + column, 4, GL_FLOAT, GL_FALSE, sizeof(GlInstance),
                          reinterpret_cast<void*>(base + column * sizeof(glm::vec4)));
  glVertexAttribPointer(7, 4, GL_FLOAT, GL_FALSE, sizeof(GlInstance),
                        reinterpret_cast<void*>(base + offsetof(GlInstance, color)));
  glVertexAttribPointer(8, 4, GL_FLOAT, GL_FALSE, sizeof(GlInstance),
                        reinterpret_cast<void*>(base + offsetof(GlInstance, params)));
}

inline void EnableInstanceAttributes() {
  for (GLuint location = 3; location <= 8; ++location) {
    glEnableVertexAttribArray(location);
    glVertexAttribDivisor(location, 1);
  }
  PointInstanceAttributes(0);
}

}  // namespace platform
