#pragma once
// GameConfig: the configuration asset with the base balance values.
#include <memory>

#include "platform/Resources.h"

namespace tovarn {

class Properties {
 public:
  int playerBallHP = 0;
  int inkBallsCount = 0;
  int botBallHP = 0;
  int smallBotBallHP = 0;
  float commonHorisontalSpeed = 0;
  float commonVerticalSpeed = 0;

  Properties() = default;
  // A copy carries the six values, never the working copy of its source.
  Properties(const Properties& other) { CopyValues(other); }
  Properties& operator=(const Properties& other) {
    if (this != &other) CopyValues(other);
    return *this;
  }

  int PlayerBallHP() const { return playerBallHP; }
  void PlayerBallHP(int value) { playerBallHP = value; }
  int InkBallsCount() const { return inkBallsCount; }
  void InkBallsCount(int value) { inkBallsCount = value; }
  int BotBallHP() const { return botBallHP; }
  void BotBallHP(int value) { botBallHP = value; }
  int SmallBotBallHP() const { return smallBotBallHP; }
  void SmallBotBallHP(int value) { smallBotBallHP = value; }
  float CommonHorisontalSpeed() const { return commonHorisontalSpeed; }
  void CommonHorisontalSpeed(float value) { commonHorisontalSpeed = value; }
  float CommonVerticalSpeed() const { return commonVerticalSpeed; }
  void CommonVerticalSpeed(float value) { commonVerticalSpeed = value; }

  // The working copy, made on first use and the same object from then on.
  Properties& DeepCopy() {
    if (!deepCopy_) deepCopy_ = std::make_unique<Properties>(*this);
    return *deepCopy_;
  }

  template <class V>
  void Fields(V& v) {
    v("playerBallHP", playerBallHP);
    v("inkBallsCount", inkBallsCount);
    v("botBallHP", botBallHP);
    v("smallBotBallHP", smallBotBallHP);
    v("commonHorisontalSpeed", commonHorisontalSpeed);
    v("commonVerticalSpeed", commonVerticalSpeed);
  }

 private:
  void CopyValues(const Properties& other) {
    playerBallHP = other.playerBallHP;
    inkBallsCount = other.inkBallsCount;
    botBallHP = other.botBallHP;
    smallBotBallHP = other.smallBotBallHP;
    commonHorisontalSpeed = other.commonHorisontalSpeed;
    commonVerticalSpeed = other.commonVerticalSpeed;
  }
  std::unique_ptr<Properties> deepCopy_;
};

class GameConfig : public platform::Asset {
 public:
  tovarn::Properties properties;       // the asset's own values, never changed at run time
  float restartBallAttackTime = 0.3f;  // cooldown between ball attacks, seconds

  // The working copy that every reader shares; changes to it last for the whole run.
  tovarn::Properties& Properties() { return properties.DeepCopy(); }

  template <class V>
  void Fields(V& v) {
    v("properties", properties);
    v("restartBallAttackTime", restartBallAttackTime);
  }
};

}  // namespace tovarn
