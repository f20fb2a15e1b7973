/*
 * Builds a camera frame for one sprite and checks the quad that comes out. The sprite, its
 * rectangle and the object's position go in through the scene. BuildFrame turns them into four
 * vertices and one batch, which the test reads back. The same frame is then rebuilt after a flip
 * and after the sprite is taken away.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderModule.h"
#include "platform/render/SpriteRenderer.h"

using namespace platform;

TEST(SpriteRendererTest, QuadHasTheSpriteSizeItsRectangleOfTheTextureAndFlips) {
  Engine engine;
  GameObject& eye = CreateGameObject("Camera");
  eye.transform().SetPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  auto sprite = std::make_shared<Sprite>();
  sprite->texture = std::make_shared<Texture>(256, 128);
  sprite->rect = {64, 0, 128, 64};  // the middle half of the bottom row
  sprite->pixelsPerUnit = 64;
  GameObject& object = CreateGameObject("Emoji");
  object.transform().SetPosition({1, 2, 0});
  SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
  renderer.sprite = sprite;
  renderer.color = Color(1, 1, 1, 0.5f);

  CameraFrame frame;
  engine.Module<RenderModule>().BuildFrame(camera, frame);
  ASSERT_EQ(frame.batches.size(), 1u);
  EXPECT_EQ(frame.batches[0].texture, sprite->texture.get());
  ASSERT_EQ(frame.vertices.size(), 4u);
  // 128 x 64 sprite pixels at 64 a unit: 2 x 1 world units around the object.
  EXPECT_EQ(frame.vertices[0].position, glm::vec3(0, 1.5f, 0));
  EXPECT_EQ(frame.vertices[2].position, glm::vec3(2, 2.5f, 0));
  // The rectangle divided by the 256 x 128 texture: u runs from 64/256 to 192/256, v from 0 to
  // 64/128.
  EXPECT_EQ(frame.vertices[0].uv, glm::vec2(0.25f, 0));
  EXPECT_EQ(frame.vertices[2].uv, glm::vec2(0.75f, 0.5f));
  EXPECT_FLOAT_EQ(frame.vertices[0].color.w, 0.5f);

  // Flipping swaps the u ends and leaves v alone.
  renderer.flipX = true;
  engine.Module<RenderModule>().BuildFrame(camera, frame);
  EXPECT_EQ(frame.vertices[0].uv, glm::vec2(0.75f, 0));

  // A renderer without a sprite adds no batch, and rebuilding clears the old one.
  renderer.sprite.reset();
  engine.Module<RenderModule>().BuildFrame(camera, frame);
  EXPECT_TRUE(frame.batches.empty());
}
