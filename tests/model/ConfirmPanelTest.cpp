// The yes/no dialog: buttons bound once it is up, a Show during a Close, repeated Shows, and
// one instance per scene.
#include <gtest/gtest.h>

#include "model/ConfirmPanel.h"
#include "model/RewardsFixture.h"
#include "platform/ui/Button.h"

namespace vendaloo {
namespace {

class ConfirmPanelTest : public testing::RewardsTest {
 protected:
  // Waking is deferred while the panel is added and its three references are set, so its creation
  // hook first runs in Close(object) and finds the dialog and both buttons in place.
  ConfirmPanelTest() {
    platform::GameObject& object = platform::CreateGameObject("ConfirmPanel");
    dialog = &platform::CreateGameObject("Dialog", &object.transform());
    agree = &platform::CreateGameObject("Yes", &dialog->transform()).AddComponent<platform::Button>();
    decline = &platform::CreateGameObject("No", &dialog->transform()).AddComponent<platform::Button>();
    platform::DeferredAwake deferred(engine.scene());
    panel = &object.AddComponent<ConfirmPanel>();
    panel->turnMeOnOff = platform::Ref<platform::GameObject>(*dialog);
    panel->agreeBtn = platform::Ref<platform::Button>(agree);
    panel->declineBtn = platform::Ref<platform::Button>(decline);
    deferred.Close(object);
  }
  // Both callbacks only count, so a test can tell a click that was ignored (0) from one that was
  // handled twice (2).
  void Show() {
    panel->Show([this] { ++agreed; }, [this] { ++declined; });
  }

  ConfirmPanel* panel = nullptr;
  platform::GameObject* dialog = nullptr;
  platform::Button* agree = nullptr;
  platform::Button* decline = nullptr;
  int agreed = 0;
  int declined = 0;
};

TEST_F(ConfirmPanelTest, TheButtonsWorkOnceTheDialogIsUpAndThenCloseIt) {
  EXPECT_FALSE(dialog->activeSelf());
  Show();
  EXPECT_TRUE(dialog->activeSelf());
  agree->onClick.Invoke();  // still growing: not bound yet
  EXPECT_EQ(agreed, 0);
  // Twenty frames of 0.02 s give 0.4 s, which outlasts the growing; the scale of 1 below confirms
  // that it has ended and that the clicks from here on meet bound buttons.
  Frames(20);
  EXPECT_NEAR(dialog->transform().localScale().x, 1, 1e-4);
  decline->onClick.Invoke();
  EXPECT_EQ(declined, 1);
  agree->onClick.Invoke();  // closing: unbound
  EXPECT_EQ(agreed, 0);
  Frames(20);
  EXPECT_FALSE(dialog->activeSelf());
}

TEST_F(ConfirmPanelTest, AShowDuringACloseEndsShown) {
  Show();
  Frames(20);
  panel->Close();
  // Three frames, 0.06 s, leave the closing still under way. The 30 frames after the new Show then
  // give a leftover closing time to switch the dialog off, which the last two checks would catch.
  Frames(3);
  Show();
  Frames(30);
  EXPECT_TRUE(dialog->activeSelf());
  EXPECT_NEAR(dialog->transform().localScale().x, 1, 1e-4);
}

TEST_F(ConfirmPanelTest, TwoShowsBindEachButtonOnce) {
  Show();
  Frames(3);
  // This Show arrives 0.06 s into the first one's growing. If both went on to bind, each button
  // would hold two listeners and one click would raise agreed to 2.
  Show();
  Frames(20);
  EXPECT_EQ(agree->onClick.listenerCount(), 1u);
  EXPECT_EQ(decline->onClick.listenerCount(), 1u);
  agree->onClick.Invoke();
  EXPECT_EQ(agreed, 1);
}

TEST_F(ConfirmPanelTest, ALaterInstanceRemovesItself) {
  platform::GameObject& second = platform::CreateGameObject("Second");
  // No deferral is open here, so the creation hook runs inside AddComponent. The object is already
  // dead on the next line without a frame passing, and the first panel stays the instance.
  second.AddComponent<ConfirmPanel>();
  EXPECT_FALSE(second.IsAlive());
  EXPECT_EQ(ConfirmPanel::Instance(), panel);
}

}  // namespace
}  // namespace vendaloo
