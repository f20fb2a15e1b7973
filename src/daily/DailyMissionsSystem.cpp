/*
 * Runs a set of daily missions from its draw to its expiry: it loads the stored record, draws a
 * set when there is none or the old one has run out, and repaints the rows after changes. Mission
 * signals, claims, skips and redraws all work on _dailyMissionsData, which is saved and then shown
 * again. The countdown runs from OnUpdate while _isTimerActive is set. Load has to come first,
 * because the other steps read the record it fills. Video answers come back through callbacks, so
 * setNumber_ ties a skip to the set it was asked for.
 */
#include "daily/DailyMissionsSystem.h"

#include <set>

#include "daily/MainMissionUIObject.h"
#include "daily/MissionDates.h"
#include "daily/MissionUIObject.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/records/SaveExtension.h"
#include "framework/screens/DrawingUIScreen.h"
#include "framework/screens/UIManager.h"
#include "framework/states/Bootstrap.h"
#include "framework/utilities/TimeSpanExtensions.h"
#include "model/CoinsSpawner.h"
#include "model/InventoryManager.h"
#include "model/RewardLoadManager.h"
#include "model/ShopItemDB.h"
#include "platform/Clock.h"
#include "platform/Json.h"
#include "platform/Log.h"
#include "platform/Prefab.h"
#include "platform/Prefs.h"
#include "platform/Random.h"
#include "platform/Signals.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace vendaloo {

using tovarn::EDailyMissionType;

void DailyMissionsSystem::OnInit() {
  Load();
  tovarn::DrawingUIScreen* drawing = DrawingScreen();
  // With the default of 5 the feature starts at 6 completed levels. Below that the method returns
  // before it attaches a listener, draws a set or starts the timer.
  if (checkMissionsLevel >= player->completedLevelCount) {
    if (drawing && drawing->DailyMissionsButton()) drawing->DailyMissionsButton()->gameObject().SetActive(false);
    if (drawing && drawing->DailyMissionsNotification()) drawing->DailyMissionsNotification()->SetActive(false);
    return;
  }
  if (!_dailyMissionsData.isMissionsUnlocked) {
    // The first load with the feature: the screen opens by itself, once.
    OpenPanel();
    // OpenPanel has already drawn and saved a set if none was stored, with this flag still false,
    // so the flag needs a save of its own.
    _dailyMissionsData.isMissionsUnlocked = true;
    SaveData();
  } else {
    LoadOldMissions();
  }
  platform::SignalHub::Get<tovarn::DailyMissionSignal>().AddListener(
      *this, [this](EDailyMissionType type) { MissionsProgressCheck(type); });
  if (drawing && drawing->DailyMissionsButton()) {
    drawing->DailyMissionsButton()->gameObject().SetActive(true);
    drawing->DailyMissionsButton()->onClick.AddListener(*this, [this] { OpenPanel(); });
  }
  if (screen->ResetMissionsButton())
    screen->ResetMissionsButton()->onClick.AddListener(*this, [this] { ResetMissions(true); });
  if (screen->CloseButton()) screen->CloseButton()->onClick.AddListener(*this, [this] { ClosePanel(); });
}

void DailyMissionsSystem::OnUpdate() {
  if (_isTimerActive) Countdown();
}

// Reads into a separate object and moves it over once it has passed every check, so a half-read
// record does not become the current set. On a fault the set stays empty, which makes
// LoadOldMissions draw a new one.
void DailyMissionsSystem::Load() {
  _dailyMissionsData = {};
  if (!platform::Prefs::HasKey(_dailyMissionsKey)) return;
  const std::string text = platform::Prefs::GetString(_dailyMissionsKey);
  DailyMissionsData read;
  platform::json::ReadProblems problems;
  std::string fault;
  if (!platform::json::OverrideFromText(text, read, problems)) {
    fault = "is not JSON";
  } else if (!problems.empty()) {
    // The first problem is enough to reject the record, so just that one is reported.
    fault = "has field \"" + problems.front().field + "\" " + problems.front().reason;
  } else if (!read.currentMissions.empty()) {
    // An empty set is not checked against the row count, since it is a valid state that leads to a
    // new draw.
    fault = read.Misfit(maxMissionsCount);
  }
  if (fault.empty()) {
    _dailyMissionsData = std::move(read);
    return;
  }
  // Only the missions record is replaced; the player's record is not touched.
  platform::Prefs::SetString(_dailyMissionsKey + ".broken", text);
  platform::Log::Error("The daily missions stored under \"" + _dailyMissionsKey + "\" " + fault + "; kept as \"" +
                       _dailyMissionsKey + ".broken\", a new set is drawn");
  // Keeps the unlocked flag as far as it was read, so that a damaged set does not by itself make
  // the screen open on its own again.
  _dailyMissionsData.isMissionsUnlocked = read.isMissionsUnlocked;
}

void DailyMissionsSystem::OpenPanel() {
  screen->Open();
  ShowRestartButton(false);
  LoadOldMissions();
}

// The countdown stays off until LoadOldMissions runs again, which happens on opening the panel but
// also after progress, a claim or a skip.
void DailyMissionsSystem::ClosePanel() {
  _isTimerActive = false;
  screen->Close();
  ShowRestartButton(true);
  SaveData();
}

void DailyMissionsSystem::CreateRows() {
  // The rows are built once and reused for later sets; a second call would otherwise add
  // duplicates. Without both prefabs there are no rows, and the callers that fill them allow for
  // that.
  if (!_missionsObjects.empty() || !missionPrefab || !mainMissionPrefab) return;
  for (int i = 0; i < maxMissionsCount; ++i) {
    auto* row = platform::Instantiate(*missionPrefab, screen->MissionsParent()).GetComponent<MissionUIObject>();
    if (!row) throw std::logic_error("The mission row template has no MissionUIObject");
    // The handlers hold a reference that they test on each click, not a bare pointer to the row.
    const platform::Ref<MissionUIObject> rowRef(row);
    // The row's buttons act on the type the row shows at the moment of the click.
    if (row->ClaimButton())
      row->ClaimButton()->onClick.AddListener(*this, [this, rowRef] {
        if (rowRef) ClaimMission(rowRef->Type);
      });
    if (row->SkipButton())
      row->SkipButton()->onClick.AddListener(*this, [this, rowRef] {
        if (rowRef) SkipMission(rowRef->Type);
      });
    _missionsObjects.push_back(rowRef);
  }
  auto* main =
      platform::Instantiate(*mainMissionPrefab, screen->MainMissionsParent()).GetComponent<MainMissionUIObject>();
  if (!main) throw std::logic_error("The main mission row template has no MainMissionUIObject");
  _mainMissionObject = platform::Ref<MainMissionUIObject>(main);
}

// The common repaint after a change: it shows the stored set, or draws one if there is none, then
// updates the claim marker and starts the countdown.
void DailyMissionsSystem::LoadOldMissions() {
  CreateRows();
  if (_dailyMissionsData.currentMissions.empty()) {
    LoadNewMissions();
  } else {
    const auto& missions = _dailyMissionsData.currentMissions;
    // Rows match missions by index. Both sizes bound the loop because the rows may not have been
    // built.
    for (size_t i = 0; i < missions.size() && i < _missionsObjects.size(); ++i)
      if (_missionsObjects[i])
        _missionsObjects[i]->Setup(missions[i].type, missions[i].title, missions[i].missionCurrentCount,
                                   missions[i].missionNeededCount, missions[i].rewardCount, missions[i].isCompleted,
                                   missions[i].isClaimed);
    ShowMainRow();
  }
  CheckNotClaimedMissions();
  _isTimerActive = true;
}

void DailyMissionsSystem::ShowMainRow() {
  if (!_mainMissionObject || !missionConfig) return;
  bool allIsOpened = false;
  const platform::Sprite* sprite = missionConfig->GetItemSprite(_dailyMissionsData.mainMissionKey, allIsOpened);
  // The last argument marks the prize row as claimed once all missions are completed, even if
  // their coins are still unclaimed, or when there is no skin left to win.
  _mainMissionObject->Setup(_dailyMissionsData.CompletedCount(),
                            static_cast<int>(_dailyMissionsData.currentMissions.size()), sprite,
                            allIsOpened || _dailyMissionsData.AllCompleted());
}

// Replaces the whole set, shows it and saves it. Missions and prize key are cleared first, so
// nothing of the old set carries over.
void DailyMissionsSystem::LoadNewMissions() {
  if (!missionConfig) throw std::logic_error("The daily missions have no mission config");
  CreateRows();
  // From here on, a skip video started for the previous set no longer matches and is ignored.
  ++setNumber_;
  _dailyMissionsData.endTime =
      MissionDates::Format(MissionDates::AddHours(platform::Clock::Current().LocalNow(), hoursMissionsDelay));
  _dailyMissionsData.currentMissions.clear();
  _dailyMissionsData.mainMissionKey.clear();
  // Types already drawn are left out of later slots. Claims, skips and row lookups identify a
  // mission by its type alone, so a repeated type would make them ambiguous.
  std::set<EDailyMissionType> used;
  for (int slot = 1; slot <= maxMissionsCount; ++slot) {
    std::vector<const DailyMissionConfig::Mission*> open;
    for (const auto& mission : missionConfig->Missions())
      if (!used.contains(mission.Type())) open.push_back(&mission);
    // The content check guarantees enough distinct types.
    if (open.empty())
      throw std::logic_error("The daily missions need " + std::to_string(maxMissionsCount) + " distinct mission types");
    const auto& picked = *open[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(open.size())))];
    used.insert(picked.Type());
    // The reward grows with the slot: with 250 as the base, the three slots pay 250, 500 and 750.
    const int reward = slot * rewardCurrencyCount;
    _dailyMissionsData.AddNewMission(picked.Type(), picked.Title(), 0, picked.MissionNeededCount(), reward);
    if (slot - 1 < static_cast<int>(_missionsObjects.size()) && _missionsObjects[slot - 1])
      _missionsObjects[slot - 1]->Setup(picked.Type(), picked.Title(), 0, picked.MissionNeededCount(), reward, false,
                                        false);
  }
  bool allIsOpened = false;
  const std::string prize = missionConfig->GetMainMissionItem(allIsOpened);
  // With every epic skin open there is no prize: the catalogue's first skin is only a picture.
  _dailyMissionsData.mainMissionKey = allIsOpened ? std::string() : prize;
  ShowMainRow();
  SaveData();
}

// One signal advances one open mission of the type by one step. The prize is not handed out here;
// ClaimMission and SkipMission do that once all missions are completed.
void DailyMissionsSystem::MissionsProgressCheck(EDailyMissionType type) {
  if (checkMissionsLevel >= player->completedLevelCount) return;
  MissionData* mission = _dailyMissionsData.FindOpen(type);
  if (!mission) return;
  // A needed count of -1 completes at once, and the block below is skipped because 0 is not less
  // than -1, so the count stays 0.
  if (mission->missionNeededCount == -1) mission->isCompleted = true;
  if (mission->missionCurrentCount < mission->missionNeededCount) {
    mission->missionCurrentCount += 1;
    // With 3 needed and 2 counted, this signal raises the count to 3 and completes the mission.
    // FindOpen then passes over it on later signals.
    if (mission->missionCurrentCount == mission->missionNeededCount) mission->isCompleted = true;
  }
  SaveData();
  LoadOldMissions();
}

void DailyMissionsSystem::ClaimMission(EDailyMissionType type) {
  MissionData* mission = _dailyMissionsData.Find(type);
  // Only a completed mission pays, and only once.
  if (!mission || !mission->isCompleted || mission->isClaimed) return;
  mission->isClaimed = true;
  player->Currencies.Money(player->Currencies.Money() + mission->rewardCount);
  FlyCoins(type);
  // This tests completion, not claims: if all three missions are completed, the first claim
  // already grants the prize.
  if (_dailyMissionsData.AllCompleted()) GrantMainPrize();
  // The coins and the claim are stored together, so a crash can neither pay twice nor lose it.
  {
    platform::PrefsBatch batch;
    SaveData();
  }
  LoadOldMissions();
}

// Completes the mission after a watched video but does not claim it, so its coins still need
// ClaimMission. The checks are made again inside the callback because the system, the set or the
// mission may have changed while the video played.
void DailyMissionsSystem::SkipMission(EDailyMissionType type) {
  RewardLoadManager* videos = RewardLoadManager::Instance();
  if (!videos) return;
  const platform::Ref<DailyMissionsSystem> self(this);
  const int set = setNumber_;
  videos->ShowRewardedVideo([self, set, type](bool watched) {
    if (!self || !watched) return;
    // An answer for a set that has been redrawn since changes nothing.
    if (self->setNumber_ != set) return;
    MissionData* mission = self->_dailyMissionsData.Find(type);
    if (!mission || mission->isCompleted) return;
    // A counted mission is filled up, for example to 3 of 3, while -1 becomes 0. Both stay within
    // the range that Misfit accepts on the next load.
    mission->missionCurrentCount = std::max(mission->missionNeededCount, 0);
    mission->isCompleted = true;
    if (self->_dailyMissionsData.AllCompleted()) self->GrantMainPrize();
    {
      platform::PrefsBatch batch;
      self->SaveData();
    }
    self->LoadOldMissions();
  });
}

// Without a video the redraw happens at once; otherwise it waits for an answer that the video was
// watched. Unlike a skip, it needs no set number, since it replaces whatever set is current.
void DailyMissionsSystem::ResetMissions(bool needRewardVideo) {
  if (!needRewardVideo) {
    LoadNewMissions();
    CheckNotClaimedMissions();
    return;
  }
  RewardLoadManager* videos = RewardLoadManager::Instance();
  if (!videos) return;
  const platform::Ref<DailyMissionsSystem> self(this);
  // The marker is refreshed after the draw because the new set has nothing to claim, while the old
  // one may have left it lit.
  videos->ShowRewardedVideo([self](bool watched) {
    if (!self || !watched) return;
    self->LoadNewMissions();
    self->CheckNotClaimedMissions();
  });
}

// Finds the row by the type it shows, so it has to run while the rows still show the set being
// claimed.
void DailyMissionsSystem::FlyCoins(EDailyMissionType type) {
  // A picture only: the coins are paid already.
  for (const auto& row : _missionsObjects)
    if (row && row->Type == type && row->RewardPos()) {
      CoinsSpawner::SpawnToMoneyHolder(*game, row->RewardPos());
      return;
    }
}

void DailyMissionsSystem::GrantMainPrize() {
  const std::string& key = _dailyMissionsData.mainMissionKey;
  // Ownership in the inventory is the record that the prize was given; the mission data has no
  // flag for it.
  InventoryManager& inventory = InventoryManager::GetInstance();
  // The prize once: not again at later claims, and never over a skin worn since.
  if (key.empty() || inventory.HasItem(key)) return;
  inventory.AddItem(key);
  const ShopItemDB* catalogue = missionConfig ? missionConfig->ShopBallSkinsDb() : nullptr;
  // Without a catalogue the skin is still added to the inventory, but no request to equip it is
  // sent.
  if (catalogue) platform::SignalHub::Get<tovarn::TryEquipShopItemSignal>().Dispatch(key, catalogue->DBKey());
}

// Compares the stored end with the local clock on each update, so time spent with the game closed
// counts too. It also corrects an end that lies too far ahead and replaces a set that has run out.
void DailyMissionsSystem::Countdown() {
  const platform::LocalDateTime now = platform::Clock::Current().LocalNow();
  const auto end = MissionDates::Parse(_dailyMissionsData.endTime);
  if (!end) {
    // Unreadable: the earliest possible end, so the set expires now.
    LoadNewMissions();
    // The new set has a readable end, so the timer text is written on the next countdown.
    CheckNotClaimedMissions();
    return;
  }
  std::chrono::seconds remaining = MissionDates::Between(now, *end);
  const std::chrono::seconds lifetime = std::chrono::hours(hoursMissionsDelay);
  // If a set has 23 hours left and the clock goes back 3 hours, 26 hours would remain. That is
  // more than 24, so the end moves to 24 hours from the new time.
  if (remaining > lifetime) {
    // The clock was set back: the set keeps its missions but lives no longer than a full set.
    _dailyMissionsData.endTime = MissionDates::Format(MissionDates::AddHours(now, hoursMissionsDelay));
    SaveData();
    remaining = lifetime;
  }
  // At exactly zero the timer still shows the old set; the redraw comes once the end has passed.
  // LoadNewMissions sets a new end, so the time shown restarts at a full lifetime.
  if (remaining < std::chrono::seconds(0)) {
    LoadNewMissions();
    CheckNotClaimedMissions();
    remaining = lifetime;
  }
  if (screen->TimerText()) screen->TimerText()->text = tovarn::TimeSpanExtensions::ConvertTimeSpanToString(remaining);
}

// Looks at the data, not the rows, so the button on the drawing screen can be marked even when no
// rows exist. It has to run after any change that completes, claims or replaces missions.
void DailyMissionsSystem::CheckNotClaimedMissions() {
  tovarn::DrawingUIScreen* drawing = DrawingScreen();
  if (!drawing) return;
  const bool claimable = _dailyMissionsData.HasClaimable();
  if (platform::Button* button = drawing->DailyMissionsButton())
    if (auto* image = button->GetComponent<platform::Image>()) image->material = claimable ? shiningMat : nullptr;
  if (platform::GameObject* marker = drawing->DailyMissionsNotification()) marker->SetActive(claimable);
}

// Coins live in the player's record, not in the mission data, so a claim needs both saves.
void DailyMissionsSystem::SaveData() {
  tovarn::SaveExtension::Save(_dailyMissionsData, _dailyMissionsKey);
  tovarn::Bootstrap::SaveGame();
}

// Asks whether the screen exists before fetching it; callers must handle null.
tovarn::DrawingUIScreen* DailyMissionsSystem::DrawingScreen() const {
  return tovarn::UIManager::HasScreen<tovarn::DrawingUIScreen>()
             ? &tovarn::UIManager::GetUIScreen<tovarn::DrawingUIScreen>()
             : nullptr;
}

// The trigger is hidden while the panel is open and brought back by ClosePanel, so the two calls
// must stay paired.
void DailyMissionsSystem::ShowRestartButton(bool shown) const {
  tovarn::CommonCanvasComponent* overlay = screen->CommonCanvasComponent();
  if (overlay && overlay->RestartTrigger()) overlay->RestartTrigger()->gameObject().SetActive(shown);
}

}  // namespace vendaloo
