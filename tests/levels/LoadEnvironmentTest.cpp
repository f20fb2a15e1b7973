// The theme's sky, fog and hidden environment at the start of a level, from the real theme files.
#include <gtest/gtest.h>

#include <stdexcept>

#include "LevelsFixture.h"
#include "levels/LoadEnvironmentSystem.h"
#include "levels/ThemeConfig.h"
#include "model/ArenaLayout.h"
#include "model/GroundComponent.h"
#include "platform/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Collider.h"
#include "platform/render/Material.h"
#include "scene/Layers.h"
#include "scene/LevelContent.h"
#include "scene/ThemeTemplates.h"

namespace vendaloo::testing {
namespace {

// Looks up the first config of a theme in the registered files, which the fixture must have loaded
// before. A missing theme throws logic_error, a different type from the runtime_error that the
// system under test raises.
const ThemeConfig& Theme(ThemeType theme) {
  for (const ThemeConfig* config : platform::Resources::LoadAll<ThemeConfig>(kThemesFolder))
    if (config->ThemeType == theme) return *config;
  throw std::logic_error("no theme");
}

class LoadEnvironmentTest : public LevelsTest {
 protected:
  // Registers the theme files, so the system and the Theme lookup read the same configs and the
  // expected values need not be repeated here.
  LoadEnvironmentTest() { RegisterThemes(); }

  // Prepares the system with the theme order and loop length of the real run but does not call
  // OnInit, so a test can still change a field first.
  LoadEnvironmentSystem& System() {
    auto& system = AddSystem<LoadEnvironmentSystem>();
    system.resourcesPath = kThemesFolder;
    system.themeOrder = LevelSettingsOfRun().themeOrder;
    system.loopCount = LevelSettingsOfRun().loopCount;
    return system;
  }
};

TEST_F(LoadEnvironmentTest, EachLoopPutsUpItsThemesSkyFogAndHiddenEnvironment) {
  // The pairs fit loops of five levels: 5 / 5 = 1 is Pirate, 14 / 5 = 2 is War and 19 / 5 = 3 is
  // Ufo. They take both the first and the last level of a loop, and -6 counts as 0.
  const std::pair<int, ThemeType> levels[] = {{0, ThemeType::Default},
                                              {5, ThemeType::Pirate},
                                              {14, ThemeType::War},
                                              {19, ThemeType::Ufo},
                                              {-6, ThemeType::Default}};
  for (const auto& [level, theme] : levels) {
    player->levelCount = level;
    game = std::make_shared<tovarn::GameData>();
    // The render settings are static. Without this reset, fog or a sky left by the previous pass
    // could satisfy the checks even if the system set nothing.
    platform::RenderSettings::Reset();
    platform::LogCapture log;
    System().OnInit();

    const ThemeConfig& config = Theme(theme);
    EXPECT_EQ(game->LevelInfo.CurrentTheme, theme) << level;
    EXPECT_EQ(platform::RenderSettings::skybox, config.SkyBox) << level;
    EXPECT_EQ(config.SkyBox->shader, platform::Shaders::kSkyGradient);
    EXPECT_TRUE(platform::RenderSettings::fog);
    EXPECT_EQ(platform::RenderSettings::fogMode, platform::FogMode::ExponentialSquared);
    EXPECT_EQ(platform::RenderSettings::fogDensity, config.FogDensity) << level;
    EXPECT_EQ(platform::RenderSettings::fogColor, config.FogColor) << level;
    // Stops the test here if no environment was made, because the next check dereferences it.
    ASSERT_TRUE(game->Environment) << level;
    EXPECT_FALSE(game->Environment->activeSelf()) << "hidden until the launch";
    // Compares both ways: the warning must appear for -6 and must be absent for the other levels.
    EXPECT_EQ(LoggedWarning(log, "levelCount is -6; the level is chosen as for 0"), level < 0) << level;
  }
}

TEST_F(LoadEnvironmentTest, TheGroundIsOneWideColliderWhoseTopIsTheFightsGround) {
  for (ThemeType theme : {ThemeType::Default, ThemeType::Pirate, ThemeType::War, ThemeType::Ufo}) {
    platform::GameObject& environment = platform::Instantiate(*Theme(theme).Prefab);
    // The true argument includes inactive objects, so a hidden second ground would be counted too.
    const auto grounds = environment.GetComponentsInChildren<GroundComponent>(true);
    ASSERT_EQ(grounds.size(), 1u);
    platform::GameObject& ground = grounds[0]->gameObject();
    EXPECT_EQ(ground.layer(), kGroundLayer);
    ASSERT_NE(ground.GetComponent<platform::BoxCollider>(), nullptr);
    const glm::vec3 centre = ground.transform().position();
    const glm::vec3 size = ground.transform().localScale();
    // The position is the middle of the box and the scale its full size, so the top lies half the
    // height above the centre. It has to match the height the fight uses as ground.
    EXPECT_FLOAT_EQ(centre.y + size.y / 2, kGroundYPosition);
    // The ground must reach past -100 on the left and 100 beyond the enemy's spawn point on the
    // right. It also has to cross z = 0, the plane of the fight, or bodies there would find
    // nothing to land on.
    EXPECT_LT(centre.x - size.x / 2, -100.0f);
    EXPECT_GT(centre.x + size.x / 2, kSpawnEnemyPoint.x + 100.0f);
    EXPECT_LT(centre.z - size.z / 2, 0.0f);
    EXPECT_GT(centre.z + size.z / 2, 0.0f);
    // Everything else is scenery behind the fight plane, without colliders.
    EXPECT_EQ(environment.GetComponentsInChildren<platform::Collider>(true).size(), 1u);
    for (platform::Transform* prop : environment.transform().Find("Props")->children())
      EXPECT_GT(prop->position().z, 0.0f) << prop->gameObject().name;
  }
}

TEST_F(LoadEnvironmentTest, TheFogLeavesThePaperClearAndFadesTheFarScenery) {
  for (ThemeType theme : {ThemeType::Default, ThemeType::Pirate, ThemeType::War, ThemeType::Ufo}) {
    // The density is held from both sides: thin enough that the paper stays readable at its
    // distance, yet thick enough that more than half of the colour at 60 units is fog.
    const float density = Theme(theme).FogDensity;
    EXPECT_LE(density, kMaxFogDensity);
    EXPECT_LT(FogAmount(density, kPaperDistance), kMaxPaperFog);
    EXPECT_GT(FogAmount(density, 60), 0.5f);
  }
}

TEST_F(LoadEnvironmentTest, ALoopWhoseThemeHasNoConfigCannotStart) {
  auto& system = System();
  // Set after System(), which would otherwise overwrite it with the real folder. The order still
  // asks for a theme, so the error must name the one that was not found.
  system.resourcesPath = "NoThemesHere";
  try {
    system.OnInit();
    FAIL() << "no theme config";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("Default"), std::string::npos) << error.what();
  }
}

}  // namespace
}  // namespace vendaloo::testing
