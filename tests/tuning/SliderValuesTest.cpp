// The scaling slider: 0 shrinks its objects to nothing, the centre gives their start scale, above
// the centre they grow by up to maxDeviation; the offset is kept for the next scene.
#include <gtest/gtest.h>

#include "framework/states/RunStatics.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "tuning/SliderValues.h"
#include "tuning/TabsChanger.h"

namespace vendaloo {
namespace {

// Drives a scaling slider and a tab panel assembled from bare objects in a headless engine. The
// slider test wires the fields first, calls Init with a fresh persistent record and then moves the
// slider, reading back the scales, the label and the kept offset. The tab test registers two tiny
// prefabs, lets AddElement make a tab for each new name and switches tabs through a button's click
// event.
class SliderValuesTest : public ::testing::Test {
 protected:
  SliderValuesTest() {
    platform::Log::SetQuiet(true);
    tovarn::ResetRunStatics();
  }
  ~SliderValuesTest() override { tovarn::ResetRunStatics(); }

  platform::GameObject& Scaled(float scale) {
    platform::GameObject& object = platform::CreateGameObject("Scaled");
    object.transform().SetLocalScale(glm::vec3(scale));
    return object;
  }

  platform::Engine engine{platform::EngineOptions{.headless = true}};
};

TEST_F(SliderValuesTest, ZeroShrinksToNothingTheCentreKeepsTheStartScaleAndAboveItGrows) {
  platform::GameObject& owner = platform::CreateGameObject("Owner");
  SliderValues slider;
  slider.Slider = owner.AddComponent<platform::Slider>();
  slider.valueTxt = platform::CreateGameObject("Text").AddComponent<platform::Text>();
  slider.maxDeviation = 2;
  platform::GameObject& small = Scaled(0.5f);
  platform::GameObject& large = Scaled(2);
  slider.scaledGOs = {platform::Ref<platform::GameObject>(small), platform::Ref<platform::GameObject>(large)};
  // A fresh record carries no offset, so Init must leave the slider at its centre: the scale stays
  // 0.5 and the label reads 0.
  SliderPersistantData kept;
  slider.Init(&kept, owner);
  EXPECT_FLOAT_EQ(small.transform().localScale().x, 0.5f);
  EXPECT_EQ(slider.valueTxt->text, "0");

  slider.Slider->SetValue(0);
  EXPECT_FLOAT_EQ(small.transform().localScale().x, 0);
  EXPECT_FLOAT_EQ(large.transform().localScale().y, 0);
  EXPECT_EQ(slider.valueTxt->text, "-0.5");
  // The objects are at scale 0 here, so the 2 can only come from a start scale remembered earlier;
  // no factor applied to the current scale would bring it back.
  slider.Slider->SetValue(0.5f);
  EXPECT_FLOAT_EQ(large.transform().localScale().z, 2);
  // 0.75 lies 0.25 above the centre, and times maxDeviation 2 that is an offset of 0.5. It is
  // added to each start scale, not multiplied: 0.5 becomes 1 and 2 becomes 2.5.
  slider.Slider->SetValue(0.75f);
  EXPECT_FLOAT_EQ(small.transform().localScale().x, 1);
  EXPECT_FLOAT_EQ(large.transform().localScale().x, 2.5f);
  EXPECT_FLOAT_EQ(kept.AddValue, 0.5f);
  // The way back from a kept offset to a slider position: 0.5 / 2 + 0.5 = 0.75.
  EXPECT_FLOAT_EQ(SliderValues::Val2Slider(kept.AddValue, slider.maxDeviation), 0.75f);
}

TEST_F(SliderValuesTest, TabsChangerPutsRowsInTheirTabAndShowsOneTabAtATime) {
  // Static, so the registration runs once per process and the reference stays usable for the
  // pointer stored in TabPrefab below.
  static const platform::Prefab& tab = platform::PrefabRegistry::Register("TestTab", [](platform::GameObject& root) {
    platform::GameObject& viewport = platform::CreateGameObject("Viewport", &root.transform());
    platform::CreateGameObject("Rows", &viewport.transform());
  });
  static const platform::Prefab& choose = platform::PrefabRegistry::Register(
      "TestChoose", [](platform::GameObject& root) { root.AddComponent<platform::Button>(); });
  platform::GameObject& panel = platform::CreateGameObject("Panel");
  auto& tabs = panel.AddComponent<TabsChanger>();
  tabs.tabsParent = platform::CreateGameObject("Tabs", &panel.transform()).transform();
  tabs.tabsChooseParent = platform::CreateGameObject("Choose", &panel.transform()).transform();
  tabs.TabPrefab = &tab;
  tabs.chooseTabPrefab = &choose;
  platform::GameObject& row = platform::CreateGameObject("Row");
  tabs.AddElement("Player", row);
  tabs.AddElement("Enemy 1", platform::CreateGameObject("Other"));
  EXPECT_EQ(row.transform().parent()->gameObject().name, "Rows");
  // Three steps up from the row: Rows, Viewport, then the root of the tab, which is what GetParent
  // returns. A change to the nesting in the test prefab changes this count.
  EXPECT_EQ(&tabs.GetParent("Player"), &row.transform().parent()->parent()->parent()->gameObject());

  tabs.chooseTabsDict.at("Enemy 1")->onClick.Invoke();
  EXPECT_FALSE(tabs.GetParent("Player").activeSelf());
  EXPECT_TRUE(tabs.GetParent("Enemy 1").activeSelf());
  EXPECT_FALSE(tabs.chooseTabsDict.at("Enemy 1")->interactable);
  EXPECT_TRUE(tabs.chooseTabsDict.at("Player")->interactable);
}

}  // namespace
}  // namespace vendaloo
