#pragma once
// The headless runs that play fights: a watch on each fight's game seconds (a fight undecided at
// --max-fight-seconds ends there) and, with --autoplay, the scripted player's run of N fights
// with one line per fight.
#include <cstdint>
#include <string>

#include "app/CommandLine.h"
#include "platform/Engine.h"

namespace vendaloo {

inline constexpr int kUndecidedExitCode = 3;
inline constexpr int kErrorExitCode = 1;
// A stage other than the fight that lasts longer than this is stuck.
inline constexpr float kStageLimitSeconds = 60;

struct FightLine {
  int run = 0;
  int level = 0;
  std::string theme;
  std::string result;                // win, loss, undecided or error
  float seconds = 0;                 // game seconds in the Game state
  std::string upgrades = "0,0,0,0";  // levels of ball health, ink, fire rate and damage
  int coins = 0;                     // the balance once the fight's rewards and missions are taken
  std::string enemy;
};

// "run=R level=L theme=T result=X seconds=S upg=H,I,S,D coins=C enemy=NAME".
std::string FormatFightLine(const FightLine& line);

// The game as --frames runs it, stopped with exit 3 at an undecided fight's limit.
int RunWatchedGame(platform::Engine& engine, const CommandLine& options);
// --autoplay N: N fights of a new player; the exit code of the run.
int RunAutoplay(platform::Engine& engine, const CommandLine& options);

}  // namespace vendaloo
