/*
 * Builds a small scene on two canvases, paints it once into a UiDrawList and checks the vertices
 * and draw commands that come out. Colours identify which widget a vertex belongs to, so their
 * order in the list shows the painting order. No tick or graphics device takes part.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiModule.h"

using namespace platform;

namespace {

TEST(UiPaintTest, WidgetsPaintInScreenPixelsInCanvasAndSiblingOrderWithGroupAlphaAndMasks) {
  uitest::UiTestScene scene;
  // Half the reference size, so positions and sizes in the draw list are half of those given to
  // the widgets below.
  Screen::width = 540;
  Screen::height = 960;
  GameObject& panel = scene.Widget("panel", {540, 960}, {400, 400});
  panel.AddComponent<Image>().color = Color(1, 0, 0, 1);
  panel.AddComponent<RectMask>();
  GameObject& child = scene.Widget("child", {0, 0}, {200, 200}, &panel.transform());  // pokes out below left
  child.AddComponent<Image>().color = Color(0, 1, 0, 1);
  child.AddComponent<CanvasGroup>().alpha = 0.5f;
  GameObject& hidden = scene.Widget("hidden", {100, 100}, {50, 50});
  hidden.AddComponent<Image>();
  // An inactive object must add nothing. If it did, the vertex positions and command counts
  // checked below would shift.
  hidden.SetActive(false);
  GameObject& overlay = CreateGameObject("overlay");
  // The overlay is created before the blue widget but still paints after it, because the canvas
  // order outranks the order of creation.
  overlay.AddComponent<Canvas>().sortingOrder = 2;
  GameObject& label = scene.Widget("label", {540, 960}, {400, 100}, &overlay.transform());
  label.AddComponent<Text>().text = "Hi";
  scene.Widget("behind", {540, 960}, {100, 100}).AddComponent<Image>().color = Color(0, 0, 1, 1);

  UiDrawList list;
  Engine::Current().Module<UiModule>().Paint(list);
  Screen::width = 1080;
  Screen::height = 1920;

  // Red panel, green child, blue later sibling, then the overlay's text.
  ASSERT_GE(list.vertices.size(), 18u + 4u);
  EXPECT_EQ(list.vertices[0].color, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(list.vertices[0].position, glm::vec2(170, 380));  // (540 - 200) / 2, (960 - 200) / 2
  EXPECT_EQ(list.vertices[6].color, glm::vec4(0, 1, 0, 0.5f));
  EXPECT_EQ(list.vertices[12].color, glm::vec4(0, 0, 1, 1));
  ASSERT_EQ(list.commands.size(), 3u);  // panel and child share the mask's clip; blue has none; text
  EXPECT_EQ(list.commands[0].clip, glm::vec4(170, 380, 200, 200));
  EXPECT_EQ(list.commands[0].indexCount, 12u);
  EXPECT_EQ(list.commands[1].clip, glm::vec4(0));
  EXPECT_TRUE(list.commands[2].alphaTexture);
  EXPECT_NE(list.commands[2].texture, nullptr);
  EXPECT_EQ(list.commands[2].indexCount, 12u);  // two glyphs
}

}  // namespace
