// Tuning parameters bound to a live object: the scrollbar's range around the default, refused
// values, remembered values after a scene start, and a member that outlives the scene.
#include <gtest/gtest.h>

#include <memory>

#include "framework/records/GameConfig.h"
#include "framework/states/RunStatics.h"
#include "model/PlaneComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "tuning/InGameParameter.h"
#include "tuning/ScrollUIElement.h"

namespace vendaloo {
namespace {

// Each test plays a scene start by hand on one shared row: InsertUI names the group, Init binds
// the member and takes its default, and TryRecreateValue brings back a remembered value. The order
// matters, because the remembered key joins VarName and the group name, as in InkBallsCountPlayer.
class InGameParameterTest : public ::testing::Test {
 protected:
  // The engine member is already built when this body runs, so the objects created here have an
  // engine to live in. Run statics are reset here and again in the destructor, so no test inherits
  // another's state.
  InGameParameterTest() {
    platform::Log::SetQuiet(true);
    tovarn::ResetRunStatics();
    owner = &platform::CreateGameObject("Owner");
    platform::GameObject& object = platform::CreateGameObject("Row");
    row = &object.AddComponent<ScrollUIElement>();
    row->Scrollbar = object.AddComponent<platform::Scrollbar>();
    row->displayTxt = platform::CreateGameObject("Text", &object.transform()).AddComponent<platform::Text>();
    row->ResetBtn = platform::CreateGameObject("Reset", &object.transform()).AddComponent<platform::Button>();
  }
  ~InGameParameterTest() override { tovarn::ResetRunStatics(); }

  // Around a default of 150 the scrollbar spans 75 to 300, well within min and max, so a refusal
  // needs a direct SetValue or changed limits.
  static InGameParameterInt Ink() {
    InGameParameterInt ink;
    ink.NameToDisplay = "Ink";
    ink.VarName = "InkBallsCount";
    ink.Key = "ink";
    ink.MaxSubtractValue = 75;
    ink.MaxAddValue = 150;
    ink.min = 10;
    ink.max = 1000;
    return ink;
  }
  // With the plane's default of 1 the scrollbar spans 0.5 to 3.
  static InGameParameterFloat Speed() {
    InGameParameterFloat speed;
    speed.NameToDisplay = "Speed";
    speed.VarName = "planeSpeedMultiplier";
    speed.Key = "spd";
    speed.MaxSubtractValue = 0.5f;
    speed.MaxAddValue = 2;
    speed.min = 0.1f;
    speed.max = 5;
    return speed;
  }
  PlaneComponent& Plane(const std::string& name) {
    return platform::CreateGameObject(name).AddComponent<PlaneComponent>();
  }
  platform::Ref<platform::Object> Owner() { return platform::Ref<platform::Object>(owner); }

  platform::Engine engine{platform::EngineOptions{.headless = true}};
  platform::GameObject* owner = nullptr;
  ScrollUIElement* row = nullptr;
  // Both maps outlive the parameters in a test, so passing them to a second Init imitates what
  // carries over from one scene start to the next.
  TunedValues remembered, firstDefaults;
};

TEST_F(InGameParameterTest, TheScrollbarAddsOrTakesAwayAroundTheDefaultTruncatedForInts) {
  tovarn::Properties properties;
  properties.inkBallsCount = 10;
  InGameParameterInt parameter = Ink();
  parameter.MaxAddValue = 5;
  parameter.MaxSubtractValue = 10;
  // Ink's usual minimum of 10 would refuse the 0 and 5 expected below.
  parameter.min = 0;
  parameter.InsertUI(*row, "Player");
  parameter.Init(remembered, firstDefaults, TunedObject::Of(properties), TunedKind::Properties, Owner());
  EXPECT_EQ(parameter.DefaultValue(), 10);
  struct Case {
    float scrollbar;
    int value;
  };
  // Each half of the scrollbar has its own scale: the upper half adds up to 5, the lower takes
  // away up to 10. At 0.75 that is 10 + 0.5 * 5 = 12.5, truncated to 12; at 0.25 it is 10 - 0.5 *
  // 10 = 5.
  for (const Case& c : {Case{1, 15}, Case{0.75f, 12}, Case{0.5f, 10}, Case{0, 0}, Case{0.25f, 5}}) {
    row->Scrollbar->SetValue(c.scrollbar);
    EXPECT_EQ(properties.inkBallsCount, c.value) << "scrollbar at " << c.scrollbar;
    EXPECT_EQ(row->displayTxt->text, "Ink: " + std::to_string(c.value));
    EXPECT_EQ(remembered.at("InkBallsCountPlayer"), static_cast<float>(c.value));
  }
}

TEST_F(InGameParameterTest, AValueOutsideTheLimitsIsRefusedAndTheMemberKeepsItsValue) {
  tovarn::Properties properties;
  properties.inkBallsCount = 150;
  InGameParameterInt parameter = Ink();
  parameter.InsertUI(*row, "Player");
  parameter.Init(remembered, firstDefaults, TunedObject::Of(properties), TunedKind::Properties, Owner());
  platform::LogCapture log;
  EXPECT_FALSE(parameter.SetValue(5));
  EXPECT_EQ(properties.inkBallsCount, 150);
  EXPECT_EQ(row->displayTxt->text, "Ink: 5 refused (min 10)");
  EXPECT_TRUE(log.Contains("Ink: 5 refused (min 10)", platform::LogLevel::Warning));
  // A refused value must not be remembered, or the next scene start would try to bring it back.
  // The missing key also shows that binding alone stores nothing.
  EXPECT_FALSE(remembered.contains("InkBallsCountPlayer"));
  EXPECT_FALSE(parameter.SetValue(1001));
  EXPECT_EQ(row->displayTxt->text, "Ink: 1001 refused (max 1000)");
  // The limits are inclusive: 1000 passes where 1001 did not.
  EXPECT_TRUE(parameter.SetValue(1000));
  EXPECT_EQ(properties.inkBallsCount, 1000);
}

TEST_F(InGameParameterTest, ATunedValueReturnsOnTheNextSceneStartsObjectAndItsDefaultIsThatObjectsOwn) {
  PlaneComponent& first = Plane("First");
  InGameParameterFloat speed = Speed();
  speed.InsertUI(*row, "Player");
  speed.Init(remembered, firstDefaults, TunedObject::Of(first), TunedKind::Plane, Owner());
  row->Scrollbar->SetValue(1);
  EXPECT_FLOAT_EQ(first.planeSpeedMultiplier, 3);

  // The next scene start builds a new fighter and a new row for the same remembered key.
  PlaneComponent& next = Plane("Next");
  InGameParameterFloat again = Speed();
  again.InsertUI(*row, "Player");
  again.Init(remembered, firstDefaults, TunedObject::Of(next), TunedKind::Plane, Owner());
  // Checked before the remembered 3 is applied. If that 3 became the default, the scrollbar's
  // range would move from 0.5 to 3 up to 2.5 to 5.
  EXPECT_FLOAT_EQ(again.DefaultValue(), 1);
  again.TryRecreateValue();
  EXPECT_FLOAT_EQ(next.planeSpeedMultiplier, 3);
  EXPECT_EQ(row->displayTxt->text, "Speed: 3");
}

TEST_F(InGameParameterTest, AMemberThatOutlivesTheSceneKeepsItsFirstDefaultSoResetAndTheRangeHold) {
  tovarn::Properties properties;  // stands for the working copy, which lasts the run
  properties.inkBallsCount = 150;
  for (int start = 0; start < 3; ++start) {
    InGameParameterInt ink = Ink();
    ink.InsertUI(*row, "Player");
    // From the second pass on, the member already holds the tuned 225 at this point, so the
    // default of 150 has to come from firstDefaults. Taking it from the member would make the same
    // scrollbar position give 225 + 75 = 300.
    ink.Init(remembered, firstDefaults, TunedObject::Of(properties), TunedKind::Properties, Owner());
    ink.TryRecreateValue();
    EXPECT_EQ(ink.DefaultValue(), 150) << "scene start " << start;
    row->Scrollbar->SetValue(0.75f);
    EXPECT_EQ(properties.inkBallsCount, 225) << "scene start " << start << ": the range does not shift";
  }
  InGameParameterInt ink = Ink();
  ink.InsertUI(*row, "Player");
  ink.Init(remembered, firstDefaults, TunedObject::Of(properties), TunedKind::Properties, Owner());
  ink.TryRecreateValue();
  EXPECT_EQ(properties.inkBallsCount, 225);
  // Reset stores 150 under the key instead of erasing it, and puts the scrollbar back at its
  // midpoint, where nothing is added or taken away.
  row->ResetBtn->onClick.Invoke();
  EXPECT_EQ(properties.inkBallsCount, 150) << "Reset restores the authored value";
  EXPECT_EQ(remembered.at("InkBallsCountPlayer"), 150);
  EXPECT_FLOAT_EQ(row->Scrollbar->value(), 0.5f);
}

TEST_F(InGameParameterTest, ExtraObjectsReceiveEveryValueAndAnUnboundRowSaysSo) {
  PlaneComponent& second = Plane("Second");
  PlaneComponent& third = Plane("Third");
  // Seeded by hand under the member name followed by the group name, so the value is there to
  // restore without any scrollbar move.
  remembered["planeSpeedMultiplierEnemies 2+"] = 2.5f;
  InGameParameterFloat speed = Speed();
  speed.InsertUI(*row, "Enemies 2+");
  speed.Init(remembered, firstDefaults, TunedObject::Of(second), TunedKind::Plane, Owner());
  // The extra object joins before TryRecreateValue, so that one call reaches both planes.
  speed.AddComponent(TunedObject::Of(third));
  speed.TryRecreateValue();
  EXPECT_FLOAT_EQ(second.planeSpeedMultiplier, 2.5f);
  EXPECT_FLOAT_EQ(third.planeSpeedMultiplier, 2.5f);

  InGameParameterFloat lonely = Speed();
  lonely.InsertUI(*row, "Enemies 2+");
  // An empty TunedObject leaves the parameter unbound, and the row shows that in place of a number
  // even though a value is remembered for this key.
  lonely.Init(remembered, firstDefaults, TunedObject{}, TunedKind::Plane, Owner());
  EXPECT_FALSE(lonely.IsBound());
  EXPECT_EQ(row->displayTxt->text, "Speed: no fighter");
}

}  // namespace
}  // namespace vendaloo
