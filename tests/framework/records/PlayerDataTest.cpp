/*
 * Checks how the player's record is saved to and read from the prefs as JSON, and how its money,
 * properties and rewards behave. Some tests load through the installer, which takes a frame, and
 * others call SaveExtension directly on a local record. Text to be loaded has to be in the prefs
 * first, and a log capture must start before the load whose messages it checks. Loading writes
 * over a record that already has values, so whatever the text lacks or gets wrong leaves the
 * earlier value in place.
 */
#include <gtest/gtest.h>

#include "framework/FrameworkFixture.h"
#include "framework/events/EventManager.h"
#include "framework/records/GameConfig.h"
#include "framework/records/PlayerData.h"
#include "framework/records/PlayerDataInstaller.h"
#include "framework/records/SaveExtension.h"
#include "framework/states/Bootstrap.h"
#include "platform/Json.h"
#include "platform/render/Sprite.h"

namespace tovarn {
namespace {

using testing::FrameworkTest;

// Used twice in the expected text, for both reward records. An empty sprite reference is written
// as instance 0, and a float zero as 0.0 where an int is plain 0.
const char* const kRewardZeros =
    R"({"Money":0,"KeysCount":0,"SkinProgress":0.0,"SkinReward":{"SpriteFill":{"instanceID":0},)"
    R"("SpriteOutLine":{"instanceID":0},"Icon":{"instanceID":0},"eRewardType":0,"Ammount":0,"Key":"","dbKey":""}})";

// Compared as a whole string, so the order of the keys, the spacing and the number format all
// count. A field added to the record, or moved within it, changes this text too.
std::string NewPlayerText() {
  return std::string(R"({"VibrationIsOn":false,"SoundIsOn":false,"MusicIsOn":false,"rateUsIsShown":false,)") +
         R"("currentLevelIndex":0,"completedLevelCount":0,"completedBossCount":0,"levelCount":0,)" +
         R"("Equipment":["",""],"RefusedRewardKey":"","Inventory":[],"UnlockedItems":[],"UpgradeDatas":[],)" +
         R"("Currencies":{"money":0},"DailyInfo":{"lastDailyMissionsUpdateDateTimeString":"",)" +
         R"("firstDayForDailyRewardDateTimeString":"","finishedMissionsTypesCount":[],)" +
         R"("finishedMissionsTypesNames":[],"CurrentMissions":[]},"rewardInfo":)" + kRewardZeros +
         R"(,"LevelRewardInfo":)" + kRewardZeros +
         R"(,"CheatsData":{"HasOpenCheats":false,"InkInfinite":false,"SkinsUnlocked":false,"GreenScreenMode":false}})";
}

class PlayerDataTest : public FrameworkTest {
 protected:
  // Each call makes a new installer, and the frame lets it load what the prefs hold at that
  // moment. The reference points into that installer's record.
  PlayerData& LoadThroughInstaller() {
    auto& installer = platform::CreateGameObject("player").AddComponent<PlayerDataInstaller>();
    Frames(1);
    return *installer.record();
  }
};

// Nothing is stored yet, so the record shows its defaults: switches off, no money and two empty
// equipment slots. SaveGame takes no record; it finds the one the installer loaded.
TEST_F(PlayerDataTest, NewPlayerIsStoredAsCompactJsonInDeclarationOrder) {
  PlayerData& player = LoadThroughInstaller();
  EXPECT_FALSE(player.VibrationIsOn);
  EXPECT_FALSE(player.SoundIsOn);
  EXPECT_FALSE(player.MusicIsOn);
  EXPECT_EQ(player.Currencies.Money(), 0);
  EXPECT_EQ(player.Equipment.size(), 2u);

  Bootstrap::SaveGame();
  ASSERT_TRUE(platform::Prefs::HasKey("saveKey"));
  EXPECT_EQ(platform::Prefs::GetString("saveKey"), NewPlayerText());
}

TEST_F(PlayerDataTest, SavedRecordLoadsBackEqualInEveryStoredField) {
  PlayerData& first = LoadThroughInstaller();
  first.SoundIsOn = true;
  first.levelCount = 7;
  first.Equipment = {"ballSkinRed", "charPirate"};
  first.Inventory = {"ballSkinRed", "charPirate"};
  first.UpgradeDatas.push_back({3, 40, 0.15f, 25, "ink", "Ink", {}});
  first.Currencies.Money(1234);
  // The nearest float to 0.3 is slightly larger, about 0.30000001. The saved text must still say
  // 0.3, which reads back as the same float.
  first.rewardInfo.SkinProgress = 0.3f;
  first.rewardInfo.SkinReward = {{}, {}, {}, ERewardType::Skin, 1, "ballSkinGold", "ballSkins"};
  first.LevelRewardInfo.KeysCount = 2;
  first.CheatsData.InkInfinite = true;
  int notified = 0;
  first.Currencies.OnMoneyChange.Add([&](int) { ++notified; });
  Bootstrap::SaveGame();
  const std::string saved = platform::Prefs::GetString("saveKey");
  EXPECT_NE(saved.find(R"("SkinProgress":0.3,)"), std::string::npos) << saved;

  Bootstrap::ResetStateEvents();
  PlayerData& second = LoadThroughInstaller();
  EXPECT_NE(&first, &second);
  // Comparing the two texts covers every stored field at once. Handlers are not part of the text,
  // so the loaded record has none even though one was added to the first.
  EXPECT_EQ(platform::json::ToText(second), saved);
  EXPECT_FALSE(second.Currencies.OnMoneyChange.HasHandlers());
  EXPECT_FALSE(second.rewardInfo.SkinRewardCallback.HasHandlers());
}

// completedLevelCount is missing from the text and keeps 9, Inventory is a string where a list
// belongs and keeps "kept", and the unknown key is passed over. Only levelCount and money change.
TEST_F(PlayerDataTest, OverrideKeepsFieldsTheTextLacksAndIgnoresUnknownKeys) {
  platform::Prefs::SetString("saveKey", R"({"levelCount":4,"Currencies":{"money":50},"unknown":1,"Inventory":"x"})");
  PlayerData player;
  player.completedLevelCount = 9;
  player.Inventory = {"kept"};
  SaveExtension::Override("saveKey", player);
  EXPECT_EQ(player.levelCount, 4);
  EXPECT_EQ(player.Currencies.money, 50);
  EXPECT_EQ(player.completedLevelCount, 9);
  EXPECT_EQ(player.Inventory, std::vector<std::string>{"kept"});  // wrong type in the text
  EXPECT_EQ(player.Equipment[1], "");
}

// Numbers that are valid JSON but make no sense below zero are raised to 0, each with a warning
// that gives its path and old value. The 40 beside them loads unchanged.
TEST_F(PlayerDataTest, NegativeStoredKeysAndSkinProgressLoadAsZeroWithAWarning) {
  platform::Prefs::SetString("saveKey", R"({"rewardInfo":{"KeysCount":-2,"SkinProgress":-0.5,"Money":40},)"
                                        R"("LevelRewardInfo":{"KeysCount":-1}})");
  platform::LogCapture log;
  PlayerData& player = LoadThroughInstaller();
  EXPECT_EQ(player.rewardInfo.KeysCount, 0);
  EXPECT_EQ(player.LevelRewardInfo.KeysCount, 0);
  EXPECT_EQ(player.rewardInfo.SkinProgress, 0);
  EXPECT_EQ(player.rewardInfo.Money, 40);
  EXPECT_TRUE(log.Contains("saveKey: rewardInfo.KeysCount was -2, read as 0", platform::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("saveKey: LevelRewardInfo.KeysCount was -1, read as 0", platform::LogLevel::Warning));
  EXPECT_TRUE(log.Contains("saveKey: rewardInfo.SkinProgress was -0.5, read as 0", platform::LogLevel::Warning));
}

// The 3 set in code survives, so "defaults" here means whatever the record held before the call.
// The unreadable text is copied unchanged to a second key, out of reach of the next save.
TEST_F(PlayerDataTest, TextThatIsNotJsonKeepsDefaultsAndSaysSo) {
  platform::Prefs::SetString("saveKey", "{not json");
  platform::LogCapture log;
  PlayerData player;
  player.levelCount = 3;
  SaveExtension::Override("saveKey", player);
  EXPECT_EQ(player.levelCount, 3);
  EXPECT_TRUE(log.Contains(
      R"(The record stored under "saveKey" is not JSON; kept it as "saveKey.broken" and its fields keep their defaults)",
      platform::LogLevel::Error));
  EXPECT_EQ(platform::Prefs::GetString("saveKey.broken"), "{not json");
}

// A stored value its field cannot hold keeps the field's default, says which field, and the
// stored text is kept aside before the next save writes over it; the other fields load.
struct BadValue {
  // Becomes part of the test's name, so it may hold only letters, digits and underscores.
  const char* name;
  // One JSON member, key included, pasted into the stored object.
  const char* text;
  // The path as the log prints it, with dots between nested records.
  const char* field;
  const char* reason;
};

class PlayerDataBadValueTest : public PlayerDataTest, public ::testing::WithParamInterface<BadValue> {};

// For HugeInt the stored text is {"completedLevelCount":4,"levelCount":2147483648}: the 4 must
// load although its neighbour is refused. The same three defaults are checked in every case, since
// the fields a case does not mention stay at zero anyway.
TEST_P(PlayerDataBadValueTest, KeepsTheDefaultAndTheStoredText) {
  const BadValue& bad = GetParam();
  const std::string text = std::string(R"({"completedLevelCount":4,)") + bad.text + "}";
  platform::Prefs::SetString("saveKey", text);
  platform::LogCapture log;
  PlayerData player;
  SaveExtension::Override("saveKey", player);
  EXPECT_EQ(player.completedLevelCount, 4);
  EXPECT_EQ(player.levelCount, 0);
  EXPECT_EQ(player.Currencies.money, 0);
  EXPECT_EQ(player.rewardInfo.SkinProgress, 0.0f);
  EXPECT_TRUE(log.Contains(std::string(R"(The record stored under "saveKey": field ")") + bad.field + "\" is " +
                               bad.reason + R"(; it keeps its default (the stored text is kept as "saveKey.broken"))",
                           platform::LogLevel::Error));
  EXPECT_EQ(platform::Prefs::GetString("saveKey.broken"), text);
}

// The two huge ints lie one step outside the 32-bit range, 3000000000 would wrap to -1294967296,
// and 1e39 is above the largest float, about 3.4e38. JSON has no way to write a non-finite number,
// so null stands in its place. The list case fails at the record itself, so its path stops at
// Currencies.
INSTANTIATE_TEST_SUITE_P(
    StoredValues, PlayerDataBadValueTest,
    ::testing::Values(BadValue{"HugeInt", R"("levelCount":2147483648)", "levelCount", "not a whole number in range"},
                      BadValue{"HugeNegativeInt", R"("levelCount":-2147483649)", "levelCount",
                               "not a whole number in range"},
                      BadValue{"WrappingMoney", R"("Currencies":{"money":3000000000})", "Currencies.money",
                               "not a whole number in range"},
                      BadValue{"Fraction", R"("levelCount":2.5)", "levelCount", "not a whole number in range"},
                      BadValue{"Text", R"("levelCount":"7")", "levelCount", "not a whole number in range"},
                      BadValue{"Boolean", R"("levelCount":true)", "levelCount", "not a whole number in range"},
                      BadValue{"FloatBeyondRange", R"("rewardInfo":{"SkinProgress":1e39})", "rewardInfo.SkinProgress",
                               "not a finite number in range"},
                      BadValue{"NonFiniteFloat", R"("rewardInfo":{"SkinProgress":null})", "rewardInfo.SkinProgress",
                               "not a finite number in range"},
                      BadValue{"ListForARecord", R"("Currencies":[1])", "Currencies", "not an object"}),
    [](const auto& info) { return info.param.name; });

// The text is valid JSON, so the message differs from the one for unreadable text, but the
// original is kept aside in the same way.
TEST_F(PlayerDataTest, RecordThatIsNotAnObjectIsKeptAsideAndSaysSo) {
  platform::Prefs::SetString("saveKey", "[1,2]");
  platform::LogCapture log;
  PlayerData player;
  SaveExtension::Override("saveKey", player);
  EXPECT_EQ(player.levelCount, 0);
  EXPECT_TRUE(log.Contains(
      R"(The record stored under "saveKey": the record is not an object; it keeps its default (the stored text is kept as "saveKey.broken"))",
      platform::LogLevel::Error));
  EXPECT_EQ(platform::Prefs::GetString("saveKey.broken"), "[1,2]");
}

// Both ends of the int range are accepted, and 3.0 counts as whole because its fraction is zero,
// unlike the refused 2.5. No copy is set aside, since nothing was refused.
TEST_F(PlayerDataTest, WholeNumbersAtTheEdgesOfTheirRangeLoad) {
  platform::Prefs::SetString("saveKey",
                             R"({"levelCount":2147483647,"completedLevelCount":-2147483648,"completedBossCount":3.0})");
  platform::LogCapture log;
  PlayerData player;
  SaveExtension::Override("saveKey", player);
  EXPECT_EQ(player.levelCount, 2147483647);
  // The digits do not fit an int, so the literal has a wider type; the stored int is widened for
  // the comparison and the value stays exact.
  EXPECT_EQ(player.completedLevelCount, -2147483648);
  EXPECT_EQ(player.completedBossCount, 3);
  EXPECT_FALSE(platform::Prefs::HasKey("saveKey.broken"));
}

// The sprite is still alive and has the very number found in the text, yet the loaded reference is
// empty: loading makes no attempt to look it up.
TEST_F(PlayerDataTest, StoredSpriteNumbersAreWrittenButNeverResolved) {
  platform::Sprite sprite;
  PlayerData player;
  player.rewardInfo.SkinReward.Icon = &sprite;
  SaveExtension::Save(player, "saveKey");
  const std::string text = platform::Prefs::GetString("saveKey");
  const std::string written = R"("Icon":{"instanceID":)" + std::to_string(sprite.GetInstanceID()) + "}";
  EXPECT_NE(text.find(written), std::string::npos) << text;

  PlayerData loaded;
  SaveExtension::Override("saveKey", loaded);
  EXPECT_EQ(loaded.rewardInfo.SkinReward.Icon.get(), nullptr);
}

// Load, unlike Override, does not fill in the object it is given. Without the key it returns the
// fallback; with it, a new record is filled from the text, so Key comes back empty and not as
// "fallback".
TEST_F(PlayerDataTest, LoadGivesDefaultWithoutKeyAndNewRecordWithOne) {
  MissionReward fallback;
  fallback.Key = "fallback";
  EXPECT_EQ(SaveExtension::Load("rewardKey", fallback).Key, "fallback");
  platform::Prefs::SetString("rewardKey", R"({"Ammount":5})");
  const MissionReward loaded = SaveExtension::Load("rewardKey", fallback);
  EXPECT_EQ(loaded.Ammount, 5);
  EXPECT_EQ(loaded.Key, "");
}

// Setting 10 twice notifies twice, on the record's own event and on the hub's, so listeners must
// cope with a value that has not changed. The record is never given the hub; it finds the live one
// itself.
TEST_F(PlayerDataTest, SettingMoneyNotifiesEvenWhenUnchanged) {
  auto& hub = platform::CreateGameObject("hub").AddComponent<EventManager>();
  Currencies currencies;
  std::vector<int> seen;
  int hubCalls = 0;
  currencies.OnMoneyChange.Add([&](int value) { seen.push_back(value); });
  hub.OnCurrencyChange.Add([&] { ++hubCalls; });
  currencies.Money(10);
  currencies.Money(10);
  EXPECT_EQ(seen, (std::vector<int>{10, 10}));
  EXPECT_EQ(hubCalls, 2);

  // With no hub alive the setter must still store the value, and the old hub's handler must not be
  // called.
  platform::Destroy(&hub.gameObject());
  currencies.Money(11);
  EXPECT_EQ(hubCalls, 2);
  EXPECT_EQ(currencies.Money(), 11);
}

// properties is the asset's field, while Properties() hands out a separate working object, the
// same one on each call. Setting 500 on the working object leaves the asset's 120 alone.
TEST_F(PlayerDataTest, WorkingPropertiesAreSharedAndLeaveTheAssetAlone) {
  GameConfig config;
  config.properties.InkBallsCount(120);
  Properties& working = config.Properties();
  working.InkBallsCount(500);
  EXPECT_EQ(&config.Properties(), &working);
  EXPECT_EQ(config.Properties().InkBallsCount(), 500);
  EXPECT_EQ(config.properties.InkBallsCount(), 120);
}

// The copy takes over the sprite, type and key, but dbKey comes out empty although the source
// holds "ballSkins". Code that needs the catalogue key has to read it from the original.
TEST(MissionRewardTest, DeepCopyLeavesCatalogueKeyEmpty) {
  platform::Sprite fill;
  MissionReward reward{&fill, {}, {}, ERewardType::Skin, 1, "gold", "ballSkins"};
  const MissionReward copy = reward.DeepCopy();
  EXPECT_EQ(copy.SpriteFill.get(), &fill);
  EXPECT_EQ(copy.Key, "gold");
  EXPECT_EQ(copy.eRewardType, ERewardType::Skin);
  EXPECT_EQ(copy.dbKey, "");
}

// A list with fewer than two entries is dropped whole, so a lone "ball3" is not kept; from a
// longer one the first two are taken and "hat1" is lost.
TEST_F(PlayerDataTest, EquipmentIsAlwaysAPairWhateverWasStored) {
  const std::pair<const char*, std::array<std::string, 2>> cases[] = {
      {R"([])", {"", ""}},
      {R"(["ball3"])", {"", ""}},
      {R"(["ball3","body2"])", {"ball3", "body2"}},
      {R"(["ball3","body2","hat1"])", {"ball3", "body2"}},
  };
  for (const auto& [stored, read] : cases) {
    // Each round stores its own text and clears the state events before a new installer loads it,
    // so one case does not lean on the one before.
    platform::Prefs::SetString("saveKey", std::string(R"({"Equipment":)") + stored + "}");
    Bootstrap::ResetStateEvents();
    EXPECT_EQ(LoadThroughInstaller().Equipment, read) << stored;
  }
}

}  // namespace
}  // namespace tovarn
