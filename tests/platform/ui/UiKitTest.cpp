/*
 * Checks the shapes that UiSprites draws in code and the ready-made widgets that UiKit builds. The
 * sprites are examined pixel by pixel in the texture they share. The widgets are placed on a test
 * canvas and used through simulated presses, so a pass means that their child parts let the
 * pointer through to the control.
 */
#include <gtest/gtest.h>

#include "UiTestScene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiKit.h"
#include "platform/ui/UiSprites.h"

using namespace platform;

namespace {

// Alpha of a pixel of the sprite, from its own lower left corner.
int AlphaAt(const Sprite& sprite, int x, int y) {
  // The sprite is a region of a larger texture, so its own corner is added before indexing;
  // without that, the pixel could belong to another shape.
  const Texture& texture = *sprite.texture;
  const size_t row = static_cast<size_t>(sprite.rect.y) + y, column = static_cast<size_t>(sprite.rect.x) + x;
  return texture.pixels[(row * texture.width + column) * 4 + 3];
}

bool Overlap(const Sprite& a, const Sprite& b) {
  // The comparisons are strict, so two sprites whose edges merely touch do not count as
  // overlapping.
  return a.rect.x < b.rect.x + b.rect.z && b.rect.x < a.rect.x + a.rect.z && a.rect.y < b.rect.y + b.rect.w &&
         b.rect.y < a.rect.y + a.rect.w;
}

TEST(UiSpritesTest, ShapesAreWhiteWithTheirOutlineInAlpha) {
  const Sprite& rounded = *UiSprites::RoundedRect(20);
  // The same radius returns the same sprite, so asking repeatedly takes no further room in the
  // texture.
  EXPECT_EQ(UiSprites::RoundedRect(20), &rounded);
  const int size = static_cast<int>(rounded.rect.z);
  EXPECT_EQ(AlphaAt(rounded, 0, 0), 0);
  EXPECT_EQ(AlphaAt(rounded, size / 2, size / 2), 255);
  EXPECT_EQ(AlphaAt(rounded, size / 2, 1), 255);  // the straight edge is solid up to the border
  EXPECT_GT(rounded.border.x, 20);
  EXPECT_EQ(rounded.texture->pixels[0], 255);

  const Sprite& circle = *UiSprites::Circle();
  EXPECT_EQ(AlphaAt(circle, 64, 64), 255);
  EXPECT_EQ(AlphaAt(circle, 2, 2), 0);
  const Sprite& ring = *UiSprites::Ring(0.2f);
  // The ring is hollow in the middle, and (64, 4) falls on its band near the lower edge.
  EXPECT_EQ(AlphaAt(ring, 64, 64), 0);
  EXPECT_EQ(AlphaAt(ring, 64, 4), 255);
  const Sprite& shadow = *UiSprites::Shadow(20, 10);
  const int middle = static_cast<int>(shadow.rect.z) / 2;
  EXPECT_GT(AlphaAt(shadow, middle, middle), AlphaAt(shadow, middle, 6));

  // One texture for all, so a button's layers batch into one draw call; no two share pixels.
  EXPECT_EQ(circle.texture, rounded.texture);
  EXPECT_EQ(shadow.texture, rounded.texture);
  EXPECT_FALSE(Overlap(circle, rounded));
  EXPECT_FALSE(Overlap(circle, ring));
  EXPECT_FALSE(Overlap(shadow, rounded));
}

TEST(UiKitTest, KitWidgetsTakeThePointerThroughTheirParts) {
  uitest::UiTestScene scene;
  Transform& root = scene.canvasObject->transform();
  int clicks = 0;
  // The placement reads as anchor, offset and size. Bottom centre of the 1080 wide canvas is (540,
  // 0), and the offset of 300 puts the button under a tap at (540, 300).
  Button& start = UiKit::TextButton(root, "Start", "START", {{0.5f, 0}, {0, 300}, {600, 160}});
  start.onClick.AddListener([&] { ++clicks; });
  Text* label = start.GetComponentInChildren<Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_EQ(label->text, "START");
  scene.Tap({540, 300});
  EXPECT_EQ(clicks, 1);

  Slider& volume = UiKit::Bar(root, "Volume", {{0.5f, 0.5f}, {0, 0}, {600, 40}});
  scene.Tap({540, 960});
  EXPECT_NEAR(volume.value(), 0.5f, 0.01f);
  Slider& ink = UiKit::Bar(root, "Ink", {{0.5f, 0.5f}, {0, 200}, {600, 40}}, UiPalette::kSuccess, false);
  ink.SetValue(0.25f);
  // The tap lands halfway along the bar and would set 0.5 if it were taken, so an unchanged 0.25
  // proves that it was ignored.
  scene.Tap({540, 1160});
  EXPECT_FLOAT_EQ(ink.value(), 0.25f);  // a progress bar only shows

  InputField& code = UiKit::TextBox(root, "Code", "Code", {{0.5f, 1}, {0, -200}, {400, 100}});
  // The anchor is the top edge, so the offset counts down from it: 1920 - 200 = 1720.
  scene.Tap({540, 1720});
  EXPECT_TRUE(code.isFocused());

  Joystick& stick = UiKit::Stick(root, "Stick", {{0.5f, 0}, {0, 600}, {1080, 400}}, 100);
  scene.Press({300, 700});
  scene.Move({350, 700});
  // The stick was built with a radius of 100, so moving 50 to the right gives 50 / 100 = 0.5.
  EXPECT_NEAR(stick.Direction().x, 0.5f, 1e-4);
  scene.Release({350, 700});
}

}  // namespace
