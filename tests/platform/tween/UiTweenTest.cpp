/*
 * Applies tweens to widget properties: fill, colour and alpha of graphics, and the alpha of a
 * canvas group. The engine is advanced frame by frame and the widget's fields are read back
 * directly. The remaining tests end tweens early, run one on real time and destroy a widget under
 * its tween.
 */
#include <gtest/gtest.h>

#include "TweenFixture.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

class UiTweenTest : public TweenFixture {};

TEST_F(UiTweenTest, WidgetColourAlphaFillAndGroupAlpha) {
  auto& image = object->AddComponent<Image>();
  auto& group = object->AddComponent<CanvasGroup>();
  auto& label = CreateGameObject("label").AddComponent<Text>();
  image.fillAmount = 0;
  image.color = Color(1, 0, 0, 1);
  Tween::Fill(image, 1, 0.5f).SetEase(Ease::Linear);
  Tween::Fade(image, 0, 0.5f).SetEase(Ease::Linear);
  Tween::Fade(group, 0.2f, 0.5f).SetEase(Ease::Linear);
  Tween::ToColor(label, Color(0, 0, 1, 0.5f), 0.5f).SetEase(Ease::Linear);
  // Ten of 25 frames are 0.4 of the way: the image's alpha falls from 1 to 0.6, and the group's
  // from 1 towards 0.2 reaches 1 - 0.8 * 0.4 = 0.68.
  Frames(10);
  EXPECT_NEAR(image.fillAmount, 0.4f, 1e-4);
  EXPECT_NEAR(image.color.a, 0.6f, 1e-4);
  EXPECT_EQ(image.color.r, 1);  // a fade leaves the colour itself alone
  EXPECT_NEAR(group.alpha, 0.68f, 1e-4);
  EXPECT_NEAR(label.color.r, 0.6f, 1e-4);
  Frames(15);
  EXPECT_EQ(image.fillAmount, 1);
  EXPECT_EQ(image.color.a, 0);
  EXPECT_EQ(group.alpha, 0.2f);
  EXPECT_EQ(label.color, Color(0, 0, 1, 0.5f));
}

TEST_F(UiTweenTest, KeySlotFillFinishedEarlyByKillWithComplete) {
  auto& slot = object->AddComponent<Image>();
  slot.fillAmount = 0;
  int filled = 0;
  Tween::Fill(slot, 1, 0.5f).SetDelay(0.3f).OnComplete([&] { ++filled; });
  // Only 0.04 s of the 0.3 s delay has passed, so completing must also work on a tween that hasn't
  // started to move.
  Frames(2);
  EXPECT_EQ(Tween::KillTweensOf(slot, true), 1);
  EXPECT_EQ(slot.fillAmount, 1);
  EXPECT_EQ(filled, 1);
}

TEST_F(UiTweenTest, FadeOnRealTimeWhileTheGameIsPaused) {
  auto& group = object->AddComponent<CanvasGroup>();
  group.alpha = 0;
  Time::timeScale = 0;
  Tween::Fade(group, 1, 0.3f).SetUpdate(true);
  Frames(15);
  EXPECT_EQ(group.alpha, 1);
}

TEST_F(UiTweenTest, DestroyedWidgetEndsItsTween) {
  auto& image = CreateGameObject("doomed").AddComponent<Image>();
  Tween fade = Tween::Fade(image, 0, 1);
  Frames(2);
  // Destroys the component alone; its game object stays, and the tween must end all the same.
  Destroy(&image);
  Frames(2);
  EXPECT_FALSE(fade.IsActive());
}

}  // namespace
