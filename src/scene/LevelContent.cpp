/*
 * Reads the level settings and checks them against the other content they rely on: the names file,
 * the themes, the enemies and the weapon sets. ReadLevelSettings covers the levels file alone and
 * serves both the start-up check and the run; CheckLevelContent adds the comparisons between
 * files. What would leave a level without a theme, boss, enemy or name fails, while what merely
 * looks off, such as too few mount points, gives a warning. Other files are read leniently, since
 * their own checks report their errors.
 */
#include "scene/LevelContent.h"

#include <algorithm>
#include <map>
#include <optional>
#include <set>

#include "levels/PlayersNames.h"
#include "platform/Json.h"
#include "platform/Resources.h"
#include "scene/ContentFields.h"
#include "scene/EnemyTemplates.h"
#include "scene/ThemeTemplates.h"

namespace vendaloo {

namespace {

using platform::json::Json;

std::optional<Json> Parsed(const std::string& file) {
  const auto text = platform::Resources::ReadText(file);
  if (!text) return std::nullopt;
  // With the last argument false, a syntax error gives a discarded value instead of an exception.
  // The next line turns that, or a root that is not an object, into nullopt, and callers skip the
  // file.
  Json json = Json::parse(*text, nullptr, false);
  if (json.is_discarded() || !json.is_object()) return std::nullopt;
  return json;
}

// A theme name of another file, if it has a readable one; that file's own check reports the rest.
std::optional<ThemeType> ThemeOf(const Json& json, const char* key) {
  auto found = json.find(key);
  if (found == json.end() || !found->is_string()) return std::nullopt;
  for (const auto& [theme, name] : kThemeTypeNames)
    if (*found == name) return theme;
  return std::nullopt;
}

void CheckNames(const ContentNode& namesFile) {
  const std::string file = namesFile.String();
  const auto text = platform::Resources::ReadText(file);
  if (!text) namesFile.Fail("the names file " + file + " cannot be read");
  const std::vector<std::string> names = SplitNames(*text);
  int empty = 0;
  for (const std::string& name : names) empty += name.empty() ? 1 : 0;
  // Also true for an empty list, where both sides are 0. With three names, one empty entry only
  // warns, while three empty ones fail.
  if (empty == static_cast<int>(names.size())) namesFile.Fail("the names file " + file + " holds no name");
  if (empty > 0) ContentWarnings::Warn(namesFile.path(), file + " holds " + std::to_string(empty) + " empty name(s)");
}

struct Mounts {
  int guns = 0, blades = 0;
};

// The guns and blades of a weapon set, by the kinds of the details file; unknown names count as
// nothing (the details' own check reports them).
Mounts Needed(const Json& items, const std::map<std::string, std::string>& kinds) {
  Mounts needed;
  if (!items.is_array()) return needed;
  for (const Json& item : items) {
    if (!item.is_string()) continue;
    auto kind = kinds.find(item.get<std::string>());
    if (kind == kinds.end()) continue;
    // These three kinds count as blades and every other kind as a gun, including the empty string
    // stored for a detail without a kind. A new blade kind has to be added here, or it is compared
    // with the gun points.
    const bool blade = kind->second == "chainsaw" || kind->second == "teeth" || kind->second == "shredder";
    ++(blade ? needed.blades : needed.guns);
  }
  return needed;
}

// A missing key or a value that is not an array counts as 0 points, so the enemy is warned about
// as soon as a set gives it a weapon of that sort.
int Count(const Json& enemy, const char* key) {
  auto found = enemy.find(key);
  return found != enemy.end() && found->is_array() ? static_cast<int>(found->size()) : 0;
}

// An enemy with fewer mount points than the largest set it can get leaves weapons loose.
void CheckMountPoints(const std::string& enemyFile, const Json& enemy) {
  const auto details = Parsed("details/Details.json");
  const auto sets = Parsed("details/Sets.json");
  if (!details || !sets) return;
  std::map<std::string, std::string> kinds;
  if (auto list = details->find("details"); list != details->end() && list->is_array())
    for (const Json& detail : *list)
      if (detail.is_object() && detail.contains("template") && detail["template"].is_string())
        kinds[detail["template"].get<std::string>()] = detail.value("kind", "");
  // The two maxima are taken apart and may come from different sets: one with 3 guns and no blades
  // and another with 1 gun and 2 blades ask for 3 gun points and 2 blade points.
  Mounts largest;
  const auto boss = ThemeOf(enemy, "boss");
  const auto consider = [&](const Json& items) {
    const Mounts needed = Needed(items, kinds);
    largest.guns = std::max(largest.guns, needed.guns);
    largest.blades = std::max(largest.blades, needed.blades);
  };
  // A boss is compared only with the sets of its own theme, an ordinary enemy with the bot set of
  // every level. A set whose theme cannot be read never matches, because the boss theme is known
  // to hold a value here.
  if (boss) {
    if (auto list = sets->find("bosses"); list != sets->end() && list->is_array())
      for (const Json& set : *list)
        if (set.is_object() && ThemeOf(set, "theme") == boss) consider(set.value("items", Json::array()));
  } else if (auto list = sets->find("levels"); list != sets->end() && list->is_array()) {
    for (const Json& set : *list)
      if (set.is_object()) consider(set.value("bot", Json::array()));
  }
  const int guns = Count(enemy, "gunPoints"), blades = Count(enemy, "chainsawPoints");
  if (guns < largest.guns)
    ContentWarnings::Warn("", enemyFile + " has " + std::to_string(guns) + " gun points; a weapon set gives it " +
                                  std::to_string(largest.guns) + " guns");
  if (blades < largest.blades)
    ContentWarnings::Warn("", enemyFile + " has " + std::to_string(blades) +
                                  " chainsaw points; a weapon set gives it " + std::to_string(largest.blades) +
                                  " blades");
}

}  // namespace

LevelSettings ReadLevelSettings(const ContentNode& root) {
  WarnUnknownKeys(root, {"loopCount", "themeOrder", "namesFile"});
  LevelSettings settings;
  const ContentNode loopCount = root.At("loopCount");
  settings.loopCount = loopCount.Integer();
  if (settings.loopCount < 1) loopCount.Fail("a loop needs at least 1 level");
  // Only a warning: levels can still be played when the loop and the panel differ in length,
  // whereas a loop below 1 is refused above.
  if (settings.loopCount != kProgressCells)
    ContentWarnings::Warn(loopCount.path(), "the progress panel shows " + std::to_string(kProgressCells) +
                                                " cells, not one for each of " + std::to_string(settings.loopCount));
  const ContentNode order = root.At("themeOrder");
  for (const ContentNode& theme : order.Items()) settings.themeOrder.push_back(ThemeTypeField(theme));
  if (settings.themeOrder.empty()) order.Fail("needs at least one theme");
  settings.namesFile = root.At("namesFile").String();
  return settings;
}

void CheckLevelContent(const ContentNode& root) {
  const LevelSettings settings = ReadLevelSettings(root);
  CheckNames(root.At("namesFile"));

  std::set<ThemeType> themes, bosses;
  // An unreadable file or theme name is passed over. The insert reports false when the theme is
  // already in the set, which is how a second config is noticed.
  for (const std::string& file : ContentFiles("themes"))
    if (auto json = Parsed(file))
      if (auto theme = ThemeOf(*json, "themeType"))
        if (!themes.insert(*theme).second)
          ContentWarnings::Warn("", file + " is a second config for theme " + kThemeTypeNames[int(*theme)].name +
                                        "; the first by file name wins");
  int ordinary = 0;
  for (const std::string& file : ContentFiles("enemies"))
    if (auto json = Parsed(file)) {
      // Tests for the key itself, not its value, so a file with an unreadable boss theme counts
      // neither as an ordinary enemy nor as a boss.
      if (!json->contains("boss")) ++ordinary;
      if (auto theme = ThemeOf(*json, "boss")) bosses.insert(*theme);
      CheckMountPoints(file, *json);
    }
  // The nodes are fetched again so that a failure points at the exact entry. Index i matches in
  // both lists because ReadLevelSettings adds one theme for each node, in order.
  const std::vector<ContentNode> order = root.At("themeOrder").Items();
  for (size_t i = 0; i < order.size(); ++i) {
    const ThemeType theme = settings.themeOrder[i];
    // Indexing by the enum's value holds only while kThemeTypeNames lists the themes in enum
    // order.
    const std::string name = kThemeTypeNames[static_cast<int>(theme)].name;
    if (!themes.contains(theme)) order[i].Fail("no file in assets/themes is a config for theme " + name);
    if (!bosses.contains(theme)) order[i].Fail("no file in assets/enemies is the boss of theme " + name);
  }
  if (ordinary == 0) root.Fail("assets/enemies holds no ordinary enemy");
}

void RegisterLevelContent() {
  RegisterThemeContent();
  RegisterEnemyContent();
  RegisterContentFile(kLevelsFile, [](const ContentNode& root) {
    // Declared ahead of the check so that it is alive during every warning raised inside it.
    ContentWarnings warnings(kLevelsFile);
    CheckLevelContent(root);
  });
}

// Read on the first call and kept for the run. This goes through ReadLevelSettings only, so the
// comparisons with other files are not repeated here.
const LevelSettings& LevelSettingsOfRun() {
  static const LevelSettings settings = [] {
    LevelSettings read;
    ReadContentFile(kLevelsFile, [&](const ContentNode& root) { read = ReadLevelSettings(root); });
    return read;
  }();
  return settings;
}

}  // namespace vendaloo
