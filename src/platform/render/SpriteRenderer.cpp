/*
 * Turns a sprite into one textured quad: its pixel rectangle gives both the size in world units
 * and the texture coordinates, and the object's transform places the corners.
 */
#include "platform/render/SpriteRenderer.h"

#include <algorithm>

#include "platform/Transform.h"
#include "platform/render/FrameBuilder.h"

namespace platform {

void SpriteRenderer::AddToFrame(FrameBuilder& builder) const {
  if (!sprite || !sprite->texture || sprite->texture->width <= 0 || sprite->texture->height <= 0) return;
  const Texture& texture = *sprite->texture;
  // Half the size, as the quad is centred: 200 pixels at 100 per unit reach 1 unit each way. The
  // floor keeps a zero or negative pixelsPerUnit from dividing by zero or mirroring the quad.
  const glm::vec2 half = sprite->size() / std::max(sprite->pixelsPerUnit, 1e-6f) * 0.5f;
  const glm::vec2 low = glm::vec2(sprite->rect.x, sprite->rect.y) / glm::vec2(texture.width, texture.height);
  const glm::vec2 high = low + sprite->size() / glm::vec2(texture.width, texture.height);
  // Flipping swaps texture coordinates and leaves the corners alone, so the quad keeps its
  // winding.
  const float u0 = flipX ? high.x : low.x, u1 = flipX ? low.x : high.x;
  const float v0 = flipY ? high.y : low.y, v1 = flipY ? low.y : high.y;
  const glm::vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  glm::vec3 corners[4] = {{-half.x, -half.y, 0}, {half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}};
  for (glm::vec3& corner : corners) corner = transform().TransformPoint(corner);

  // The sprite's texture, tinted by the renderer's colour and its material's.
  const std::shared_ptr<Material> shared = sharedMaterial();
  const Color tint = shared ? EffectiveColor(*shared) : Color::White();
  builder.BeginBatch(&texture, BlendFor(shared.get()), false, sortingOrder, transform().position());
  builder.AddQuad(corners, uvs, color.ToVec4() * tint.ToVec4());
  builder.EndBatch();
}

}  // namespace platform
