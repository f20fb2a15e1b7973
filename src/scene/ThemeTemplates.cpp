/*
 * Turns theme JSON into a ThemeConfig resource and an environment prefab. Content passes through
 * ReadTheme, which checks it and fails at the entry that is wrong; AddTheme then registers the
 * prefab and fills in the config that points at it. The start-up check runs the same ReadTheme and
 * drops the record, so checking and loading keep to one set of rules. RegisterThemes keeps the
 * records it has read, so a later build can register the prefabs again without opening the files.
 */
#include "scene/ThemeTemplates.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <set>
#include <vector>

#include "framework/utilities/FramerokExtensions.h"
#include "levels/ThemeConfig.h"
#include "model/ArenaLayout.h"
#include "model/GroundComponent.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "scene/ContentFields.h"
#include "scene/Layers.h"
#include "scene/PartRecords.h"
#include "scene/SceneColors.h"

namespace vendaloo {

namespace {

// The ground reaches far to both sides, from well in front of any camera to far behind the fight.
constexpr glm::vec3 kGroundSize{400, 10, 100};
// With a depth of 100 this puts the ground from z = -40 to z = 60.
constexpr float kGroundCentreZ = 10;

struct ThemeRecord {
  ThemeType theme = ThemeType::Default;
  platform::Color skyTop, skyHorizon, skyBottom;
  platform::Color fogColor;
  float fogDensity = 0;
  platform::Color groundColor;
  std::vector<ShapeRecord> props;
};

// Unknown keys are merely warned about, while a bad value fails at its own entry. The props list
// may be left out, which gives a theme without props.
ThemeRecord ReadTheme(const ContentNode& data) {
  WarnUnknownKeys(data, {"themeType", "sky", "fog", "ground", "props"});
  ThemeRecord record;
  record.theme = ThemeTypeField(data.At("themeType"));
  const ContentNode sky = data.At("sky");
  WarnUnknownKeys(sky, {"top", "horizon", "bottom"});
  record.skyTop = Colour(sky.At("top"));
  record.skyHorizon = Colour(sky.At("horizon"));
  record.skyBottom = Colour(sky.At("bottom"));
  const ContentNode fog = data.At("fog");
  WarnUnknownKeys(fog, {"color", "density"});
  record.fogColor = Colour(fog.At("color"));
  const ContentNode density = fog.At("density");
  record.fogDensity = density.Number();
  if (record.fogDensity <= 0 || record.fogDensity > kMaxFogDensity)
    density.Fail("must be above 0 and at most " + std::to_string(kMaxFogDensity));
  // The density is also judged by its effect on the paper: 0.02 at distance 13 gives 0.26, squared
  // 0.0676, so about 6.5 % is fogged and the theme passes.
  if (FogAmount(record.fogDensity, kPaperDistance) >= kMaxPaperFog)
    density.Fail("fogs the graph paper too much; keep it under " + std::to_string(kMaxPaperFog * 100) + " %");
  const ContentNode ground = data.At("ground");
  WarnUnknownKeys(ground, {"color"});
  record.groundColor = Colour(ground.At("color"));
  if (auto props = data.Find("props")) {
    record.props = ReadShapes(*props);
    // Shapes and JSON items are paired by index, so the failure lands on the prop that caused it.
    // A prop at exactly z = 0 is refused too.
    for (size_t i = 0; i < record.props.size(); ++i)
      if (record.props[i].position.z <= 0) props->Items()[i].Fail("a prop must stand behind the fight plane (z > 0)");
  }
  return record;
}

std::shared_ptr<platform::Material> Sky(const ThemeRecord& record) {
  auto sky = std::make_shared<platform::Material>(platform::Shaders::kSkyGradient);
  sky->SetColor("_TopColor", record.skyTop);
  sky->SetColor("_HorizonColor", record.skyHorizon);
  sky->SetColor("_BottomColor", record.skyBottom);
  return sky;
}

// The builder captures the record by copy, so it does not depend on the caller's record staying
// alive.
const platform::Prefab& RegisterEnvironment(const std::string& prefabName, const ThemeRecord& record) {
  return platform::PrefabRegistry::Register(prefabName, [record](platform::GameObject& root) {
    platform::GameObject& ground =
        platform::CreatePrimitive(platform::PrimitiveType::Cube, "Ground", &root.transform());
    ground.SetLayer(kGroundLayer);
    // The cube is centred on its position, so lowering it by half its height of 10 puts the top
    // face exactly at kGroundYPosition.
    ground.transform().SetLocalPosition({0, kGroundYPosition - kGroundSize.y / 2, kGroundCentreZ});
    ground.transform().SetLocalScale(kGroundSize);
    ground.AddComponent<platform::BoxCollider>();  // a unit box, scaled with the transform
    ground.AddComponent<GroundComponent>();
    auto& look = *ground.GetComponent<platform::MeshRenderer>();
    look.SetSharedMaterial(SharedLitMaterial(record.groundColor));
    look.castShadows = false;
    platform::GameObject& props = platform::CreateGameObject("Props", &root.transform());
    BuildShapes(record.props, props.transform());
  });
}

std::string ThemeName(ThemeType theme) { return tovarn::FramerokExtensions::GetName(theme); }

// "night.json" gives "night", which names the config and its resource path and ends the prefab's
// name.
std::string Stem(const std::string& fileName) { return std::filesystem::path(fileName).stem().string(); }

struct ThemeEnvironment {
  std::string prefabName;
  ThemeRecord record;
};

// Adds the file's config to the resources and registers its environment template.
ThemeEnvironment AddTheme(const std::string& fileName, const ContentNode& root) {
  const ThemeRecord record = ReadTheme(root);
  // Looked up before this config is added, so a theme cannot clash with itself. A duplicate is
  // reported but still added.
  for (const ThemeConfig* known : platform::Resources::LoadAll<ThemeConfig>(kThemesFolder))
    if (known->ThemeType == record.theme)
      platform::Log::Warning(fileName + ": a second config for theme " + ThemeName(record.theme) + "; " + known->name +
                             " comes first by file name and wins");
  auto config = std::make_shared<ThemeConfig>();
  config->name = Stem(fileName);
  config->ThemeType = record.theme;
  config->Prefab = &RegisterEnvironment("Environment" + config->name, record);
  config->SkyBox = Sky(record);
  config->FogColor = record.fogColor;
  config->FogDensity = record.fogDensity;
  platform::Resources::Add(std::string(kThemesFolder) + "/" + config->name, config);
  // The prefab's name is returned with the record so that RegisterThemes can register the same
  // template again.
  return {config->Prefab->name(), record};
}

}  // namespace

float FogAmount(float density, float distance) {
  // Squaring keeps near things almost clear: nothing is replaced at distance 0, and the amount
  // nears 1 far away.
  const float x = density * distance;
  return 1 - std::exp(-x * x);
}

void CheckThemeContent(const ContentNode& root) { ReadTheme(root); }

// The returned environment is dropped, so later RegisterThemes calls do not register this one
// again.
void RegisterTheme(const std::string& fileName, const ContentNode& root) { AddTheme(fileName, root); }

void RegisterThemes() {
  // The files are read and their configs added once a run; the environment templates the configs
  // point at are registered with every build, as every template is.
  static const std::vector<ThemeEnvironment> environments = [] {
    // Runs on the first call alone; later calls go straight to the loop below with the kept
    // records.
    std::vector<ThemeEnvironment> read;
    for (const std::string& file : ContentFiles("themes"))
      ReadContentFile(file, [&](const ContentNode& root) { read.push_back(AddTheme(file, root)); });
    return read;
  }();
  for (const ThemeEnvironment& environment : environments)
    RegisterEnvironment(environment.prefabName, environment.record);
}

void RegisterThemeContent() {
  // The file name is captured by copy because the loop variable is gone once this function
  // returns.
  for (const std::string& file : ContentFiles("themes"))
    RegisterContentFile(file, [file](const ContentNode& root) {
      ContentWarnings warnings(file);
      ReadTheme(root);
    });
}

}  // namespace vendaloo
