/*
 * Loads the game's configuration once, publishes it among the resources and checks its file at
 * start-up. A failed read is logged and leaves a usable configuration of defaults.
 */
#include "scene/GameConfigAsset.h"

#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "scene/ContentChecker.h"

namespace vendaloo {

namespace {
constexpr const char* kAssetPath = "Config/GameConfig";
constexpr const char* kFile = "config/GameConfig.json";

// Does not return null: the defaults are made first and the file's values laid over them.
std::shared_ptr<tovarn::GameConfig> Read() {
  auto config = std::make_shared<tovarn::GameConfig>();
  config->name = "GameConfig";
  const auto text = platform::Resources::ReadText(kFile);
  if (!text) {
    platform::Log::Error(std::string("Cannot read ") + kFile + "; the game runs on built-in defaults");
  } else if (!platform::json::OverrideFromText(*text, *config)) {
    platform::Log::Error(std::string(kFile) + " is not JSON; the game runs on built-in defaults");
  }
  return config;
}
}  // namespace

// The local config only supplies the field types to compare with. Missing health fields, or no
// "properties" at all, are accepted; a health of 1 passes and 0 fails.
void CheckGameConfigContent(const ContentNode& root) {
  tovarn::GameConfig config;
  CheckRecordTypes(root, config);
  const auto properties = root.Find("properties");
  if (!properties) return;
  for (const char* field : {"playerBallHP", "botBallHP", "smallBotBallHP"})
    if (const auto hp = properties->Find(field); hp && hp->Integer() <= 0)
      hp->Fail("a ball's health must be above 0, is " + std::to_string(hp->Integer()));
}

void RegisterGameConfigContent() { RegisterContentFile(kFile, CheckGameConfigContent); }

// The asset is added to the resources on the first call, so this must run before anything looks it
// up by path.
std::shared_ptr<tovarn::GameConfig> GameConfigAsset() {
  static std::shared_ptr<tovarn::GameConfig> asset;
  if (!asset) {
    asset = Read();
    platform::Resources::Add(kAssetPath, asset);
  }
  return asset;
}

}  // namespace vendaloo
