/*
 * Checks the daily missions file and builds the mission config from it. The same check runs at
 * start-up and again on the first real read, so the config is built only from data that has
 * passed. Both the file record and the config are then kept in function-local statics and shared
 * by later callers.
 */
#include "scene/DailyMissionsContent.h"

#include <set>

#include "framework/utilities/FramerokExtensions.h"
#include "model/ShopItemDB.h"
#include "scene/ContentFields.h"
#include "scene/ShopCatalogues.h"

namespace vendaloo {

namespace {

const ShopItemDB* CatalogueByKey(const std::string& key) {
  for (ShopItemDB* catalogue : LoadShopCatalogues().InTabOrder())
    if (catalogue->DBKey() == key) return catalogue;
  return nullptr;
}

}  // namespace

void CheckDailyMissions(const ContentNode& root) {
  // CheckRecordTypes only tests the JSON against the record's fields and writes nothing into it,
  // so this record still holds the defaults when the row count is read below.
  DailyMissionsFile file;
  CheckRecordTypes(root, file);
  WarnUnknownKeys(root, {"missions", "shopBallSkinsDb", "checkMissionsLevel", "maxMissionsCount", "rewardCurrencyCount",
                         "hoursMissionsDelay"});
  // A set, so missions that repeat a type count once.
  std::set<tovarn::EDailyMissionType> types;
  const ContentNode missions = root.At("missions");
  for (const ContentNode& mission : missions.Items()) {
    const ContentNode typeField = mission.At("type");
    tovarn::EDailyMissionType type{};
    if (!tovarn::FramerokExtensions::TryParse(typeField.String(), type))
      typeField.Fail("unknown mission type \"" + typeField.String() + "\"");
    types.insert(type);
    if (mission.At("title").String().empty()) mission.At("title").Fail("a mission needs a title");
    const ContentNode count = mission.At("missionNeededCount");
    if (count.Integer() == 0 || count.Integer() < -1) count.Fail("must be -1 (no count) or above 0");
  }
  // An absent field passes, as the record's default then stands.
  const auto positive = [&](const char* key) {
    if (auto field = root.Find(key); field && field->Integer() <= 0) field->Fail("must be above 0");
  };
  positive("maxMissionsCount");
  positive("rewardCurrencyCount");
  positive("hoursMissionsDelay");
  if (auto level = root.Find("checkMissionsLevel"); level && level->Integer() < 0) level->Fail("must be 0 or above");
  // The count comes from the file or, if absent, from the default. Three missions with only two
  // types between them fail when the count is 3.
  const int rows = root.Find("maxMissionsCount") ? root.At("maxMissionsCount").Integer() : file.maxMissionsCount;
  if (static_cast<int>(types.size()) < rows)
    missions.Fail("needs at least " + std::to_string(rows) + " distinct mission types, has " +
                  std::to_string(types.size()));
  if (auto catalogue = root.Find("shopBallSkinsDb"); catalogue && !CatalogueByKey(catalogue->String()))
    catalogue->Fail("no shop catalogue has the key \"" + catalogue->String() + "\"");
}

const DailyMissionsFile& DailyMissionsFileAsset() {
  static const DailyMissionsFile file = [] {
    DailyMissionsFile read;
    ReadContentFile(kDailyMissionsFile, [&](const ContentNode& root) {
      CheckDailyMissions(root);
      // Fields the file leaves out keep the record's defaults.
      platform::json::Override(root.json(), read);
    });
    // If the read throws, the static stays uninitialised and the next call tries again.
    return read;
  }();
  return file;
}

std::shared_ptr<DailyMissionConfig> DailyMissionConfigAsset() {
  static const std::shared_ptr<DailyMissionConfig> config = [] {
    const DailyMissionsFile& file = DailyMissionsFileAsset();
    auto built = std::make_shared<DailyMissionConfig>();
    built->name = "DailyMissionConfig";
    for (const DailyMissionsFile::Entry& entry : file.missions) {
      DailyMissionConfig::Mission mission;
      // The result can be ignored: CheckDailyMissions has already parsed the same names and fails
      // on an unknown one.
      tovarn::FramerokExtensions::TryParse(entry.type, mission.type);
      mission.title = entry.title;
      mission.missionNeededCount = entry.missionNeededCount;
      built->missions.push_back(mission);
    }
    built->shopBallSkinsDb = CatalogueByKey(file.shopBallSkinsDb);
    return built;
  }();
  return config;
}

void RegisterDailyMissionsContent() { RegisterContentFile(kDailyMissionsFile, CheckDailyMissions); }

}  // namespace vendaloo
