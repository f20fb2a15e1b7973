/*
 * Plays the game in fixed 1/50 s steps and turns its state and records into exit codes and, under
 * autoplay, one printed line per fight. Both loops tick the engine first and let StageClock
 * observe afterwards, so a decision rests on the state the frame ended in. The watched run stops
 * early for an undecided fight alone. The autoplay run follows a win or loss past its result and
 * holds the line back until the rewards are in the balance.
 */
#include "app/FightRunner.h"

#include <cstdio>
#include <iostream>
#include <random>

#include "app/AutoPlayer.h"
#include "app/GameSetup.h"
#include "framework/records/GameData.h"
#include "framework/records/PlayerData.h"
#include "framework/states/Bootstrap.h"
#include "framework/utilities/FramerokExtensions.h"
#include "model/PlaneComponent.h"
#include "model/PlayerStats.h"
#include "model/ThemeType.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

namespace vendaloo {

namespace {

constexpr float kFrame = 1.0f / 50.0f;

// Gives the first injected item that is a T or derives from it, or null if there is none. The
// pointer is borrowed from the list, not owned.
template <class T>
T* FindRecord() {
  for (const auto& item : tovarn::Bootstrap::itemsToInject)
    if (auto* record = dynamic_cast<T*>(item.get())) return record;
  return nullptr;
}

// Before Bootstrap has a state this gives the enum's zero value, which a caller cannot tell apart
// from a real state of that value.
tovarn::EGamestate CurrentState() {
  return tovarn::Bootstrap::currentState ? tovarn::Bootstrap::GetCurrentGamestate() : tovarn::EGamestate{};
}

// Game seconds spent in the current state, renewed at every change of state or level.
class StageClock {
 public:
  // Call once after each tick: deltaTime is added per call, and changed() and newLevel() hold only
  // until the next call.
  void Observe() {
    const tovarn::GameData* game = FindRecord<tovarn::GameData>();
    const tovarn::EGamestate state = CurrentState();
    // A new level's record may reuse the old one's memory; its instance id is new.
    const int id = game ? game->GetInstanceID() : 0;
    // The frame that enters a state counts as 0 s, and time is added from the next one. With a
    // deltaTime of 0.02, the third frame in a state reads 0.04. A record that disappears gives id
    // 0, so its pointer is dropped here too.
    if (id != levelId_ || state != state_) {
      newLevel_ = id != levelId_;
      levelId_ = id;
      game_ = game;
      state_ = state;
      seconds_ = 0;
      changed_ = true;
      return;
    }
    changed_ = false;
    newLevel_ = false;
    seconds_ += platform::Time::deltaTime;
  }
  tovarn::EGamestate state() const { return state_; }
  float seconds() const { return seconds_; }
  bool changed() const { return changed_; }
  bool newLevel() const { return newLevel_; }
  const tovarn::GameData* game() const { return game_; }

 private:
  const tovarn::GameData* game_ = nullptr;
  int levelId_ = 0;
  bool newLevel_ = false;
  tovarn::EGamestate state_{};
  float seconds_ = 0;
  bool changed_ = false;
};

// The first enemy stands for the whole level; an empty list and an empty first slot both give
// "none".
std::string EnemyName(const tovarn::GameData& game) {
  if (game.enemiesPlanes.empty() || !game.enemiesPlanes[0]) return "none";
  return game.enemiesPlanes[0]->gameObject().name;
}

// The stored levels of the four upgrades, in the buttons' order; 0 for one never set up.
std::string UpgradeLevels(const tovarn::PlayerData& record) {
  std::string levels;
  for (const char* key : {kBallHpStat, kInkStat, kFireRateStat, kDamageStat}) {
    int level = 0;
    // No break here, so if a key is stored twice the later entry counts. Levels 2, 0, 1 and 3 come
    // out as "2,0,1,3".
    for (const auto& data : record.UpgradeDatas)
      if (data.Key == key) level = data.Level;
    levels += (levels.empty() ? "" : ",") + std::to_string(level);
  }
  return levels;
}

// Stops at the first error line and echoes it to stderr, which keeps the log text out of the fight
// lines on stdout.
bool ErrorLogged(const platform::LogCapture& log) {
  for (const platform::LogLine& line : log.lines())
    if (line.level == platform::LogLevel::Error) {
      std::cerr << "vendaloo: error logged: " << line.text << "\n";
      return true;
    }
  return false;
}

}  // namespace

std::string FormatFightLine(const FightLine& line) {
  char seconds[32];
  std::snprintf(seconds, sizeof seconds, "%.2f", line.seconds);
  return "run=" + std::to_string(line.run) + " level=" + std::to_string(line.level) + " theme=" + line.theme +
         " result=" + line.result + " seconds=" + seconds + " upg=" + line.upgrades +
         " coins=" + std::to_string(line.coins) + " enemy=" + line.enemy;
}

int RunWatchedGame(platform::Engine& engine, const CommandLine& options) {
  const int frames = options.frames.value_or(500);
  StageClock clock;
  for (int frame = 0; frame < frames; ++frame) {
    engine.Tick(kFrame);
    clock.Observe();
    // The limit applies in the Game state alone, and stopping here skips ReportOnExit.
    if (clock.state() == tovarn::EGamestate::Game && clock.seconds() >= options.maxFightSeconds) {
      std::cout << "undecided after " << options.maxFightSeconds << " s" << std::endl;
      return kUndecidedExitCode;
    }
  }
  ReportOnExit();
  return 0;
}

int RunAutoplay(platform::Engine& engine, const CommandLine& options) {
  const int fights = options.autoplay.value_or(1);
  AutoPlayer player;
  platform::LogCapture log;
  StageClock clock;
  FightLine line;
  bool undecided = false;
  bool decided = false;  // this level's fight has its result; the next level comes
  bool pending = false;  // a decided fight's line waits for its rewards and the missions
  float sinceDecided = 0;
  const auto balance = [] {
    const tovarn::PlayerData* record = FindRecord<tovarn::PlayerData>();
    return record ? record->Currencies.Money() : 0;
  };
  // No step in the loop header: run advances only once a fight's line is printed, so frames and
  // fights are counted apart.
  for (int run = 1; run <= fights;) {
    player.BeforeFrame();
    engine.Tick(kFrame);
    clock.Observe();
    // Clearing decided is what allows the held line of a win or loss to be printed below, and a
    // new result to be taken.
    if (clock.newLevel()) {
      decided = false;
      sinceDecided = 0;
    }
    if (pending && !decided && player.SettledAfterRewards()) {
      // The next level's start: the balance has the collect and the claims of the last fight.
      pending = false;
      line.coins = balance();
      std::cout << FormatFightLine(line) << std::endl;
      ++run;
      continue;
    }
    const tovarn::GameData* game = clock.game();
    // Start a fresh line on the frame the fight begins. Upgrades and enemy are those the fight
    // started with, while coins are filled in later. A levelCount of 0 is printed as level 1.
    if (clock.changed() && clock.state() == tovarn::EGamestate::Game && game) {
      const tovarn::PlayerData* record = FindRecord<tovarn::PlayerData>();
      line = {run,
              record ? record->levelCount + 1 : 0,
              tovarn::FramerokExtensions::GetName(game->LevelInfo.CurrentTheme),
              "",
              0,
              record ? UpgradeLevels(*record) : "0,0,0,0",
              0,
              EnemyName(*game)};
    }
    const bool fighting = clock.state() == tovarn::EGamestate::Game;
    // Once the Game state ends this stops updating, so the line keeps the time of the fight's last
    // frame.
    if (fighting) line.seconds = clock.seconds();
    std::string result;
    // The order of the cases matters: a logged error outranks a time limit or a result reached on
    // the same frame. After a result, only an error or a wait of more than kStageLimitSeconds for
    // the next level counts.
    if (decided) {
      sinceDecided += platform::Time::deltaTime;
      if (ErrorLogged(log) || sinceDecided > kStageLimitSeconds) result = "error";
    } else if (ErrorLogged(log)) {
      result = "error";
    } else if (fighting && clock.seconds() >= options.maxFightSeconds) {
      result = "undecided";
    } else if (!fighting && clock.seconds() > kStageLimitSeconds) {
      result = "error";
    } else if (clock.changed() && clock.state() == tovarn::EGamestate::Result && game) {
      // changed() restricts this to the frame that enters Result, so win is read once.
      result = game->win ? "win" : "loss";
    }
    if (result.empty()) continue;
    if (decided) {
      // Between a fight's result and the next level: nothing more to report but the stop.
      if (pending) {
        // The fight keeps its win or loss, with the balance as it stands now; the stop is reported
        // on a line of its own.
        line.coins = balance();
        std::cout << FormatFightLine(line) << std::endl;
      }
      std::cout << "error" << std::endl;
      return kErrorExitCode;
    }
    decided = true;
    line.run = run;
    line.result = result;
    if (result == "win" || result == "loss") {
      // Not counted yet: with one fight asked for, the loop goes on until the next level has
      // started and the player has settled, then prints the line and ends.
      pending = true;
      continue;
    }
    line.coins = balance();
    std::cout << FormatFightLine(line) << std::endl;
    if (result == "error") {
      std::cout << "error" << std::endl;
      return kErrorExitCode;
    }
    undecided = true;
    // No rewards are awaited, so the line is already out and the restart is asked for at once.
    // decided stays true until the new level appears, which keeps the old fight from being judged
    // again.
    player.PressRestart();
    ++run;
  }
  // One undecided fight is enough for exit code 3, even if the others were won.
  return undecided ? kUndecidedExitCode : 0;
}

}  // namespace vendaloo
