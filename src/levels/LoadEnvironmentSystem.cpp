/*
 * Chooses the level, finds the theme's asset, creates its environment hidden and applies its sky
 * and fog. The environment and the level's place go into the shared game record, which the enemy
 * and progress systems read, so this OnInit has to come before theirs.
 */
#include "levels/LoadEnvironmentSystem.h"

#include <stdexcept>

#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/utilities/FramerokExtensions.h"
#include "levels/LevelChoice.h"
#include "levels/ThemeConfig.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/render/RenderSettings.h"

namespace vendaloo {

void LoadEnvironmentSystem::OnInit() {
  const int levelCount = player->levelCount;
  if (levelCount < 0)
    platform::Log::Warning("levelCount is " + std::to_string(levelCount) + "; the level is chosen as for 0");
  // Throws when loopCount is below 1 or themeOrder is empty, before anything is created.
  const LevelChoice choice = ChooseLevel(levelCount, loopCount, themeOrder);
  const ThemeConfig& theme = FindTheme(choice.info.CurrentTheme);
  if (!theme.Prefab) throw std::runtime_error("ThemeConfig " + theme.name + " has no environment template");
  platform::GameObject& environment = platform::Instantiate(*theme.Prefab);
  environment.SetActive(false);  // shown when the fight is launched
  game->Environment = environment;
  ApplyLook(theme);
  // Written last: if a step above throws, LevelInfo keeps its earlier value.
  game->LevelInfo = choice.info;
}

const ThemeConfig& LoadEnvironmentSystem::FindTheme(ThemeType theme) const {
  // The first asset with the theme wins if several share it. A theme listed in themeOrder without
  // an asset here ends in the exception.
  for (const ThemeConfig* config : platform::Resources::LoadAll<ThemeConfig>(resourcesPath))
    if (config->ThemeType == theme) return *config;
  throw std::runtime_error("No ThemeConfig for theme " + tovarn::FramerokExtensions::GetName(theme) + " in \"" +
                           resourcesPath + "\"");
}

void LoadEnvironmentSystem::ApplyLook(const ThemeConfig& theme) {
  // These settings are static, not part of the environment object, so they apply at once although
  // the environment is still hidden.
  platform::RenderSettings::skybox = theme.SkyBox;
  platform::RenderSettings::fog = true;
  platform::RenderSettings::fogMode = platform::FogMode::ExponentialSquared;
  platform::RenderSettings::fogColor = theme.FogColor;
  platform::RenderSettings::fogDensity = theme.FogDensity;
}

}  // namespace vendaloo
