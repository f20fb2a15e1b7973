// The daily missions in the real scene: unlocking, drawing a set, progress, claims, skips, the
// main prize, the countdown and a broken stored set. A fake clock gives the dates.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "daily/DailyMissionsSystem.h"
#include "daily/MainMissionUIObject.h"
#include "daily/MissionUIObject.h"
#include "framework/screens/DailyMissionsUIScreen.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "platform/Clock.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shop/ShopSceneFixture.h"

namespace vendaloo {
namespace {

using tovarn::EDailyMissionType;
using Json = platform::json::Json;

// Counts the store's writes and which keys each carried.
class CountingStore : public platform::MemoryPrefsStore {
 public:
  // One entry per call in the order made: Set adds an entry with a single key and Write adds one
  // entry for its whole batch. Two keys in the same entry therefore reached the store together,
  // while two separate saves would show as two entries.
  std::vector<std::set<std::string>> writes;
  void Set(const std::string& key, const std::string& value) override {
    writes.push_back({key});
    MemoryPrefsStore::Set(key, value);
  }
  // The batch is recorded before it is applied. The base's Set is called by its qualified name,
  // because a virtual call would land in the override above and add an entry per key. Each value
  // is dereferenced without a test, so every change in a batch must carry one.
  void Write(const std::vector<platform::PrefsChange>& changes) override {
    std::set<std::string> keys;
    for (const auto& change : changes) keys.insert(change.first);
    writes.push_back(keys);
    for (const auto& [key, value] : changes) MemoryPrefsStore::Set(key, *value);
  }
};

// Runs the shop scene on a recording store and a clock that stands at 25 December 2026, 10:00.
// Both are put in place by the constructor, before a test starts a level, so dates such as
// "12/26/2026 10:00:00" in the checks can be worked out by hand as exactly 24 hours on.
class DailyMissionsTest : public testing::ShopSceneTest {
 protected:
  DailyMissionsTest() {
    auto owned = std::make_unique<CountingStore>();
    // The raw pointer is taken before the move; afterwards Prefs owns the store and this member
    // merely looks at it.
    store = owned.get();
    platform::Prefs::Use(std::move(owned));
    clock.SetLocal(2026, 12, 25, 10, 0, 0);
    platform::Clock::Use(&clock);
  }
  // A destructor's body runs before the members are destroyed, so the global clock is detached
  // while the fake one still exists.
  ~DailyMissionsTest() override { platform::Clock::Use(nullptr); }

  // Builds the player's record as text. The inventory key is left out when the list is empty, so
  // such a record says nothing about owned skins instead of storing an empty list.
  static std::string Record(int completed, int money = 0, const Json& inventory = Json::array()) {
    Json record = Json::object();
    record["completedLevelCount"] = completed;
    record["levelCount"] = completed;
    record["Currencies"] = {{"money", money}};
    if (!inventory.empty()) record["Inventory"] = inventory;
    return record.dump();
  }
  // A stored set: CompleteLevels 3, BossWin 1, GetBallSkin -1, ending a day from the clock.
  static Json StoredSet(bool completed = false) {
    Json set = Json::object();
    // The rewards add up to 1500, the sum the claim tests expect. With completed set, the first
    // two counts equal their needed counts, while the third stays at 0 because -1 means it has no
    // count to reach.
    set["currentMissions"] = Json::array({
        Mission(0, "Win 3 levels", 250, completed ? 3 : 0, 3, completed),
        Mission(1, "Beat a boss", 500, completed ? 1 : 0, 1, completed),
        Mission(3, "Get a new ball skin", 750, 0, -1, completed),
    });
    set["mainMissionKey"] = "ballE2";
    set["endTime"] = "12/26/2026 10:00:00";
    set["isMissionsUnlocked"] = true;
    return set;
  }
  // A mission made here is unclaimed even when completed, so a completed set starts with three
  // rewards waiting.
  static Json Mission(int type, const std::string& title, int reward, int current, int needed, bool completed) {
    return {{"type", type},
            {"title", title},
            {"rewardCount", reward},
            {"missionCurrentCount", current},
            {"missionNeededCount", needed},
            {"isCompleted", completed},
            {"isClaimed", false}};
  }
  // The set has to be in the prefs before the level starts, since loading reads it. Without a set
  // the prefs are left alone, so a second Start in the same test goes on from what the first one
  // stored.
  void Start(const std::string& player, const Json& missions = nullptr) {
    if (!missions.is_null()) platform::Prefs::SetString(kDailyMissionsKey, missions.dump());
    StartLevel(player);
  }
  static DailyMissionsSystem& Missions() { return tovarn::Bootstrap::GetSystem<DailyMissionsSystem>(); }
  static tovarn::DailyMissionsUIScreen& Screen() {
    return tovarn::UIManager::GetUIScreen<tovarn::DailyMissionsUIScreen>();
  }
  static tovarn::DrawingUIScreen& Drawing() { return tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>(); }
  // Reads the saved text and not the system's memory, so a change that was made but not saved
  // fails the checks that use it.
  static Json StoredMissions() { return Json::parse(platform::Prefs::GetString(kDailyMissionsKey)); }
  static void Signal(EDailyMissionType type) { platform::SignalHub::Get<tovarn::DailyMissionSignal>().Dispatch(type); }
  // Rows follow the order of the stored missions, so row i shows currentMissions[i]. An index past
  // the last row throws.
  static MissionUIObject& Row(int i) { return *Missions().MissionRows().at(static_cast<size_t>(i)); }
  template <class W>
  static bool Shown(W* widget) {
    return widget && widget->gameObject().activeSelf();
  }
  static bool ScreenOpen() { return Screen().screen->activeSelf(); }
  // Needs both the material on the button's image and the active notification. A false result
  // therefore says that at least one is off, not that both are.
  static bool Shining() {
    auto* image = Drawing().DailyMissionsButton()->GetComponent<platform::Image>();
    return image->material && Drawing().DailyMissionsNotification()->activeSelf();
  }

  platform::FakeClock clock;
  CountingStore* store = nullptr;
};

TEST_F(DailyMissionsTest, HiddenUpToTheSixthWinThenTheScreenOpensByItselfOnceWithANewSet) {
  Start(Record(5));
  EXPECT_FALSE(Drawing().DailyMissionsButton()->gameObject().activeSelf());
  EXPECT_FALSE(ScreenOpen());
  // A signal that comes while the missions are locked must not create or save a set.
  Signal(EDailyMissionType::CompleteLevels);
  EXPECT_FALSE(platform::Prefs::HasKey(kDailyMissionsKey));

  // Nothing is stored yet, so six wins make the system unlock, draw a set and open the screen in
  // one go.
  Start(Record(6));
  EXPECT_TRUE(ScreenOpen());
  // The restart trigger gives way while the screen is open and must be back after closing, checked
  // below.
  EXPECT_FALSE(Screen().CommonCanvasComponent()->RestartTrigger()->gameObject().activeSelf());
  const Json stored = StoredMissions();
  EXPECT_TRUE(stored["isMissionsUnlocked"].get<bool>());
  EXPECT_EQ(stored["endTime"], "12/26/2026 10:00:00");
  ASSERT_EQ(stored["currentMissions"].size(), 3u);
  std::set<int> types;
  for (size_t i = 0; i < 3; ++i) {
    const Json& mission = stored["currentMissions"][i];
    // The reward depends on the place in the set and not on the mission's type: 250, 500 and 750
    // for places 0, 1 and 2.
    EXPECT_EQ(mission["rewardCount"], 250 * static_cast<int>(i + 1));
    EXPECT_EQ(mission["missionCurrentCount"], 0);
    types.insert(mission["type"].get<int>());
    EXPECT_EQ(Row(static_cast<int>(i)).Type, static_cast<EDailyMissionType>(mission["type"].get<int>()));
  }
  // A std::set drops duplicates, so three entries mean that no type was drawn twice.
  EXPECT_EQ(types.size(), 3u);
  const std::string prize = stored["mainMissionKey"];
  EXPECT_TRUE(prize.rfind("ballE", 0) == 0) << prize;
  Screen().CloseButton()->onClick.Invoke();
  EXPECT_FALSE(ScreenOpen());
  EXPECT_TRUE(Screen().CommonCanvasComponent()->RestartTrigger()->gameObject().activeSelf());

  // The next load keeps the set and leaves the screen closed; the button opens it.
  Start(Record(6));
  EXPECT_FALSE(ScreenOpen());
  // Compares the whole set, so a redraw with other missions or another prize would show here.
  EXPECT_EQ(StoredMissions(), stored);
  Drawing().DailyMissionsButton()->onClick.Invoke();
  EXPECT_TRUE(ScreenOpen());
}

TEST_F(DailyMissionsTest, SignalsAdvanceTheFirstOpenMissionOfTheirType) {
  Start(Record(7), StoredSet());
  EXPECT_FALSE(Shining());
  // The count goes 1, 2, 3 and the mission completes; the fourth signal must leave it at 3 and not
  // spill into another mission.
  for (int i = 0; i < 4; ++i) Signal(EDailyMissionType::CompleteLevels);  // the fourth finds none open
  Signal(EDailyMissionType::GetBallSkin);                                 // no count: done at once
  Signal(EDailyMissionType::Upgrade);                                     // not in the set
  const Json missions = StoredMissions()["currentMissions"];
  EXPECT_EQ(missions[0]["missionCurrentCount"], 3);
  EXPECT_TRUE(missions[0]["isCompleted"].get<bool>());
  EXPECT_FALSE(missions[1]["isCompleted"].get<bool>());
  EXPECT_TRUE(missions[2]["isCompleted"].get<bool>());
  // A mission without a count completes by its flag alone, and its current count stays at 0.
  EXPECT_EQ(missions[2]["missionCurrentCount"], 0);
  EXPECT_TRUE(Shining());
  // Rows: claim and skip on the completed ones, skip only on the open one, no bar without a count.
  EXPECT_TRUE(Shown(Row(0).ClaimButton()));
  EXPECT_FALSE(Shown(Row(1).ClaimButton()));
  EXPECT_TRUE(Shown(Row(1).SkipButton()));
  EXPECT_FALSE(Shown(Row(2)._progressBar.Get()));
  EXPECT_EQ(Row(0)._progressText->text, "3/3");
  // The main row counts completed missions: the first and the third are done, the boss is still
  // open.
  EXPECT_EQ(Missions().MainRow()->_progressText->text, "2/3");
}

// Each claim pays once; money and the claim reach the store in one write. The prize comes with
// the claim that finds the set complete, once, and is worn; later claims leave what is worn.
TEST_F(DailyMissionsTest, ClaimsPayOnceAndTheMainPrizeIsGrantedOnceAndWorn) {
  Start(Record(7, 100), StoredSet(true));
  // The stored set is already complete, so this first claim does two things: it pays 250 on top of
  // 100 and grants the main prize.
  Row(0).ClaimButton()->onClick.Invoke();
  // Looks at the last write and wants exactly these two keys. If money and claim were saved apart,
  // a stop between them could pay without marking the claim or mark it without paying.
  EXPECT_EQ(store->writes.back(), (std::set<std::string>{kDailyMissionsKey, tovarn::kPlayerDataKey}));
  Row(0).ClaimButton()->onClick.Invoke();  // shown no more; a second press pays nothing
  EXPECT_EQ(Player().Currencies.Money(), 350);
  const auto& inventory = Player().Inventory;
  EXPECT_EQ(std::count(inventory.begin(), inventory.end(), "ballE2"), 1);
  EXPECT_EQ(Player().Equipment[0], "ballE2");
  // Put another skin on; the later claims neither add the prize again nor put it back on.
  Player().Equipment[0] = "ball0";
  Row(1).ClaimButton()->onClick.Invoke();
  Row(2).ClaimButton()->onClick.Invoke();
  // 100 at the start plus 250, 500 and 750.
  EXPECT_EQ(Player().Currencies.Money(), 100 + 1500);
  EXPECT_EQ(std::count(inventory.begin(), inventory.end(), "ballE2"), 1);
  EXPECT_EQ(Player().Equipment[0], "ball0");
  const Json saved = Stored();
  EXPECT_EQ(saved["Currencies"]["money"], 1600);
  // Held by name: a range over a member of a temporary would read freed memory.
  const Json missions = StoredMissions();
  for (const Json& mission : missions["currentMissions"]) EXPECT_TRUE(mission["isClaimed"].get<bool>());
  EXPECT_TRUE(Row(2).claimedObject->activeSelf());
  EXPECT_FALSE(Shown(Row(2).ClaimButton()));
  EXPECT_FALSE(Shown(Row(2).SkipButton()));
  EXPECT_TRUE(Missions().MainRow()->_claimedObj->activeSelf());
  // With every reward claimed, nothing is left for the button to announce.
  EXPECT_FALSE(Shining());
}

TEST_F(DailyMissionsTest, WithEveryEpicSkinOwnedTheSetHasNoPrize) {
  Json stored = StoredSet(true);
  stored["currentMissions"] = Json::array();  // a new set is drawn
  // The empty mission list forces a draw, and the player owns all four epic skins, so the "ballE2"
  // named in the stored set must not carry over.
  Start(Record(7, 0, Json::array({"ballE0", "ballE1", "ballE2", "ballE3"})), stored);
  EXPECT_EQ(StoredMissions()["mainMissionKey"], "");
  EXPECT_TRUE(Missions().MainRow()->_claimedObj->activeSelf());
  EXPECT_NE(Missions().MainRow()->_icon->sprite, nullptr);  // the catalogue's first skin, as a picture
  const std::string worn = Player().Equipment[0];
  // A copy, not a reference, so the check at the end compares with the inventory as it was before
  // the claims.
  const auto owned = Player().Inventory;
  for (int i = 0; i < 3; ++i) {
    const EDailyMissionType type = Row(i).Type;
    // Skips go by type. Types do not repeat within a set, so this completes exactly row i, and the
    // ticks let the video end before the claim is pressed.
    Missions().SkipMission(type);
    engine.Ticks(3, kFrame);
    Row(i).ClaimButton()->onClick.Invoke();
  }
  EXPECT_EQ(Player().Currencies.Money(), 1500);
  EXPECT_EQ(Player().Equipment[0], worn);
  EXPECT_EQ(Player().Inventory, owned);
}

TEST_F(DailyMissionsTest, ASkipCompletesByVideoOnlyAndOnlyForItsOwnSet) {
  // The first two flags steer the fake ads: whether a video is ready and whether it is watched to
  // the end. The third replaces the set while the skip is still waiting.
  struct Case {
    const char* what;
    bool available, watched, redraw;
    bool completed;
  };
  const Case cases[] = {
      {"watched", true, true, false, true},
      {"abandoned", true, false, false, false},
      {"waiting screen closed", false, true, false, false},
      {"set redrawn meanwhile", true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(Record(7), StoredSet());
    ads->rewardedAvailable = c.available;
    ads->rewardedWatched = c.watched;
    // This only starts the skip. Its outcome arrives during the ticks below, which leaves room to
    // redraw the set in between.
    Missions().SkipMission(EDailyMissionType::BossWin);
    // Redrawn into a set that holds a new mission of that type.
    if (c.redraw)
      for (int i = 0; i < 30 && (i == 0 || !Missions().Data().currentMissions.empty()); ++i) {
        // Draws again, up to 30 times, until the set holds a BossWin mission. Without one, a late
        // skip would find nothing to complete and the case would pass for the wrong reason. After
        // the first draw, an empty set also ends the loop.
        Missions().ResetMissions(false);
        const auto& set = Missions().Data().currentMissions;
        if (std::any_of(set.begin(), set.end(),
                        [](const MissionData& m) { return m.type == EDailyMissionType::BossWin; }))
          break;
      }
    // Taken after any redraw and before the ticks, so a difference can come only from the way the
    // skip ended.
    const std::string before = platform::Prefs::GetString(kDailyMissionsKey);
    engine.Ticks(3, kFrame);
    const Json missions = StoredMissions()["currentMissions"];
    if (c.completed) {
      // A skip fills the count up, here from 0 to 1, and completes the mission but does not claim
      // it; the reward still needs the button.
      EXPECT_EQ(missions[1]["missionCurrentCount"], 1);
      EXPECT_TRUE(missions[1]["isCompleted"].get<bool>());
      EXPECT_FALSE(missions[1]["isClaimed"].get<bool>());
      EXPECT_TRUE(Shown(Row(1).ClaimButton()));
    } else {
      EXPECT_EQ(platform::Prefs::GetString(kDailyMissionsKey), before);
    }
  }
}

TEST_F(DailyMissionsTest, TheCountdownShowsTheDayPartAndRenewsAnExpiredOrUnreadableSet) {
  // From the stored end time: the text the timer shows after one tick, whether the set is
  // replaced, and the end time found in the store afterwards.
  struct Case {
    const char* what;
    const char* endTime;
    const char* timer;
    bool newSet;
    const char* storedEnd;
  };
  const Case cases[] = {
      {"59 seconds left", "12/25/2026 10:00:59", "00:00:59", false, "12/25/2026 10:00:59"},
      {"a day left", "12/26/2026 10:00:00", "00:00:00", false, "12/26/2026 10:00:00"},
      {"expired while closed", "12/24/2026 09:00:00", "00:00:00", true, "12/26/2026 10:00:00"},
      {"unreadable", "Thursday", "00:00:00", true, "12/26/2026 10:00:00"},
      // The clock was set back three days: the set stays, ending a full lifetime from now.
      {"clock set back", "12/28/2026 10:00:00", "00:00:00", false, "12/26/2026 10:00:00"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Json stored = StoredSet();
    stored["endTime"] = c.endTime;
    // A mark on the old set. A new set starts at 0, so a 2 in the first place proves that the
    // stored one was kept.
    stored["currentMissions"][0]["missionCurrentCount"] = 2;
    Start(Record(7), stored);
    engine.Tick(kFrame);
    // The timer leaves out whole days, so exactly 24 hours read as "00:00:00". The clock set back
    // shows the same: 72 hours left are cut to 24, which moves the end from 12/28 to 12/26.
    EXPECT_EQ(Screen().TimerText()->text, c.timer);
    const Json now = StoredMissions();
    EXPECT_EQ(now["endTime"], c.storedEnd);
    // Compares two booleans, so it fails both when a valid set is lost and when an expired one
    // survives.
    EXPECT_EQ(now["currentMissions"][0]["missionCurrentCount"] == 2, !c.newSet);
  }
}

TEST_F(DailyMissionsTest, ABrokenStoredSetIsReplacedAndThePlayerRecordUntouched) {
  struct Case {
    const char* what;
    std::string text;
  };
  Json two = StoredSet();
  two["currentMissions"].erase(2);
  Json twice = StoredSet();
  // Type 0 is already taken by the first mission, so the set has three missions but a repeated
  // type.
  twice["currentMissions"][2]["type"] = 0;
  const Case cases[] = {
      {"not JSON", "{\"currentMissions\": [tru"}, {"two missions", two.dump()}, {"a type twice", twice.dump()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stored as raw text, because the first case cannot be expressed as a Json value for Start.
    platform::Prefs::SetString(kDailyMissionsKey, c.text);
    // The capture has to exist before the level starts, as the error is logged during loading.
    platform::LogCapture log;
    StartLevel(Record(7, 40));
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [](const platform::LogLine& line) {
      return line.level == platform::LogLevel::Error &&
             line.text.rfind("The daily missions stored under \"dailyMissionsKey\"", 0) == 0;
    }));
    // The unreadable text is kept unchanged under a second key before the new set takes its place.
    EXPECT_EQ(platform::Prefs::GetString(std::string(kDailyMissionsKey) + ".broken"), c.text);
    const Json stored = StoredMissions();
    EXPECT_EQ(stored["currentMissions"].size(), 3u);
    EXPECT_EQ(stored["currentMissions"][0]["missionCurrentCount"], 0);
    EXPECT_EQ(Stored()["Currencies"]["money"], 40);
    EXPECT_EQ(Stored()["completedLevelCount"], 7);
  }
}

}  // namespace
}  // namespace vendaloo
