/*
 * Reads the reward templates into a catalogue and applies its rules while reading. The start-up
 * check and RewardTemplatesAsset both go through ReadTemplates, so they accept exactly the same
 * files; the check merely drops the result.
 */
#include "scene/RewardContent.h"

#include <string>
#include <vector>

#include "framework/utilities/FramerokExtensions.h"
#include "scene/ContentFields.h"
#include "scene/RewardSprites.h"

namespace vendaloo {

namespace {

// A missing field and an empty name both mean no picture and give null, whereas a name that isn't
// known is an error. Callers that need a picture must test for null themselves.
const platform::Sprite* PictureField(const ContentNode& entry, const char* key) {
  const std::optional<ContentNode> field = entry.Find(key);
  if (!field || field->String().empty()) return nullptr;
  const platform::Sprite* sprite = FindRewardSprite(field->String());
  if (!sprite) field->Fail("unknown picture \"" + field->String() + "\"");
  return sprite;
}

DailyMission ReadTemplate(const ContentNode& entry) {
  WarnUnknownKeys(entry, {"key", "eRewardType", "Ammount", "SpriteFill", "SpriteOutLine"});
  DailyMission mission;
  mission.key = entry.At("key").String();
  if (mission.key.empty()) entry.At("key").Fail("a reward template needs a key");
  const ContentNode type = entry.At("eRewardType");
  // TryParse writes the type straight into the mission; its result decides whether the text named
  // a known type.
  if (!tovarn::FramerokExtensions::TryParse(type.String(), mission.missionReward.eRewardType))
    type.Fail("unknown reward type \"" + type.String() + "\"");
  // Without the field the amount keeps the default of the reward; 0 is allowed.
  if (auto amount = entry.Find("Ammount")) {
    mission.missionReward.Ammount = amount->Integer();
    if (mission.missionReward.Ammount < 0) amount->Fail("must be 0 or above");
  }
  mission.missionReward.SpriteFill = PictureField(entry, "SpriteFill");
  mission.missionReward.SpriteOutLine = PictureField(entry, "SpriteOutLine");
  return mission;
}

std::vector<DailyMission> ReadTemplates(const ContentNode& root) {
  WarnUnknownKeys(root, {"rewards"});
  // A temporary catalogue, needed because the search for the coin reward is one of its methods.
  DailyMissionsDB templates;
  const ContentNode rewards = root.At("rewards");
  for (const ContentNode& entry : rewards.Items()) templates.elementsList.push_back(ReadTemplate(entry));
  // This points to an entry of the list above, so nothing may be added to the list while it is in
  // use.
  const DailyMission* coins = templates.FirstWithReward(tovarn::ERewardType::Currency);
  if (!coins) rewards.Fail("needs a reward of type Currency: its pictures stand for coins");
  // Only the first Currency entry is looked at: a picture on a later one doesn't make up for its
  // absence here.
  if (!coins->missionReward.SpriteFill) rewards.Fail("the first Currency reward needs its SpriteFill picture");
  return templates.elementsList;
}

}  // namespace

void CheckRewardTemplates(const ContentNode& root) { ReadTemplates(root); }

DailyMissionsDB& RewardTemplatesAsset() {
  // Filled on the first call and shared by all callers, who get a reference they can write
  // through, so a change made by one is seen by the rest.
  static const std::shared_ptr<DailyMissionsDB> templates = [] {
    auto read = std::make_shared<DailyMissionsDB>();
    ReadContentFile(kRewardTemplatesFile, [&](const ContentNode& root) { read->elementsList = ReadTemplates(root); });
    read->name = "DailyMissionsDB";
    return read;
  }();
  return *templates;
}

void RegisterRewardContent() { RegisterContentFile(kRewardTemplatesFile, CheckRewardTemplates); }

}  // namespace vendaloo
